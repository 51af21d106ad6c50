#pragma once

#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <functional>
#include <vector>

namespace brivane {

/// One pot on the table: five chips and the amount. A copy of it flies to each winner of
/// the pot (`ToParent`). Any table reset destroys it, whether it rests or flies.
class ChipsGrp : public ui::ViewBase {
public:
    static constexpr int ChipCount = 5;

    /// Makes a pot under `parent`, owned as a QObject by `owner` (none: by `parent`).
    explicit ChipsGrp(const ui::View& parent, QObject* owner = nullptr);

    /// The amount text.
    void SetPot(int chips);
    /// Leaves only the five chips visible (the flying copy).
    void OnlyChips();
    /// Sends the five chips one after the other into `target` and destroys this view at
    /// once (the chips live on under the target until they land); `onComplete` runs when
    /// the last chip arrives.
    void ToParent(const ui::View& target, std::function<void()> onComplete);
    /// Takes the view off the table; the object stays as an empty husk for its owner.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    const std::vector<ui::Image>& Chips() const { return chips_; }
    const ui::Text& PotText() const { return potText_; }
    const ui::View& Target() const { return target_; }

private:
    void FlyChip(const ui::Image& chip, double delay, std::function<void()> done);

    std::vector<ui::Image> chips_;
    ui::Text potText_;
    ui::Image background_;
    ui::View target_;
    bool destroyed_ = false;
};

} // namespace brivane
