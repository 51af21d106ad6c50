/*
 * Builds a view from its template: creation and name binding add their problems to one list, which
 * is reported even when empty.
 */
#include "ui/toolkit/ViewBase.h"

#include "ui/toolkit/Templates.h"

#include <atomic>

namespace brivane::ui {

namespace {
std::atomic<qint64> nextInstanceId{1};
} // namespace

ViewBase::ViewBase() : instanceId_(nextInstanceId++) {}

ViewBase::~ViewBase() {
    // Derived members are already destroyed here, so a view whose callbacks use them must clear
    // this group earlier.
    disposables.Clear();
    root_.Destroy();
}

bool ViewBase::Load(const QUrl& url, const NameTable& names, QQuickItem* parent, QObject* owner) {
    QQuickItem* item = Templates::Shared().Create(url, parent, owner ? owner : parent, &bindErrors_);
    root_ = View(item);
    if (item)
        bindErrors_ << names.Bind(item);
    NameTable::Report(names.ClassName(), url, bindErrors_);
    return bindErrors_.isEmpty();
}

} // namespace brivane::ui
