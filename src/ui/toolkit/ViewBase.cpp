#include "ui/toolkit/ViewBase.h"

#include "ui/toolkit/Templates.h"

#include <QLoggingCategory>

#include <atomic>

Q_LOGGING_CATEGORY(lcBrivaneViews, "brivane.views")

namespace brivane::ui {

namespace {
std::atomic<qint64> nextInstanceId{1};
} // namespace

ViewBase::ViewBase() : instanceId_(nextInstanceId++) {}

ViewBase::~ViewBase() {
    disposables.Clear();
    root_.Destroy();
}

bool ViewBase::Load(const QUrl& url, const NameTable& names, QQuickItem* parent, QObject* owner) {
    QQuickItem* item = Templates::Shared().Create(url, parent, owner ? owner : parent, &bindErrors_);
    root_ = View(item);
    if (item)
        bindErrors_ << names.Bind(item);
    if (!bindErrors_.isEmpty()) {
        // A template out of step with its class is a build mistake the contract test
        // catches; in a running app it must be seen in the log, not crash the table.
        qCCritical(lcBrivaneViews).noquote() << "Brivane: view" << names.ClassName()
                                             << "does not match its template:" << bindErrors_.join(QLatin1String("; "));
    }
    return bindErrors_.isEmpty();
}

} // namespace brivane::ui
