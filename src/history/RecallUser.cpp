/*
 * Binds a QML row to the parts of a player's record and writes a hand into it in separate steps.
 * Show takes the player object and leaves two facts behind, the number of actions and whether the
 * player reached the showdown. SetComCard reads both to decide how many board cards to turn up, so
 * it has to run after Show for the same player. Show also hides the position tag, so SetTag has to
 * follow it too.
 */
#include "history/RecallUser.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "state/GameData.h"
#include "ui/card/Card.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/Avatar.h"

#include <QJsonArray>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {
// The row has four hole card places because Omaha deals four; for other games Show hides the last
// two.
constexpr int kHoleSlots = 4, kComSlots = 5, kRounds = 4;
}

RecallUser::RecallUser(QQuickItem* parent, QObject* owner) {
    // Load fills these two lists through the name table. The loops below wrap each place in a
    // CardContainer, the form in which the other methods use it.
    std::vector<View> holes, coms;
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("RecallUser.qml")),
         NameTable(QStringLiteral("RecallUser"))
             .Add(QStringLiteral("PlayerName"), PlayerName)
             .Add(QStringLiteral("Score"), Score)
             .Add(QStringLiteral("MaxFive"), MaxFive)
             .Add(QStringLiteral("Avatar"), Avatar)
             .Add(QStringLiteral("Highlight"), Highlight)
             .Add(QStringLiteral("HandCards"), HandCards)
             .Add(QStringLiteral("ComCards"), ComCardsGroup)
             .Add(QStringLiteral("Tag"), Tag)
             .Add(QStringLiteral("Tag/Text"), TagText)
             .AddList(QStringLiteral("CardContainers"), holes, kHoleSlots)
             .AddList(QStringLiteral("ComCardContainers"), coms, kComSlots)
             .AddList(QStringLiteral("ActionsText"), ActionsText, kRounds)
             .AddList(QStringLiteral("InsuranceNum"), InsuranceNums, kRounds),
         parent, owner);
    for (const View& place : holes)
        CardContainers.push_back(std::make_unique<CardContainer>(place));
    for (const View& place : coms)
        ComCardContainers.push_back(std::make_unique<CardContainer>(place));
    // picture_ stays null when the template has no avatar place, and Show tests for that. Inside
    // the class, Avatar names the view member, so the type needs its namespace.
    if (Avatar)
        picture_ = brivane::Avatar::Create(Avatar);
}

// Defined here because the header only forward-declares brivane::Avatar, and the unique_ptr needs
// the complete type to delete it.
RecallUser::~RecallUser() = default;

// Keeps slot order, so index k here is the card inside ComCardContainers[k].
std::vector<Card*> RecallUser::ComCards() {
    std::vector<Card*> cards;
    for (const auto& c : ComCardContainers)
        cards.push_back(c->CardInstance());
    return cards;
}

void RecallUser::Show(const QJsonObject& entry, GameType type) {
    const GameData& data = GameData::Shared();
    const QString uid = String(entry, u"uid");
    Tag.Hide();
    Highlight.SetActive(data.IsMe(uid));

    const int rank = Int(entry, u"maxFiveRank");
    const QString handName = CardCodes::GetCardDesc(rank, type);
    // A rank without a description gives an empty name, and the label is then hidden instead of
    // standing empty.
    MaxFive.SetText(handName);
    MaxFive.SetActive(!handName.isEmpty());

    PlayerName.SetText(data.GetRemarkOrName(uid, BoundedString(entry, u"name")));
    if (picture_) {
        picture_->Uid = uid;
        picture_->SetImage(String(entry, u"avatar"));
    }

    // The result is what the player holds less the chips: coin 1500 and chips 2000 give -500. The
    // sign also picks the colour, so both come from the same number.
    const std::int64_t result = Long(entry, u"coin") - Long(entry, u"chips");
    Score.SetText(_::Number2Text(result));
    Score.SetColor(_::GetTextColor(double(result)));

    // Starts at 2 because the first two places are used in each game.
    for (int k = 2; k < int(CardContainers.size()); ++k)
        CardContainers[k]->Place().SetActive(type == GameType::Omaha);
    // Hole cards the viewer may not see come empty: face down, while the player's actions
    // still show, so a folded opponent's play can be read too.
    const QList<int> cards = IL(entry, u"cards");
    // Kept for SetComCard. A positive rank is not enough: with an empty card list the player
    // counts as not seen at the showdown.
    reachedShowdown_ = rank > 0 && !cards.isEmpty();
    for (int k = 0; k < int(CardContainers.size()); ++k)
        CardContainers[k]->CardInstance()->Show(k < cards.size() ? cards[k] : 0);
    ShowActions(List(entry, u"action"));
}

