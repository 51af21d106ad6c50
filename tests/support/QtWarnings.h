#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace brivane::test {

/// Collects the Qt warnings and critical lines written while alive (QML errors, binding
/// warnings and the views' mismatch lines arrive this way); they still reach the handler
/// installed before. One at a time.
class QtWarnings {
public:
    QtWarnings();
    ~QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    /// Every line so far.
    const QStringList& Lines() const { return lines_; }
    /// The lines about a template: a QML warning (it names its file) or a view that does not
    /// match its template.
    QStringList TemplateLines() const;
    void Clear() { lines_.clear(); }

private:
    static void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList lines_;
    QtWarnings* outer_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

} // namespace brivane::test
