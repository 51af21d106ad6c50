#pragma once

#include "core/DisposableGroup.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace brivane {

/// The paging bar of the replay and the hand list (`PageBar.qml`): first, previous, next and
/// last, and a slider over 1-based positions, where 0 asks the server for the last one. One
/// call is in flight at a time: navigation while it runs is ignored, and a time-out or a call
/// that could not be sent leaves the page as it was.
class Pager {
public:
    /// How a page fetches position `n` (the call's "args") and takes its answer ("ret").
    struct Source {
        QString call;
        std::function<QJsonObject(int n)> args;
        std::function<void(const QJsonObject& ret)> answer;
    };

    explicit Pager(Source source);
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    /// Adds the bar's items to the page's table; `sliderName` is the slider's objectName.
    ui::NameTable& AddTo(ui::NameTable& table, const QString& sliderName);
    /// Wires the buttons and the slider; once, after the page's template is bound.
    void Wire();

    /// The position to ask for when the page opens: the one last shown, except in another
    /// room or when the user had reached the last (which may have grown): then 0.
    int Reopen(bool sameRoom);
    /// Asks for position `n` unless a call is in flight.
    void request(int n);
    /// Shows the answer's `total` and `current` on the bar (current kept within 0..total).
    void Show(int total, int current);
    /// Forgets the call in flight (the page went back to its pool).
    void Drop();

    void Left();
    void Right();
    void Left2Start();
    void Right2End();
    void OnPointUpSlider();

    int totalNumber = 0, currentNumber = 0;
    bool requesting = false;
    ui::Text Current, Total;
    ui::Slider Slider;

private:
    Source source_;
    ui::Button left_, right_, toStart_, toEnd_;
    bool dragging_ = false;
    DisposableGroup wiring_;
};

} // namespace brivane