void RecallUser::ShowActions(const QJsonArray& actions) {
    // Holds the full number of actions, even above the four text places, since SetComCard derives
    // the streets from it; the loop below does its own clamping.
    actCount = int(actions.size());
    // Hidden first, so that a player with fewer actions doesn't keep texts from the one shown
    // before.
    for (const Text& t : ActionsText)
        t.Hide();
    for (int k = 0; k < std::min<int>(actCount, int(ActionsText.size())); ++k) {
        const QJsonObject action = actions[k].toObject();
        ActionsText[k].SetText(actText(action));
        ActionsText[k].Show();
        const int insured = Int(action, u"in_amount");
        if (k < int(InsuranceNums.size())) {
            InsuranceNums[k].SetText(QStringLiteral("投保") + _::Num2CnDigit(insured));
            InsuranceNums[k].SetActive(insured > 0);
        }
    }
}

QString RecallUser::actText(const QJsonObject& action) {
    const QString act = BoundedString(action, u"act");
    const std::int64_t num = Long(action, u"num");
    // Zero marks an action without an amount, so no digit is added to it.
    return num == 0 ? act : act + _::Num2CnDigit(num);
}

void RecallUser::SetComCard(const QList<int>& cards, GameType type) {
    for (const auto& c : ComCardContainers)
        c->Place().Hide();
    ComCardsGroup.SetAnchoredPosition({type == GameType::KingThree ? kKingThreeComCardsX : kComCardsX, 0});
    // A player seen at the showdown saw the whole board, even one all in before the river;
    // anybody else saw the streets they acted on.
    const int seen = reachedShowdown_ ? int(cards.size()) : actCount < 2 ? 0 : actCount + 1;
    // Without a showdown, one action gives 0 cards, two give 2 + 1 = 3, three give 4 and four give
    // 5. The minimum then keeps m within the cards dealt and the places present, so the loop's
    // indexes stay in range.
    const int m = std::min({seen, int(cards.size()), int(ComCardContainers.size())});
    const std::vector<Card*> com = ComCards();
    for (int k = 0; k < m; ++k) {
        ComCardContainers[k]->Place().Show();
        com[k]->Show(cards[k]);
    }
}

// The blinds are tested before the dealer, so they win in a short list: with n = 2, position 1 is
// the big blind and no one gets the dealer tag. With n = 6, position 5 is the dealer.
RecallUser::UserTag RecallUser::findTag(int i, int n) {
    if (i == 0)
        return UserTag::SmallBlind;
    if (i == 1)
        return UserTag::BigBlind;
    return i == n - 1 ? UserTag::Dealer : UserTag::None;
}

void RecallUser::SetTag(UserTag tag) {
    if (tag == UserTag::None) {
        Tag.Hide();
        return;
    }
    Tag.Show();
    // The dealer gets a black letter on white; both blinds share bClolor with white text and
    // differ by their wording.
    const bool dealer = tag == UserTag::Dealer;
    Tag.SetColor(dealer ? QColor(Qt::white) : bClolor);
    TagText.SetText(dealer                       ? QStringLiteral("D")
                    : tag == UserTag::SmallBlind ? QStringLiteral("小盲")
                                                 : QStringLiteral("大盲"));
    TagText.SetColor(dealer ? QColor(Qt::black) : QColor(Qt::white));
}

} // namespace brivane
