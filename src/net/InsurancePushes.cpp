/*
 * Turns the JSON arguments of the insurance events into plain records. An offer is filled in
 * completely first and then judged as a whole by one check, which gives the reason for a refusal
 * as text; an empty reason means the offer stands. The sync and notice readers have no failure
 * path and return a record for whatever they are given. Nothing is kept between calls, so the
 * readers can run in any order.
 */
#include "net/InsurancePushes.h"

#include "cards/CardCodes.h"
#include "core/CShapeExtensions.h"
#include "core/Log.h"

#include <QSet>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

// Only this value makes an offer compulsory; a "must_buy" of 1 leaves MustBuy false.
constexpr int kMustBuy = 2;
constexpr int kFlopState = 4;

// Keeps an absent key apart from a key sent with an empty list: the first gives nullopt, the
// second an empty list.
std::optional<QList<int>> OptionalIL(const QJsonObject& o, QStringView key) {
    if (!o.contains(key))
        return std::nullopt;
    return IL(o, key);
}

// Why the offer cannot be played, or empty when it can.
QString Fault(const InsuranceOffer& offer, const QJsonObject& args) {
    if (offer.Uid.isEmpty())
        return QStringLiteral("no buyer");
    if (offer.TotalCount() == 0)
        return QStringLiteral("no outs");
    // One set spans both lists, so a card named once in the lose outs and once in the tie outs is
    // refused just like one repeated within a list.
    QSet<int> seen;
    for (const QList<int>* outs : {&offer.LoseOuts, &offer.TieOuts})
        for (int card : *outs) {
            if (!CardCodes::IsFaceCode(card))
                return QStringLiteral("unknown card %1").arg(card);
            if (seen.contains(card))
                return QStringLiteral("card %1 offered twice").arg(card);
            seen.insert(card);
        }
    // A scope of [100, 50] is refused and [50, 50] passes. Fewer than two values is no fault here,
    // since such an offer can still be shown.
    if (offer.Scope.size() >= 2 && offer.Scope[0] > offer.Scope[1])
        return QStringLiteral("scope %1 above %2").arg(offer.Scope[0]).arg(offer.Scope[1]);
    // Tested on the raw number, so -0.5 is refused whatever the integer conversion makes of it. A
    // missing time reads as 0 and passes.
    if (args.value(QLatin1String("time")).toDouble() < 0)
        return QStringLiteral("negative time");
    return {};
}

} // namespace

std::optional<InsuranceOffer> InsurancePushes::Offer(const QJsonObject& args, bool forBuyer) {
    InsuranceOffer offer;
    offer.ForBuyer = forBuyer;
    offer.LoseOuts = IL(args, u"lose_outs");
    offer.TieOuts = IL(args, u"tie_outs");
    offer.Pot = Int(args, u"pot");
    offer.Cost = Int(args, u"cost");
    offer.Scope = IL(args, u"scope");
    offer.MustBuy = Int(args, u"must_buy") == kMustBuy;
    offer.AtFlop = Int(args, u"room_state") == kFlopState;
    for (const QJsonObject& entry : DL(args, u"outs_count"))
        offer.OutsCount.append({String(entry, u"uid"), Int(entry, u"ct"), Int(entry, u"win_rate")});
    // Left unset when the key is absent, so a chance of 0 percent stays distinct from one that was
    // not sent.
    if (args.contains(QLatin1String("win_rate")))
        offer.WinRate = Int(args, u"win_rate");
    offer.Time = Int(args, u"time");
    offer.Uid = String(args, u"uid");
    offer.MaxFiveRank = Int(args, u"maxFiveRank");
    const QString fault = Fault(offer, args);
    if (!fault.isEmpty()) {
        _::Log(QStringLiteral("Brivane: insurance offer dropped: %1").arg(fault));
        return std::nullopt;
    }
    return offer;
}

InsuranceSync InsurancePushes::Sync(const QJsonObject& args) {
    InsuranceSync sync;
    sync.SelectedOuts = OptionalIL(args, u"selectedOuts");
    sync.IsOff = OptionalIL(args, u"isoff");
    sync.CASlidernum = Int(args, u"CASlidernum");
    sync.CloseFlag = Int(args, u"closeflag") == 1;
    sync.SelectedChange = Int(args, u"selectedChange") == 1;
    return sync;
}

InsuranceNotice InsurancePushes::Notice(const QJsonObject& args) {
    InsuranceNotice notice;
    notice.Type = Int(args, u"type");
    notice.Uid = String(args, u"uid");
    notice.ToUid = String(args, u"touid");
    notice.Ct = Int(args, u"ct");
    notice.Pot = Int(args, u"pot");
    notice.Amount = Int(args, u"amount");
    notice.Pay = Int(args, u"pay");
    if (args.contains(QLatin1String("time")))
        notice.Time = Int(args, u"time");
    return notice;
}

} // namespace brivane
