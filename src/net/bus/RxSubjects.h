#pragma once

#include "core/Shared.h"
#include "core/Subject.h"
#include "net/bus/BlindRise.h"
#include "net/bus/EarlyCashOut.h"
#include "net/bus/GainChip.h"
#include "net/bus/InsuranceRecords.h"
#include "net/bus/MatchResult.h"
#include "net/bus/OwnerSettingChanges.h"
#include "net/bus/RxData.h"

#include <QHash>
#include <QString>

namespace brivane {

/// The event bus: one subject per push event name, plus the local subjects through which
/// views and the host bridge talk to each other. Subjects keep nothing and never complete.
/// A push subject carries the raw `RxData`, or, for a typed event, the record the dispatcher
/// decodes its "args" into (`TypedEvents`).
/// One instance per program (`RxSubjects::Shared()`); tests install a fresh one.
class RxSubjects : public SharedInstance<RxSubjects> {
public:
    RxSubjects();
    RxSubjects(const RxSubjects&) = delete;
    RxSubjects& operator=(const RxSubjects&) = delete;

    // Push subjects (RxData).
    Subject<RxData> TakeSeat, TakeCoin, UnSeat, Ready, TakeMore, GameStart, SeeCard, Look, Deal, MoveTurn, Fold, Check,
        Raise, Call, AllIn, Bye, GameOver, Pausing, Paused, Started, GameEnd, Audit, UnAuditCD, Pass, UnPass, Ending,
        Emoticon, StandUp, KickOut, ShowCard, Insurance, ToInsurance, Moretime, SomeOneSeeCard, Expression, GamerState,
        NoTalking, ShowInsurance, RsyncInsurance, Award27, MatchRank, MatchLook, ToAddOn, ToRebuy, MTTMatch,
        CurrentRank, HalfBreak;

    // Typed push subjects.
    Subject<BlindRise> RaiseBlind;       ///< "raise_blind"
    Subject<OwnerSettingChanges> Modify; ///< "modify"
    Subject<EarlyCashOut> OffScore;      ///< "offscore"
    Subject<MatchResult> MatchResults;   ///< "match_rank" (also raw, for the room state)

    // The insurance pushes, read once into their records by the dispatcher; an offer that
    // cannot be played is not published.
    Subject<InsuranceOffer> InsuranceOffers;   ///< "to_insurance" (ForBuyer) and "show_insurance"
    Subject<InsuranceSync> InsuranceSyncs;     ///< "rsync_insurance"
    Subject<InsuranceNotice> InsuranceNotices; ///< "insurance"

    // Local subjects.
    Subject<int> ChangeVectorsByIndex;        ///< rotate seats so this seat is at the bottom
    Subject<int> ChangeVectorsByIndexAnimate; ///< the same, animated
    Subject<QString> SendChat;                ///< JSON text {"uid", "name", "text"}
    Subject<QString> ShowAudio;               ///< JSON text {"uid", "name"}
    Subject<QString> HideAudio;               ///< JSON text {"uid"}
    Subject<bool> Seating;                    ///< own seat set up (true) / returned (false)
    Subject<bool> Connecting;                 ///< connecting overlay on / off
    Subject<::brivane::GainChip> GainChip;    ///< winnings flying to a seat
    Subject<int> MTTChangeTabIndex;           ///< tournament ranking tab
    Subject<bool> GameReset;                  ///< the table is reset (always true)
    Subject<bool> GamePause;                  ///< app paused (true) / resumed (false)
    Subject<QString> MatchTableEntered;       ///< a tournament table's entry snapshot (its room id)

    /// The raw subject a push event name is published on, or nullptr for a name that has
    /// none ("all_in" maps to Raise; AllIn is never published by the dispatcher; an event
    /// read only into a record, as "raise_blind", has no raw subject).
    Subject<RxData>* ForEvent(const QString& e);

private:
    QHash<QString, Subject<RxData>*> byEvent_;
};

} // namespace brivane
