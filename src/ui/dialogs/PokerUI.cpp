/*
 * Puts toasts and a single alert dialog on the stage and drives the exits from the table that go
 * with a message. The Alert overloads funnel into ShowDialog, which retires the dialog remembered
 * in Current() and stores the new one there; HideDialog, dialogAlert and DestroyElements read that
 * same slot. Toasts have no such slot: each is created under the stage's toast stack and removed
 * by its own timer. Without a stage, toasts and alerts leave just a log line.
 */
#include "ui/dialogs/PokerUI.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "host/External.h"
#include "net/Connect.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Lifetime.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/toolkit/Text.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace brivane {

using namespace ui;

namespace {
const QString kOk = QStringLiteral("确定");
const QString kCancel = QStringLiteral("取消");

// The QPointer turns null once the dialog object is destroyed elsewhere, so a null test is enough
// before using it.
QPointer<AlertDialog>& Current() {
    static QPointer<AlertDialog> dialog;
    return dialog;
}

View MaterialRoot() {
    return Stage::HasShared() ? Stage::Shared().MaterialUI() : View();
}
View ToastStack() {
    return Stage::HasShared() ? Stage::Shared().ToastStack() : View();
}
} // namespace

void PokerUI::Toast(const QString& msg, double seconds) {
    _::Log(QStringLiteral("Toast: ") + msg);
    const View stack = ToastStack();
    if (!stack)
        return;
    QQuickItem* item =
        Templates::Shared().Create(Templates::UiUrl(QStringLiteral("dialogs/Toast.qml")), stack.Item(), stack.Item());
    if (!item)
        return;
    Text text;
    NameTable::Report(QStringLiteral("Toast"), NameTable::TemplateOf(item),
                      NameTable(QStringLiteral("Toast")).Add(QStringLiteral("Text"), text).Bind(item));
    Image(item).SetColor(kToastColor);
    text.SetColor(Qt::white);
    text.SetFontSize(kToastFontSize);
    text.SetText(msg);
    text.Item()->setWidth(text.EvenLineWidth(item->property("textWidth").toDouble()));
    const View toast(item);
    Accessibility::Set(toast, QAccessible::AlertMessage, msg);
    Accessibility::Announce(toast, msg);
    // The timer is tied to the item, so destroying the toast early also drops the callback. 1.5
    // seconds becomes 1500 ms; fractions of a millisecond are cut off.
    TieTo(item, Scheduler::Shared().After(int(seconds * 1000), [toast] { toast.Destroy(); }));
}

AlertDialog* PokerUI::ShowDialog(const QString& text, Action yesAction, const QString& yesText, Action cancelAction,
                                 const QString& cancelText) {
    // Runs before the stage check, so the old dialog goes even when no new one can be made.
    HideDialog();
    const View root = MaterialRoot();
    if (!root) {
        _::Log(QStringLiteral("Alert: ") + text);
        return nullptr;
    }
    // A null `cancelText`, which the one-button overloads pass as QString(), makes the last
    // argument false; an empty but non-null string would still make it true.
    auto* dialog = new AlertDialog(root, text, std::move(yesAction), yesText, std::move(cancelAction), cancelText,
                                   !cancelText.isNull());
    Current() = dialog;
    return dialog;
}

AlertDialog* PokerUI::Alert(const QString& text) {
    return ShowDialog(text, {}, kOk, {}, QString());
}

AlertDialog* PokerUI::Alert(const QString& text, Action yesAction) {
    return ShowDialog(text, std::move(yesAction), kOk, {}, QString());
}

AlertDialog* PokerUI::Alert(const QString& text, Action yesAction, Action cancelAction) {
    return ShowDialog(text, std::move(yesAction), kOk, std::move(cancelAction), kCancel);
}

AlertDialog* PokerUI::Alert(const QString& text, const QString& yesText, Action yesAction, Action cancelAction) {
    return ShowDialog(text, std::move(yesAction), yesText, std::move(cancelAction), kCancel);
}

void PokerUI::HideDialog() {
    if (AlertDialog* dialog = Current().data())
        dialog->Hide();
    Current() = nullptr;
}

// A remembered dialog may no longer be shown, so being in the slot is not enough.
AlertDialog* PokerUI::dialogAlert() {
    AlertDialog* dialog = Current().data();
    return dialog && dialog->IsShown() ? dialog : nullptr;
}

AlertDialog* PokerUI::DisAlert(const QString& msg) {
    if (!Connect::HasShared())
        return nullptr;
    // Alert gives nullptr when there is no stage; the connection is closed all the same.
    AlertDialog* dialog = Alert(msg, [] { External::Instance().ExitCb(); });
    Connect::Shared().CloseImmediate();
    return dialog;
}

AlertDialog* PokerUI::ConflictAlert() {
    return DisAlert(QStringLiteral("登录已过期，请重新登录"));
}

void PokerUI::ToastThenExit(const QString& msg) {
    Toast(msg, kToastSeconds);
    // Tied to the engine, not the toast: a table reset destroys the toast, not the exit.
    TieTo(&Templates::Shared().Engine(),
          Scheduler::Shared().After(int(kToastSeconds * 1000), [] { External::Instance().Exit(); }));
}

void PokerUI::DestroyElements() {
    const View stack = ToastStack();
    // Counts down because removing a child shifts the ones after it; going up could skip some.
    for (int i = stack.ChildCount() - 1; i >= 0; --i)
        stack.Child(i).Destroy();
    if (AlertDialog* dialog = Current().data())
        dialog->Root().Destroy();
    Current() = nullptr;
}

} // namespace brivane
