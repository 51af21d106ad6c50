/*
 * Serves a flat list of value maps to a QML view, with each key's position in the key list giving
 * its role number. Every change to the rows is announced through the base class's signals, which
 * is how an attached view stays in step.
 */
#include "ui/toolkit/RowModel.h"

namespace brivane::ui {

RowModel::RowModel(QStringList keys, QObject* parent) : QAbstractListModel(parent), keys_(std::move(keys)) {}

void RowModel::SetRows(QList<QVariantMap> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void RowModel::Append(const QVariantMap& row) {
    // First and last are inclusive, so the same number twice means one new row at the end.
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.append(row);
    endInsertRows();
}

void RowModel::Replace(int index, const QVariantMap& row) {
    if (index < 0 || index >= rows_.size())
        return;
    rows_[index] = row;
    emit dataChanged(this->index(index), this->index(index));
}

int RowModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, hence 0 under any valid parent.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    // The inverse of roleNames: with keys {"a", "b"}, Qt::UserRole + 1 reads "b".
    const int key = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= rows_.size() || key < 0 || key >= keys_.size())
        return {};
    return rows_[index.row()].value(keys_[key]);
}

QHash<int, QByteArray> RowModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < keys_.size(); ++i)
        names.insert(Qt::UserRole + i, keys_[i].toUtf8());
    return names;
}

} // namespace brivane::ui
