#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/View.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace brivane {

/// One alert dialog of PokerUI: a body text, a confirm button and an optional dismiss button,
/// over a backdrop that takes every tap behind it. A button tap first hides the dialog, then
/// runs the button's action. The object lives with its item: hiding slides the panel out and
/// then destroys both.
class AlertDialog final : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    static constexpr double kSlideSeconds = 0.2;

    /// Makes the dialog under `parent` (the material kit's root) and slides it in.
    AlertDialog(const ui::View& parent, const QString& text, Action yesAction, const QString& yesText,
                Action cancelAction, const QString& cancelText, bool withCancel);
    ~AlertDialog() override;

    /// Slides the dialog out and destroys it; no action runs. Later calls do nothing.
    void Hide();
    bool IsShown() const { return shown_; }
    /// What a tap on the confirm button does.
    void Confirm();
    /// What a tap on the dismiss button does; nothing when the dialog has none.
    void Dismiss();
    QString Text() const { return body_.PlainText(); }

    ui::View Root() const { return root_; }
    ui::Button YesButton() const { return yes_; }
    ui::Button CancelButton() const { return cancel_; }
    /// Problems found binding the template (empty when all is well).
    const QStringList& BindErrors() const { return errors_; }

private:
    void Press(const Action& action);
    void FitBody();

    ui::View root_, panel_;
    ui::Text body_, yesText_, cancelText_;
    ui::Button yes_, cancel_;
    Action yesAction_, cancelAction_;
    Disposable yesTap_, cancelTap_;
    QStringList errors_;
    bool shown_ = true;
};

} // namespace brivane
