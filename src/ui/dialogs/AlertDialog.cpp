/*
 * Builds an alert from its template, fits the panel to the text and slides it in. Taps and direct
 * calls both go through Confirm or Dismiss to Press, which hides the dialog and then runs the
 * stored action. The shown_ flag lets this happen once. The object is a child of its item, so
 * destroying the item after the exit slide ends both.
 */
#include "ui/dialogs/AlertDialog.h"

#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/Tweens.h"

#include <QQuickItem>

#include <algorithm>

namespace brivane {

using namespace ui;

AlertDialog::AlertDialog(const View& parent, const QString& text, Action yesAction, const QString& yesText,
                         Action cancelAction, const QString& cancelText, bool withCancel)
    : yesAction_(std::move(yesAction)), cancelAction_(std::move(cancelAction)) {
    QQuickItem* item = Templates::Shared().Create(Templates::UiUrl(QStringLiteral("dialogs/AlertDialog.qml")),
                                                  parent.Item(), parent.Item(), &errors_);
    root_ = View(item);
    if (item) {
        setParent(item); // the dialog object goes with its item
        errors_ << NameTable(QStringLiteral("AlertDialog"))
                       .Add(QStringLiteral("Panel"), panel_)
                       .Add(QStringLiteral("Body"), body_)
                       .Add(QStringLiteral("Yes"), yes_)
                       .Add(QStringLiteral("YesText"), yesText_)
                       .Add(QStringLiteral("Cancel"), cancel_)
                       .Add(QStringLiteral("CancelText"), cancelText_)
                       .Bind(item);
    }
    NameTable::Report(QStringLiteral("AlertDialog"), NameTable::TemplateOf(item), errors_);
    root_.FillParent();
    Image(item).SetColor(Qt::transparent);
    body_.SetText(text);
    // Needs the text already set, since it measures the body's natural width.
    FitBody();
    yesText_.SetText(yesText);
    cancelText_.SetText(cancelText);
    cancel_.SetActive(withCancel);
    Accessibility::Set(panel_, QAccessible::Dialog, text);
    Accessibility::Set(yes_, QAccessible::Button, yesText);
    Accessibility::Set(cancel_, QAccessible::Button, cancelText);
    Accessibility::Announce(panel_, text);
    yesTap_ = yes_.OnClick([this] { Confirm(); });
    cancelTap_ = cancel_.OnClick([this] { Dismiss(); });
    // Slides in from the left.
    panel_.SetAnchoredPosition({-parent.Width(), 0});
    Tweens::Move(panel_, {0, 0}, kSlideSeconds);
}

AlertDialog::~AlertDialog() = default;

// A body that a wider panel holds on one line widens the panel; a longer one wraps into lines
// of even length, not a full line and a scrap.
void AlertDialog::FitBody() {
    if (!panel_ || !body_)
        return;
    const double margins = panel_.Width() - body_.Width();
    const double natural = body_.Item()->implicitWidth();
    const double widest = panel_.Property("widest").toDouble();
    // With a panel of 400, a body of 340 and a widest of 600, the margins are 60. A text 450 wide
    // makes the panel 510; one 700 wide would need 760, so the panel stays at 400 and the text
    // wraps.
    if (natural + margins <= widest) {
        panel_.Item()->setWidth(std::max(panel_.Width(), natural + margins));
        body_.Item()->setWidth(natural);
    } else
        body_.Item()->setWidth(body_.EvenLineWidth(body_.Width()));
}

void AlertDialog::Confirm() {
    Press(yesAction_);
}

void AlertDialog::Dismiss() {
    // The button's own visibility records whether the dialog was made with a cancel choice.
    if (cancel_.ActiveSelf())
        Press(cancelAction_);
}

void AlertDialog::Press(const Action& action) {
    if (!shown_)
        return;
    // Hiding first means the action finds this dialog already closed, for instance when it opens
    // another.
    Hide();
    if (action)
        action();
}

void AlertDialog::Hide() {
    if (!shown_)
        return;
    shown_ = false;
    yesTap_.Dispose();
    cancelTap_.Dispose();
    if (root_)
        root_.Item()->setEnabled(false); // taps reach the table while the panel leaves
    // Leaves to the right, then goes.
    const View root = root_;
    // The callback holds a copy of the root view rather than this, because destroying the root
    // also deletes the dialog.
    Tweens::Move(panel_, {root_.Width(), 0}, kSlideSeconds).OnComplete([root] { root.Destroy(); });
}

} // namespace brivane
