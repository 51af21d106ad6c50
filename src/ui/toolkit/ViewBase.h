#pragma once

#include "core/DisposableGroup.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/View.h"

#include <QStringList>
#include <QUrl>

namespace brivane::ui {

/// The base of every view class: it makes its template instance, binds the named items
/// through its NameTable, and owns the instance (hidden and deleted once control returns to
/// the event loop when the view object goes). A template that does not match the table is
/// reported loudly (every problem in one log line, kept in BindErrors) and the unbound
/// wrappers stay empty, so the view draws less but keeps running.
class ViewBase {
public:
    virtual ~ViewBase();
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    /// The root item of the template instance.
    View Root() const { return root_; }
    /// Problems found when the template was loaded and bound (empty when all is well).
    const QStringList& BindErrors() const { return bindErrors_; }
    /// A number unique to this view in the process (tweens of a view are tagged with it).
    qint64 InstanceId() const { return instanceId_; }

protected:
    ViewBase();
    /// Makes an instance of the template at `url` under `parent` (none: no visual parent),
    /// owned as a QObject by `owner` (none: by `parent`), and binds `names`. Returns true
    /// when everything bound.
    bool Load(const QUrl& url, const NameTable& names, QQuickItem* parent = nullptr, QObject* owner = nullptr);

    /// Subscriptions and timers of the view; views clear it in their tear-down.
    DisposableGroup disposables;

private:
    View root_;
    QStringList bindErrors_;
    qint64 instanceId_;
};

} // namespace brivane::ui
