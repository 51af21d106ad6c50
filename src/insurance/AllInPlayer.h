#pragma once

#include "net/InsurancePushes.h"
#include "ui/card/CardContainer.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <memory>
#include <vector>

namespace brivane {

/// One trailing player's row in the insurance panel (pooled "InsureAllInPlayer").
class AllInPlayer : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("InsureAllInPlayer");
    static inline const QColor kLeading = QColor(0xFF, 0x17, 0x44);
    static inline const QColor kOther = QColor(0x86, 0x8D, 0x94);

    explicit AllInPlayer(QObject* owner);
    static ui::PoolTemplate Template();

    /// Fills the row; `maxPercent` is the best chance of the offer, −1 when it has none (no
    /// badges then).
    void Init(const InsuranceTrailing& entry, int maxPercent);

    ui::Text Name, Kind, WinRateText;
    ui::View CardsParent;
    ui::Image WinRateBadge;
    std::vector<std::unique_ptr<CardContainer>> CardContainers;

private:
    std::vector<ui::View> places_;
};

} // namespace brivane
