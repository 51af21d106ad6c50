#pragma once

#include "cards/GameType.h"
#include "ui/card/CardContainer.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QColor>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace brivane {

class Avatar;

/// One player of a replayed hand: position tag, name, avatar, hole cards, the community cards
/// the player saw, one action per betting round with the insurance bought there, the best
/// hand and the hand's result.
class RecallUser : public ui::ViewBase {
public:
    enum class UserTag { SmallBlind = 0, BigBlind = 1, Dealer = 2, None = 3 };
    /// Where the community cards start: further right in king-three, whose rows are wider.
    static constexpr double kComCardsX = 468, kKingThreeComCardsX = 578;

    RecallUser(QQuickItem* parent, QObject* owner);
    ~RecallUser() override;

    /// Fills the row from one player object of the "playback" answer.
    void Show(const QJsonObject& entry, GameType type);
    /// The community cards the player saw: none preflop, then the flop, turn and river.
    void SetComCard(const QList<int>& cards, GameType type);
    void SetTag(UserTag tag);
    /// The tag of position `i` in a list of `n` players (small blind first, dealer last).
    static UserTag findTag(int i, int n);
    /// "act" alone, or "act" followed by the amount without sign.
    static QString actText(const QJsonObject& action);

    ui::Text PlayerName, Score, MaxFive;
    ui::View Avatar, HandCards, ComCardsGroup, Highlight;
    ui::Image Tag;
    ui::Text TagText;
    std::vector<std::unique_ptr<CardContainer>> CardContainers, ComCardContainers;
    std::vector<ui::Text> ActionsText, InsuranceNums;
    QColor bClolor{5, 150, 213};
    int actCount = -1;

private:
    std::vector<Card*> ComCards();
    void ShowActions(const QJsonArray& actions);

    std::unique_ptr<brivane::Avatar> picture_;
    bool reachedShowdown_ = false;
};

} // namespace brivane
