#pragma once

#include "core/Disposable.h"
#include "core/DisposableGroup.h"
#include "table/CardTurnQueue.h"
#include "ui/toolkit/View.h"

#include <memory>
#include <vector>

namespace brivane {

class Card;
class CardContainer;

/// The five public card places of the table: cards dealt live turn over one after the
/// other (each waits for the previous 0.3 s turn), cards of a room snapshot appear at once,
/// a new hand turns them all back, and the cards of the best hand are highlighted.
class PublicCardRow {
public:
    /// `places`: the five card places, left to right.
    explicit PublicCardRow(std::vector<ui::View> places);
    ~PublicCardRow();
    PublicCardRow(const PublicCardRow&) = delete;
    PublicCardRow& operator=(const PublicCardRow&) = delete;

    /// Follows `GameData::PublicCards` and `GameData::HighlightIndex` (for the life of the row).
    void Subscribe();
    /// Forgets the cards waiting to turn.
    void ClearQueue();
    /// Reveals the dealt public cards one after another (at least three).
    void showAllCards();
    /// Turns every public card back and hides it.
    void resetAllCards();

    /// The five public cards, left to right (made on first use and kept).
    std::vector<Card*> PublicCards();
    /// The card of public card number `i`: place i, or i + 1 on the king-three table;
    /// nullptr outside the places.
    Card* getCard(int i);
    int SlotOf(int i) const;
    bool QueueActive() const { return queue_.Active(); }
    std::size_t QueuePending() const { return queue_.Pending(); }

private:
    void Turn(int i, int code, std::function<void()> done);
    /// The cards made so far: none until the first card is dealt.
    std::vector<Card*> MadeCards() const;

    std::vector<ui::View> places_;
    std::vector<std::unique_ptr<CardContainer>> containers_;
    CardTurnQueue queue_;
    DisposableGroup subscriptions_;
    std::vector<Disposable> revealTimers_;
};

} // namespace brivane
