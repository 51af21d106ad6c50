/*
 * Qt's message handler carries no user pointer, so the current collector is found through active.
 * Nested collectors form a chain through outer_ and must be destroyed in reverse order of
 * creation.
 */
#include "support/QtWarnings.h"

namespace brivane::test {

namespace {
QtWarnings* active = nullptr;
} // namespace

QtWarnings::QtWarnings() : outer_(active) {
    active = this;
    previous_ = qInstallMessageHandler(&QtWarnings::Capture);
}

QtWarnings::~QtWarnings() {
    qInstallMessageHandler(previous_);
    active = outer_;
}

void QtWarnings::Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtWarnings* self = active;
    if (!self)
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        self->lines_ << message;
    if (self->previous_ == &QtWarnings::Capture) {
        // An outer collector sees the line too.
        active = self->outer_;
        // active points outward during this call, so the recursion records into the outer
        // collector; left unchanged, it would re-enter this one without end.
        Capture(type, context, message);
        active = self;
    } else if (self->previous_) {
        self->previous_(type, context, message);
    }
}

QStringList QtWarnings::TemplateLines() const {
    QStringList out;
    for (const QString& line : lines_)
        if (line.contains(QLatin1String(".qml")) || line.contains(QLatin1String("does not match its template")))
            out << line;
    return out;
}

} // namespace brivane::test
