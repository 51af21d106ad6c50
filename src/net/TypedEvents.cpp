/*
 * Maps event names to decoders that turn the arguments into a record and publish it on the bus.
 * Readers that can refuse their input return an optional, and an empty one publishes nothing; the
 * others always publish. Looking up the name and judging the input are separate, so the result of
 * Publish speaks only of the name.
 */
#include "net/TypedEvents.h"

#include "net/InsurancePushes.h"
#include "net/bus/RxSubjects.h"

#include <QHash>

#include <functional>
#include <optional>

namespace brivane {

namespace {

using Decoder = std::function<void(const json::Value& args, RxSubjects& bus)>;

template <typename T> void PublishIfRead(Subject<T>& subject, const std::optional<T>& record) {
    if (record)
        subject.OnNext(*record);
}

const QHash<QString, Decoder>& Decoders() {
    // Built on the first call and kept for the program's life, so the iterators taken from it in
    // Publish stay valid.
    static const QHash<QString, Decoder> decoders{
        {QStringLiteral("raise_blind"),
         [](const json::Value& args, RxSubjects& bus) { PublishIfRead(bus.RaiseBlind, BlindRise::FromArgs(args)); }},
        {QStringLiteral("match_rank"),
         [](const json::Value& args, RxSubjects& bus) {
             PublishIfRead(bus.MatchResults, MatchResult::FromArgs(args));
         }},
        {QStringLiteral("modify"),
         [](const json::Value& args, RxSubjects& bus) { bus.Modify.OnNext(OwnerSettingChanges::FromArgs(args)); }},
        {QStringLiteral("offscore"),
         [](const json::Value& args, RxSubjects& bus) { PublishIfRead(bus.OffScore, EarlyCashOut::FromArgs(args)); }},
        {QStringLiteral("to_insurance"),
         [](const json::Value& args, RxSubjects& bus) {
             // Both offer events go to the same subject; the flag, stored as ForBuyer, is what
             // tells subscribers the buyer's offer from the watchers'.
             PublishIfRead(bus.InsuranceOffers, InsurancePushes::Offer(args, true));
         }},
        {QStringLiteral("show_insurance"),
         [](const json::Value& args, RxSubjects& bus) {
             PublishIfRead(bus.InsuranceOffers, InsurancePushes::Offer(args, false));
         }},
        {QStringLiteral("rsync_insurance"),
         [](const json::Value& args, RxSubjects& bus) { bus.InsuranceSyncs.OnNext(InsurancePushes::Sync(args)); }},
        {QStringLiteral("insurance"),
         [](const json::Value& args, RxSubjects& bus) { bus.InsuranceNotices.OnNext(InsurancePushes::Notice(args)); }},
    };
    return decoders;
}

} // namespace

bool TypedEvents::Publish(const QString& e, const json::Value& args) {
    const auto decoder = Decoders().constFind(e);
    if (decoder == Decoders().constEnd())
        return false;
    (*decoder)(args, RxSubjects::Shared());
    // Also true when the decoder refused the input: the event is known, though no record went out.
    return true;
}

} // namespace brivane
