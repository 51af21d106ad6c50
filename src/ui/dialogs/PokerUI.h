#pragma once

#include "ui/dialogs/AlertDialog.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace brivane {

/// Toasts, alert dialogs and the exit-with-message flows, on the material layer. At most one
/// alert dialog exists at a time: a new one replaces the old one without running its actions.
/// Toasts stack, each for its own time.
class PokerUI {
public:
    using Action = std::function<void()>;

    static constexpr double kToastSeconds = 2;
    static constexpr int kToastFontSize = 39;
    static inline const QColor kToastColor = QColor(0x21, 0x21, 0x21); // grey 900

    /// A toast of `msg` for `seconds`.
    static void Toast(const QString& msg, double seconds = kToastSeconds);
    /// Replaces the current dialog with a new one: body `text`, a confirm button `yesText`
    /// running `yesAction`, and a dismiss button `cancelText` running `cancelAction` (no
    /// dismiss button when `cancelText` is null). Returns it.
    static AlertDialog* ShowDialog(const QString& text, Action yesAction, const QString& yesText, Action cancelAction,
                                   const QString& cancelText);
    /// One button "确定", no action.
    static AlertDialog* Alert(const QString& text);
    /// One button "确定".
    static AlertDialog* Alert(const QString& text, Action yesAction);
    /// "确定" and "取消".
    static AlertDialog* Alert(const QString& text, Action yesAction, Action cancelAction);
    /// `yesText` and "取消".
    static AlertDialog* Alert(const QString& text, const QString& yesText, Action yesAction, Action cancelAction);
    /// Hides the current dialog, if any, and forgets it.
    static void HideDialog();
    /// The dialog shown now, or nullptr.
    static AlertDialog* dialogAlert();

    /// Without a socket session: nothing (nullptr). Otherwise an alert of `msg` whose confirm
    /// leaves the table without the server goodbye (`External::ExitCb`); the socket closes at
    /// once.
    static AlertDialog* DisAlert(const QString& msg);
    /// DisAlert("登录已过期，请重新登录").
    static AlertDialog* ConflictAlert();
    /// A 2-second toast of `msg`; after exactly 2 seconds the table is left (`External::Exit`),
    /// whatever happens meanwhile.
    static void ToastThenExit(const QString& msg);
    /// Destroys every toast and the dialog (when the table resets).
    static void DestroyElements();
};

} // namespace brivane
