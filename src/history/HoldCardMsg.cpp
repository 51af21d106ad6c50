/*
 * Builds one row of the hand list from its QML template and fills it from a hand's JSON. The
 * constructor binds the named items and wraps the card places in containers. Show may run many
 * times on the same row, with either game type, so it sets texts, colours, visibility and cards
 * anew each time.
 */
#include "history/HoldCardMsg.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "state/GameData.h"
#include "ui/card/Card.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

HoldCardMsg::HoldCardMsg(QQuickItem* parent, QObject* owner) {
    std::vector<View> places;
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("HoldCardMsg.qml")),
         NameTable(QStringLiteral("HoldCardMsg"))
             .Add(QStringLiteral("Name"), Name)
             .Add(QStringLiteral("Pot"), Pot)
             .Add(QStringLiteral("Score"), Score)
             .Add(QStringLiteral("CardTypeParent"), CardTypeParent)
             .Add(QStringLiteral("CardType"), CardType)
             .Add(QStringLiteral("HandCardsParent"), HandCardsParent)
             .AddList(QStringLiteral("CardContainers"), places, 4),
         parent, owner);
    // Load has filled `places` through the name table by now; before it the list is empty.
    for (const View& place : places)
        CardContainers.push_back(std::make_unique<CardContainer>(place));
}

void HoldCardMsg::Show(const QJsonObject& hand, GameType type) {
    const GameData& data = GameData::Shared();
    const QString uid = String(hand, u"winnerid");
    Name.SetText(data.GetRemarkOrName(uid, BoundedString(hand, u"winner")));
    Name.SetColor(data.IsMe(uid) ? kOwnName : QColor(Qt::white));
    const std::int64_t score = Long(hand, u"score");
    Score.SetText(_::Num2CnDigit(score, true));
    Score.SetColor(_::GetTextColor(double(score)));
    Pot.SetText(_::Num2CnDigit(Long(hand, u"pot")));
    const QString name = CardCodes::GetCardDesc(Int(hand, u"maxFiveRank"), type);
    CardType.SetText(name);
    // A rank without a description hides the whole badge, not just its text.
    CardTypeParent.SetActive(!name.isEmpty());
    const bool omaha = type == GameType::Omaha;
    // The first two places serve every game type; only the third and fourth are switched.
    for (int k = 2; k < int(CardContainers.size()); ++k)
        CardContainers[k]->Place().SetActive(omaha);
    // Omaha's four cards overlap tightly to take the room of two.
    HandCardsParent.SetProperty("spacing", omaha ? -46 : 6);
    const QList<int> cards = IL(hand, u"cards");
    // Places past the end of the list get 0, so no card of the row's previous hand is left: with
    // two cards, places 2 and 3 are given 0.
    for (int k = 0; k < int(CardContainers.size()); ++k)
        CardContainers[k]->CardInstance()->Show(k < cards.size() ? cards[k] : 0);
}

} // namespace brivane
