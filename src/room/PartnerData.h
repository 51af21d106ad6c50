#pragma once

#include "core/DisposableGroup.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"

#include <QJsonObject>

#include <array>
#include <memory>

namespace brivane {

class Avatar;

/// The figures of two players who shared tables, a pooled popup: each player's name,
/// picture and games played, the shared games of late, and the first player's profit rate
/// in those and in all shared games.
class PartnerData : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("PartnerData");

    explicit PartnerData(QObject* owner);
    ~PartnerData() override;

    static ui::PoolTemplate Template();
    /// Takes the popup from its pool, shows it and fills it with the "/check-partner" answer.
    static PartnerData* Open(const QJsonObject& data);

    DOPopup& Popup() { return *popup_; }

    void Init(const QJsonObject& data);

    /// A ratio as a percentage with at most two decimals, the last one rounded half to even.
    static QString Percent(float ratio);

    /// One player's slot: name, count and picture.
    struct Slot {
        ui::View root;
        ui::Text name, count;
        std::unique_ptr<Avatar> avatar;
    };
    std::array<Slot, 2> Partners;
    ui::Text Text_RecentRoomCount, Text_RecentRoomProfit, Text_TotalRoomProfit;

private:
    std::unique_ptr<DOPopup> popup_;
    DisposableGroup taps_;
};

} // namespace brivane
