/*
 * Shows one pot and can break it up into chips that fly to a winner. ToParent hands the chips to
 * the target one by one and then destroys the pot, so the flights continue without this object. A
 * GameReset event ends the pot through the same Destroy, which works once and ignores later calls.
 */
#include "table/ChipsGrp.h"

#include "core/Format.h"
#include "net/bus/RxSubjects.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/toolkit/G.h"
#include "ui/tween/Tweens.h"

#include <QQuickItem>

namespace brivane {

ChipsGrp::ChipsGrp(const ui::View& parent, QObject* owner) {
    Load(TableTemplate::Url(QStringLiteral("ChipsGrp.qml")),
         ui::NameTable(QStringLiteral("ChipsGrp"))
             .AddList(QStringLiteral("Chips"), chips_, ChipCount)
             .Add(QStringLiteral("PotText"), potText_)
             .Add(QStringLiteral("PotBg"), background_),
         parent.Item(), owner);
    potText_.SetFontSize(TableGeometry::PotTextPixels);
    disposables += RxSubjects::Shared().GameReset.Subscribe([this](const bool&) { Destroy(); });
}

void ChipsGrp::SetPot(int chips) {
    potText_.SetText(_::Num2CnDigit(chips));
}

void ChipsGrp::OnlyChips() {
    background_.SetEnabled(false);
    potText_.Hide();
}

void ChipsGrp::Destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    // Drops the GameReset subscription, so a husk kept by its owner no longer reacts to resets.
    disposables.Clear();
    Root().Hide();
    Root().Destroy();
}

void ChipsGrp::ToParent(const ui::View& target, std::function<void()> onComplete) {
    target_ = target;
    // Without a target there is no flight: the pot disappears and onComplete is not called.
    if (!target_) {
        Destroy();
        return;
    }
    for (int i = 0; i < static_cast<int>(chips_.size()); ++i) {
        // With five chips only index 4 receives onComplete, so it runs once; the others get an
        // empty function.
        const bool last = i + 1 == static_cast<int>(chips_.size());
        FlyChip(chips_[static_cast<std::size_t>(i)], TableGeometry::WinChipDelay(i),
                last ? std::move(onComplete) : std::function<void()>{});
    }
    G::PlaySound(QStringLiteral("chipfly"));
    // Must follow the loop, because by now the chips hang under the target and are not destroyed
    // with the root.
    Destroy();
}

void ChipsGrp::FlyChip(const ui::Image& chip, double delay, std::function<void()> done) {
    chip.SetParent(target_, true);
    // The chip now belongs to the target: destroying this pot must not take it along.
    if (chip.Item() && target_.Item())
        chip.Item()->setParent(target_.Item());
    ui::Tweens::Fade(chip, TableGeometry::FlightEndAlpha, TableGeometry::WinChipSeconds).SetDelay(delay);
    // The chip is already a child of the target, so {0, 0} is a place relative to the target. The
    // lambda holds its own copy of the chip and needs nothing from this pot.
    ui::Tweens::Move(chip, {0, 0}, TableGeometry::WinChipSeconds)
        .SetDelay(delay)
        .OnComplete([chip, done = std::move(done)] {
            chip.Destroy();
            if (done)
                done();
        });
}

} // namespace brivane
