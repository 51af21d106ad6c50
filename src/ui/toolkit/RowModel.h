#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantMap>

namespace brivane::ui {

/// The rows of a recycling list: one map of named values per row; each key is a role the
/// row template reads (`model.<key>`). Replacing the rows resets the list; the list view
/// keeps only the visible rows' items and reuses them while scrolling.
class RowModel final : public QAbstractListModel {
    Q_OBJECT
public:
    /// `keys`: the role names every row may carry.
    explicit RowModel(QStringList keys, QObject* parent = nullptr);

    void SetRows(QList<QVariantMap> rows);
    void Append(const QVariantMap& row);
    /// Replaces row `index`, updating only that row's item.
    void Replace(int index, const QVariantMap& row);
    const QList<QVariantMap>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList keys_;
    QList<QVariantMap> rows_;
};

} // namespace brivane::ui
