#include "net/bus/RxSubjects.h"

#include <optional>
#include <type_traits>

namespace brivane {

RxSubjects::RxSubjects() {
    byEvent_ = {
        {QStringLiteral("takeseat"), &TakeSeat},
        {QStringLiteral("takecoin"), &TakeCoin},
        {QStringLiteral("unseat"), &UnSeat},
        {QStringLiteral("ready"), &Ready},
        {QStringLiteral("takemore"), &TakeMore},
        {QStringLiteral("gamestart"), &GameStart},
        {QStringLiteral("seecard"), &SeeCard},
        {QStringLiteral("look"), &Look},
        {QStringLiteral("deal"), &Deal},
        {QStringLiteral("moveturn"), &MoveTurn},
        {QStringLiteral("fold"), &Fold},
        {QStringLiteral("check"), &Check},
        {QStringLiteral("raise"), &Raise},
        {QStringLiteral("call"), &Call},
        {QStringLiteral("all_in"), &Raise},
        {QStringLiteral("bye"), &Bye},
        {QStringLiteral("gameover"), &GameOver},
        {QStringLiteral("pausing"), &Pausing},
        {QStringLiteral("paused"), &Paused},
        {QStringLiteral("start"), &Started},
        {QStringLiteral("game_end"), &GameEnd},
        {QStringLiteral("un_audit"), &Audit},
        {QStringLiteral("unaudit_countdown"), &UnAuditCD},
        {QStringLiteral("pass"), &Pass},
        {QStringLiteral("un_pass"), &UnPass},
        {QStringLiteral("ending"), &Ending},
        {QStringLiteral("emoticon"), &Emoticon},
        {QStringLiteral("standup"), &StandUp},
        {QStringLiteral("kickout"), &KickOut},
        {QStringLiteral("showcard"), &ShowCard},
        {QStringLiteral("insurance"), &Insurance},
        {QStringLiteral("to_insurance"), &ToInsurance},
        {QStringLiteral("moretime"), &Moretime},
        {QStringLiteral("someone_seecard"), &SomeOneSeeCard},
        {QStringLiteral("expression"), &Expression},
        {QStringLiteral("gamer_state"), &GamerState},
        {QStringLiteral("notalking"), &NoTalking},
        {QStringLiteral("show_insurance"), &ShowInsurance},
        {QStringLiteral("rsync_insurance"), &RsyncInsurance},
        {QStringLiteral("award_27"), &Award27},
        {QStringLiteral("offscore"), &OffScore},
        {QStringLiteral("match_rank"), &MatchRank},
        {QStringLiteral("match_look"), &MatchLook},
        {QStringLiteral("to_addon"), &ToAddOn},
        {QStringLiteral("to_rebuy"), &ToRebuy},
        {QStringLiteral("mtt_match"), &MTTMatch},
        {QStringLiteral("current_rank"), &CurrentRank},
        {QStringLiteral("half_break"), &HalfBreak},
    };
    AddTyped(QStringLiteral("raise_blind"), RaiseBlind);
    AddTyped(QStringLiteral("modify"), Modify);
}

namespace {

// Decoders return the record, or nothing for input they refuse.
template <typename T> std::optional<T> Decode(const QJsonObject& args) {
    if constexpr (std::is_same_v<decltype(T::FromArgs(args)), std::optional<T>>)
        return T::FromArgs(args);
    else
        return std::optional<T>(T::FromArgs(args));
}

} // namespace

template <typename T> void RxSubjects::AddTyped(const QString& e, Subject<T>& subject) {
    typed_.insert(e, [&subject](const QJsonObject& args) {
        if (const std::optional<T> record = Decode<T>(args))
            subject.OnNext(*record);
    });
}

Subject<RxData>* RxSubjects::ForEvent(const QString& e) {
    return byEvent_.value(e, nullptr);
}

bool RxSubjects::Publish(const RxData& data) {
    if (Subject<RxData>* subject = ForEvent(data.E)) {
        subject->OnNext(data);
        return true;
    }
    const auto typed = typed_.constFind(data.E);
    if (typed == typed_.constEnd())
        return false;
    (*typed)(data.Data);
    return true;
}

} // namespace brivane
