/*
 * Builds a raise amount from digit and delete presses, whether they come from the on-screen keys
 * or from a caller of the same methods. Each press makes a new text and passes it to SetInputText,
 * which stores it, draws it and decides its colour and whether the amount is reported. Show has to
 * come first, because it supplies the range that caps the entry and the callbacks.
 */
#include "betting/AccurateRaise.h"

#include "betting/BettingTemplate.h"
#include "ui/toolkit/NameTable.h"

#include <algorithm>

namespace brivane {

namespace {

/// The entry as a signed 32-bit decimal; false for the placeholder.
bool IsInteger(const QString& text, int* value = nullptr) {
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok && value)
        *value = v;
    return ok;
}

} // namespace

AccurateRaise::AccurateRaise(const ui::View& panel) {
    ui::NameTable names(QStringLiteral("AccuratePanel"));
    names.Add(QStringLiteral("InputText"), inputText_)
        .AddList(QStringLiteral("Digit"), digits_, 10)
        .Add(QStringLiteral("Delete"), delete_)
        .Add(QStringLiteral("Close"), close_);
    Load(BettingTemplate::Url(QStringLiteral("AccuratePanel.qml")), names, panel.Item());
    // The keys are laid out 1..9 then 0; each carries its digit.
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        const int digit = digits_[i].Property("digit").toInt();
        wiring_ += digits_[i].OnClick([this, digit] { OnClick(digit); });
    }
    wiring_ += delete_.OnClick([this] { OnDelete(); });
    wiring_ += close_.OnClick([this] { OnClose(); });
    Root().Hide();
}

void AccurateRaise::Show(const QList<int>& range, std::function<void(int)> onValueChange,
                         std::function<void()> onClose) {
    range_ = range;
    onValueChange_ = std::move(onValueChange);
    onClose_ = std::move(onClose);
    // Not a number, so SetInputText draws it in the placeholder colour and reports no amount on
    // opening.
    SetInputText(QStringLiteral("最小为") + QString::number(range.value(0)));
    Root().Show();
    Root().SetAsLastSibling();
}

void AccurateRaise::Hide() {
    Root().Hide();
}

void AccurateRaise::OnClick(int digit) {
    int current = 0;
    // The placeholder or a lone 0 is replaced, not extended: 0 then 5 gives "5", while 5 then 0
    // gives "50".
    const QString typed =
        IsInteger(text_, &current) && current != 0 ? text_ + QString::number(digit) : QString::number(digit);
    // Past the largest raise (or past what an int holds) the entry stops at the largest.
    bool ok = false;
    // Read in 64 bits so that one digit too many can still be compared: with a largest raise of
    // 500, "50" and 1 make 501, which becomes 500.
    const qlonglong value = typed.toLongLong(&ok);
    SetInputText(QString::number(ok ? std::min<qlonglong>(value, Max()) : Max()));
}

void AccurateRaise::OnDelete() {
    // The entry never becomes empty: the last digit or the placeholder turns into 0, which is
    // reported like any typed amount.
    if (text_.size() <= 1 || !IsInteger(text_))
        SetInputText(QStringLiteral("0"));
    else
        SetInputText(text_.chopped(1));
}

void AccurateRaise::OnClose() {
    if (onClose_)
        onClose_();
}

void AccurateRaise::SetInputText(const QString& text) {
    text_ = text;
    inputText_.SetText(text);
    int value = 0;
    if (!IsInteger(text, &value)) {
        inputText_.SetColor(PlaceholderColor);
        return;
    }
    if (value > Max())
        return;
    inputText_.SetColor(TypedColor);
    if (onValueChange_)
        onValueChange_(value);
}

} // namespace brivane
