/*
 * Fills one pooled row with a trailing player's name, known cards, count and win chance. The
 * constructor binds the view and builds a card container on each of the four places; Init then
 * rewrites all of it on every use, so nothing from the row's previous player remains.
 */
#include "insurance/AllInPlayer.h"

#include "state/GameData.h"
#include "state/Player.h"
#include "ui/card/Card.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

namespace {
// Negative spacing makes neighbouring cards overlap, so that Omaha's four take less width.
constexpr int kOmahaSpacing = -46;
constexpr int kSpacing = 8;
constexpr int kTwoCards = 2;
} // namespace

AllInPlayer::AllInPlayer(QObject* owner) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("insurance"), QStringLiteral("InsureAllInPlayer.qml")),
         ui::NameTable(PoolName)
             .Add(QStringLiteral("Name"), Name)
             .Add(QStringLiteral("Kind"), Kind)
             .Add(QStringLiteral("WinRateText"), WinRateText)
             .Add(QStringLiteral("WinRateBadge"), WinRateBadge)
             .Add(QStringLiteral("CardsParent"), CardsParent)
             .AddList(QStringLiteral("CardsParent/CardPlace"), places_, 4),
         nullptr, owner);
    for (const ui::View& place : places_)
        CardContainers.push_back(std::make_unique<CardContainer>(place));
}

ui::PoolTemplate AllInPlayer::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<AllInPlayer>(owner); }};
}

void AllInPlayer::Init(const InsuranceTrailing& entry, int maxPercent) {
    const GameData& room = GameData::Shared();
    const std::shared_ptr<Player> player = room.FindPlayer(entry.Uid);
    Name.SetText(room.GetRemarkOrName(entry.Uid, player->Name));
    const bool omaha = room.Type.Value() == GameType::Omaha;
    CardsParent.SetProperty("spacing", omaha ? kOmahaSpacing : kSpacing);
    const QList<int> cards = player->KnownCards();
    for (std::size_t i = 0; i < CardContainers.size(); ++i) {
        // Omaha uses all four places, other games only the first two. A place in use without a
        // known card gets Turnback(false), an unused one Turnback(true).
        const bool shown = omaha || int(i) < kTwoCards;
        places_[i].SetActive(shown);
        Card* card = CardContainers[i]->CardInstance();
        if (shown && qsizetype(i) < cards.size())
            card->Show(cards[qsizetype(i)], false);
        else
            card->Turnback(!shown);
    }
    Kind.SetText(QString::number(entry.Ct) + QStringLiteral("张"));
    WinRateText.SetText(QString::number(entry.WinRate) + QStringLiteral("%"));
    WinRateBadge.SetActive(maxPercent != -1);
    // With chances of 30 and 45 and a maximum of 45, only the second row gets the leading colour;
    // rows that tie for the maximum all get it.
    WinRateBadge.SetColor(entry.WinRate == maxPercent ? kLeading : kOther);
}

} // namespace brivane
