#pragma once

#include "net/bus/InsuranceRecords.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace brivane {

/// Reads the insurance pushes into their records. An offer that cannot be played (unknown
/// cards, no outs, a payout range upside down, a negative time, no buyer) is no offer: the
/// reason is logged and nothing is returned.
class InsurancePushes {
public:
    static std::optional<InsuranceOffer> Offer(const QJsonObject& args, bool forBuyer);
    static InsuranceSync Sync(const QJsonObject& args);
    static InsuranceNotice Notice(const QJsonObject& args);
};

} // namespace brivane
