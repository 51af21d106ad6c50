/*
 * Shows the room's public cards in the table's places. Cards added live go through queue_, which
 * calls Turn for each and moves on when Turn's `done` is called; cards already in the room are
 * shown directly. Card numbers are mapped to places by SlotOf, and a reset of the list empties the
 * queue and turns the cards back.
 */
#include "table/PublicCardRow.h"

#include "core/Scheduler.h"
#include "state/GameData.h"
#include "table/HandHighlight.h"
#include "ui/card/CardContainer.h"
#include "ui/toolkit/G.h"

#include <algorithm>

namespace brivane {

namespace {
constexpr int kPlaces = 5;
} // namespace

PublicCardRow::PublicCardRow(std::vector<ui::View> places)
    : places_(std::move(places)),
      queue_([this](int i, int code, std::function<void()> done) { Turn(i, code, std::move(done)); }) {}

PublicCardRow::~PublicCardRow() = default;

// The containers are made all together on the first call; getCard comes through here, so asking
// for one card makes them all.
std::vector<Card*> PublicCardRow::PublicCards() {
    if (containers_.empty())
        for (const ui::View& place : places_)
            containers_.push_back(std::make_unique<CardContainer>(place));
    return MadeCards();
}

// Does not create containers, so highlighting or resetting an untouched row works on an empty
// list.
std::vector<Card*> PublicCardRow::MadeCards() const {
    std::vector<Card*> cards;
    for (const auto& container : containers_)
        cards.push_back(container->CardInstance());
    return cards;
}

// On the king-three table cards 0, 1 and 2 go to places 1, 2 and 3, leaving both outer places
// free.
int PublicCardRow::SlotOf(int i) const {
    return GameData::Shared().Type.Value() == GameType::KingThree ? i + 1 : i;
}

Card* PublicCardRow::getCard(int i) {
    const auto cards = PublicCards();
    const int slot = SlotOf(i);
    return slot >= 0 && slot < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(slot)] : nullptr;
}

void PublicCardRow::Subscribe() {
    GameData& room = GameData::Shared();
    subscriptions_ += room.PublicCards.ObserveAdd([this](const std::size_t& i, const int& code) {
        if (GameData::Shared().PublicCardAnimState) {
            G::PlaySound(QStringLiteral("fapai"));
            queue_.Enqueue(static_cast<int>(i), code);
        } else if (Card* card = getCard(static_cast<int>(i))) {
            card->Show(code);
        }
    });
    subscriptions_ += room.PublicCards.ObserveReset([this] { resetAllCards(); });
    // Subscribing comes too late for cards already on the board, so they are shown here without
    // sound or queue.
    for (std::size_t i = 0; i < room.PublicCards.Count(); ++i)
        if (Card* card = getCard(static_cast<int>(i)))
            card->Show(room.PublicCards.At(i));
    subscriptions_ += HandHighlight::Follow(
        {}, [this](const QList<int>& highlight) { Card::HighlightCards(MadeCards(), highlight); });
}

void PublicCardRow::ClearQueue() {
    queue_.Clear();
}

void PublicCardRow::Turn(int i, int code, std::function<void()> done) {
    Card* card = getCard(i);
    if (!card) {
        // `done` must be called even without a card, or the queue would keep waiting for this
        // turn.
        done();
        return;
    }
    // The board is the same for everyone: a spectator reads it undimmed too.
    card->Show(code, true, std::move(done));
}

// Replaces reveals still pending from an earlier call. Card i starts i turn durations after the
// first: with 0.3 s per turn, at about 0, 300 and 600 ms. Each code is captured now, so later
// changes to the list do not alter the reveal.
void PublicCardRow::showAllCards() {
    const auto& cards = GameData::Shared().PublicCards.Items();
    if (cards.size() < 3)
        return;
    revealTimers_.clear();
    const int count = std::min<int>(static_cast<int>(cards.size()), kPlaces);
    for (int i = 0; i < count; ++i) {
        const int code = cards[static_cast<std::size_t>(i)];
        const auto reveal = [this, i, code] {
            if (Card* card = getCard(i))
                card->Show(code, true);
        };
        if (i == 0)
            reveal();
        else
            revealTimers_.push_back(
                Scheduler::Shared().After(static_cast<int>(i * Card::TurnCardDuration * 1000), reveal));
    }
}

void PublicCardRow::resetAllCards() {
    // A new deal starts from empty places: cards still waiting belong to the old one.
    queue_.Clear();
    revealTimers_.clear();
    for (Card* card : MadeCards())
        card->Turnback(true);
}

} // namespace brivane
