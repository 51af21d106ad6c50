#pragma once

#include "table/SeatPosition.h"

#include <QPointF>
#include <QSizeF>

namespace brivane {

/// Where the small table pieces stand relative to their seat, by the seat's side of the
/// screen (anchored positions in the seat's units), and the durations of their moves.
class TableGeometry {
public:
    /// Seat slide when the table turns.
    static constexpr double SeatSlideSeconds = 0.15;
    /// A bet stack flying out of its seat.
    static constexpr double BetFlySeconds = 0.3;
    /// Bets collected into the pot.
    static constexpr double CollectSeconds = 0.4;
    /// Alpha of a chip at the end of a flight.
    static constexpr double FlightEndAlpha = 0.3;
    /// One winnings chip flying into its seat, and the stagger between the five chips.
    static constexpr double WinChipSeconds = 0.3;
    static constexpr double WinChipStagger = 0.05;
    /// Delay between a pot being awarded and its chips flying.
    static constexpr int PotAwardDelayMs = 1000;
    /// Fade of a pot row in and out.
    static constexpr double PotFadeSeconds = 0.3;
    /// The dealer button moving beside its seat.
    static constexpr double DealerMoveSeconds = 0.15;
    /// The action badge fading in or out.
    static constexpr double BadgeFadeSeconds = 0.1;

    /// Where collected bets fly to: the pot area, measured from the canvas centre. It sits
    /// above the public cards and below the top seats' bets. (On this 1334-unit canvas the top
    /// seats stand 377 above the centre, so a pot 350 above the centre would lie under them.)
    static constexpr double PotHeight = 120;
    static QPointF PotTarget() { return {0, PotHeight}; }

    /// The public cards' row and what shows under it (the info banner, the start button, the
    /// see-remaining-cards button): the row's centre from the canvas centre, its scale, and the
    /// centre of the notes under it.
    struct BoardPlacement {
        QPointF Cards;
        double CardScale = 1;
        QPointF Notes;
    };
    /// Tables of 8 and 9 seats have a seat on each side at the middle of the table: there the
    /// row is narrower and lower, clear of those seats and of their bets.
    static BoardPlacement Board(int seats);

    /// The pot area (its centre is `PotTarget`): the total pot's centre and the box the pots
    /// share, from that centre. On 8- and 9-seat tables the board is lower: there the box is
    /// taller and the total higher.
    struct PotPlacement {
        QPointF Total;
        QPointF BoxCentre;
        QSizeF Box;
    };
    static PotPlacement PotArea(int seats);
    /// One pot's plate, the size of its amount at full scale, and the gaps between plates.
    static constexpr QSizeF PotPill{108, 36};
    static constexpr double PotTextPixels = 24;
    static constexpr double PotGapX = 6, PotGapY = 4;
    /// How `count` pots fill a box: `PerRow` plates a row, drawn at `Scale` (at most 1), the
    /// largest that fits them all.
    struct PotGrid {
        int PerRow = 1;
        double Scale = 1;
    };
    static PotGrid FitPots(int count, QSizeF box);

    /// The resting offset of a bet stack from its seat.
    static QPointF BetOffset(SeatPosition side);
    /// A seat on the right reads its bet's amount left of the chip, away from its avatar.
    static bool BetAmountLeft(SeatPosition side) { return side == SeatPosition::Right; }

    /// The dealer button's place beside its seat.
    static QPointF DealerOffset(SeatPosition side);

    /// The action badge's place beside the avatar: `Position` is the middle of the badge's
    /// edge that faces the avatar (`Pivot`, as a fraction of the badge), so the badge never
    /// covers it; it stands between the bet stack above and the dealer button below. Whether
    /// its tab is mirrored.
    struct BadgePlacement {
        QPointF Position;
        QPointF Pivot;
        bool Mirrored = false;
    };
    static BadgePlacement Badge(SeatPosition side);

    /// Where an opponent's cards stand beside the avatar, never under it: the face-down pair
    /// while the hand runs (`Backs`, its centre), the shown cards (`Cards`, the middle of the
    /// row's edge that faces the avatar, `CardsPivot`) and the hand's name (`Banner`, its
    /// centre) on the side of the cards away from the middle of the table, where the board is.
    /// Side seats show their cards towards the table, the top corner seats outwards (between
    /// the two top seats there is no room).
    struct HandPlacement {
        QPointF Backs;
        QPointF Cards;
        QPointF CardsPivot;
        QPointF Banner;
    };
    static HandPlacement Hand(SeatPosition side, bool belowMiddle);

    /// The delay of winnings chip `i` (0..4) of a pot flying to a winner.
    static double WinChipDelay(int i) { return i * WinChipStagger; }
};

} // namespace brivane
