#pragma once

#include "cards/GameType.h"
#include "ui/card/CardContainer.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace brivane {

/// One hand of the hand list: the winner, the result, the pot, the best hand and the cards.
class HoldCardMsg : public ui::ViewBase {
public:
    static inline const QColor kOwnName{0x18, 0xFF, 0xFF};

    HoldCardMsg(QQuickItem* parent, QObject* owner);
    void Show(const QJsonObject& hand, GameType type);

    ui::Text Name, Pot, Score, CardType;
    ui::View CardTypeParent, HandCardsParent;
    std::vector<std::unique_ptr<CardContainer>> CardContainers;
};

} // namespace brivane
