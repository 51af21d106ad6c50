/*
 * Holds the lookup from a push event's name to the raw subject it is published on. The constructor
 * fills the table once, and ForEvent then only reads it, so a new raw event needs both a member in
 * the class and a row here. Events without a row get a null subject.
 */
#include "net/bus/RxSubjects.h"

namespace brivane {

RxSubjects::RxSubjects() {
    // The values are addresses of this object's own members, so the table holds only while the
    // object stays where it is; a copied table would still point at the first object's subjects,
    // and the class deletes copying. Each name should stand once, because a later duplicate
    // replaces the earlier row.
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
        {QStringLiteral("match_rank"), &MatchRank},
        {QStringLiteral("match_look"), &MatchLook},
        {QStringLiteral("to_addon"), &ToAddOn},
        {QStringLiteral("to_rebuy"), &ToRebuy},
        {QStringLiteral("mtt_match"), &MTTMatch},
        {QStringLiteral("current_rank"), &CurrentRank},
        {QStringLiteral("half_break"), &HalfBreak},
    };
}

Subject<RxData>* RxSubjects::ForEvent(const QString& e) {
    // Names match exactly, including case. value() leaves the table as it is for an unknown name,
    // where operator[] would insert an entry.
    return byEvent_.value(e, nullptr);
}

} // namespace brivane
