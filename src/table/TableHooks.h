#pragma once

#include "ui/toolkit/View.h"

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <functional>

namespace brivane {

class Seat;

/// An emoticon thrown across the table, as the table has worked it out.
struct EmoticonThrow {
    int Pid = 0;            ///< the emoticon's number ("pid")
    QPointF From;           ///< anchored position on the UI layer it starts from
    Seat* Target = nullptr; ///< the seat view it is thrown at
    bool AimedAtMe = false; ///< the target is the local user's seat
    bool MayTurn = false;   ///< the emoticon may turn towards its target
};

/// The views the table opens that belong to later parts of the program: each is a hook the
/// part that builds the view fills in at start-up (`TableHooks::Shared()` is process-wide).
/// The table has already decided everything that is its own (whether and where the view
/// shows, the texts); a hook left empty is logged each time it would have run and nothing is
/// shown.
struct TableHooks {
    /// All-in insurance (`Insurance.Init` with the event; `canBuy` for "to_insurance").
    std::function<void(const QJsonObject& event, bool canBuy)> OpenInsurance;
    /// Tournament rebuy (`addOn` false) or add-on pop-up (`RebuyOrAddon`).
    std::function<void(bool addOn)> OpenRebuyOrAddon;
    /// The tournament result pop-up (`MatchWinner.Init` with the "match_rank" event).
    std::function<void(const QJsonObject& event)> ShowMatchWinner;
    /// A thrown emoticon (`Emoticon.Init`).
    std::function<void(const EmoticonThrow& emoticon)> ThrowEmoticon;
    /// Plays the face expression `name` at `place`; `onDone` runs when it has finished. The
    /// returned function takes the expression away early (when the same player sends another).
    std::function<std::function<void()>(const QString& name, const ui::View& place, std::function<void()> onDone)>
        PlayExpression;
    /// The table's chat line (`SpkTextGo.ShowMessage`).
    std::function<void(const QString& text)> ShowChatLine;
    /// The 2-7 award animation ("Win27Emo").
    std::function<void()> ShowAward27;
    /// The early cash-out result (`OffScore.Show` with avatar, takecoin, bankroll − takecoin).
    std::function<void(const QString& avatar, int takeCoin, int rest)> ShowOffScore;

    // The table's buttons that open pages of later parts. A button shows only while its hook
    // is set (and its own rule lets it show); a tap runs the hook.
    /// The tournament information page ("MTTMsg" in a multi-table tournament, "SNGMsgPage" in
    /// a sit-and-go), from the rank button `SNGBtn` and the match button `SNGMsgButton`; both
    /// show only in a tournament room.
    std::function<void()> OpenMatchInfo;
    /// The owner's settings panel ("OwnerPanel"), from `OwnerButton`; it shows in a cash room
    /// to the room's owner only.
    std::function<void()> OpenOwnerSettings;
    /// The expression page, from `ExpressionButton`; it shows while the local user is seated
    /// (the local user's expressions play on it).
    std::function<void()> OpenExpressionPage;
    /// A voice message to the table, from `TalkButton`; it shows while the local user is
    /// seated and allowed to talk.
    std::function<void()> StartTalk;

    /// The program's hooks.
    static TableHooks& Shared();
    /// Logs that `hook` has no view behind it yet.
    static void Missing(const char* hook);
    /// Runs `hook`, or logs that it is missing.
    static void Run(const std::function<void()>& hook, const char* name);
};

} // namespace brivane
