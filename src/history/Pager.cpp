/*
 * Holds the position and the total of a paged view and turns button clicks and slider releases
 * into calls to the server. A request does not move the position; the source's answer handler does
 * that by calling Show with the numbers received.
 */
#include "history/Pager.h"

#include "net/Connect.h"

#include <algorithm>
#include <cmath>

namespace brivane {

Pager::Pager(Source source) : source_(std::move(source)) {}

ui::NameTable& Pager::AddTo(ui::NameTable& table, const QString& sliderName) {
    return table.Add(QStringLiteral("Current"), Current)
        .Add(QStringLiteral("Total"), Total)
        .Add(sliderName, Slider)
        .Add(QStringLiteral("Left"), left_)
        .Add(QStringLiteral("Right"), right_)
        .Add(QStringLiteral("Left2Start"), toStart_)
        .Add(QStringLiteral("Right2End"), toEnd_);
}

void Pager::Wire() {
    Slider.SetWholeNumbers(true);
    wiring_ += left_.OnClick([this] { Left(); });
    wiring_ += right_.OnClick([this] { Right(); });
    wiring_ += toStart_.OnClick([this] { Left2Start(); });
    wiring_ += toEnd_.OnClick([this] { Right2End(); });
    // While the finger is on the slider the position it points at shows in place of the
    // current one; the call goes out when it lifts.
    wiring_ += Slider.OnValueChanged([this](double v) {
        if (dragging_)
            Current.SetText(QString::number(v, 'g', 15));
    });
    wiring_ += Slider.OnPressedChanged([this](bool down) {
        dragging_ = down;
        if (!down)
            OnPointUpSlider();
    });
}

int Pager::Reopen(bool sameRoom) {
    // On 3 of 7 this gives 3, on 7 of 7 it gives 0. Before any answer both numbers are 0, which
    // gives 0 as well.
    if (!sameRoom || currentNumber == totalNumber)
        currentNumber = 0;
    return currentNumber;
}

void Pager::request(int n) {
    if (requesting || !Connect::HasShared())
        return;
    requesting = true;
    Connect::Shared().Emit(
        source_.call, source_.args(n),
        [this](const QJsonObject& ret) {
            // The flag falls only after the handler returns, so a request made from inside it is
            // ignored.
            source_.answer(ret);
            requesting = false;
        },
        [this] { requesting = false; });
}

void Pager::Show(int total, int current) {
    totalNumber = std::max(0, total);
    currentNumber = std::clamp(current, 0, totalNumber);
    // The slider starts at 1, except with nothing to page through: a total of 5 gives 1..5, a
    // total of 0 gives 0..0.
    Slider.SetRange(std::min(totalNumber, 1), totalNumber);
    Slider.SetValue(currentNumber);
    Total.SetText(QStringLiteral("/ %1").arg(totalNumber));
    Current.SetText(QString::number(currentNumber));
}

void Pager::Drop() {
    requesting = false;
    dragging_ = false;
}

void Pager::Left() {
    // Stops at 1, because asking for 0 would jump to the last position.
    if (currentNumber > 1)
        request(currentNumber - 1);
}

void Pager::Right() {
    if (currentNumber < totalNumber)
        request(currentNumber + 1);
}

void Pager::Left2Start() {
    if (totalNumber > 0)
        request(1);
}

void Pager::Right2End() {
    // Sends 0 instead of totalNumber, which may be out of date by now.
    request(0);
}

void Pager::OnPointUpSlider() {
    request(int(std::trunc(Slider.Value())));
}

} // namespace brivane
