#pragma once

#include "core/Shared.h"
#include "net/bus/InsuranceRecords.h"
#include "net/bus/MatchResult.h"
#include "ui/toolkit/View.h"
#include "ui/toolkit/ViewBase.h"

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace brivane {

class DOPopup;

/// An emoticon thrown across the table, as the table has worked it out.
struct EmoticonThrow {
    int Pid = 0;               ///< the emoticon's number ("pid")
    QPointF From;              ///< anchored position on the UI layer it starts from
    ui::View Target;           ///< the seat it is thrown at
    bool AimedAtMe = false;    ///< the target is the local user's seat
    bool MayTurn = false;      ///< the emoticon may turn towards its target
    bool TargetOnLeft = false; ///< the target seat is on the left side of the table
};

/// A speech bubble made by the social views: it shows a chat line and fades away once the
/// line has been read.
class ChatBubbleView : public ui::ViewBase {
public:
    /// Shows `text` in place of whatever the bubble was showing.
    virtual void ShowMessage(const QString& text) = 0;
    /// Places the bubble over a seat: the local user's stands higher without a pointer;
    /// `textShift` moves the text sideways, towards the middle of the table.
    virtual void ChangePos(bool mine, double textShift) = 0;
};

/// Everything the subsystems built beside the table give it: the views its events open, the
/// pages its buttons and swipes open, the chat bubble of a seat and the profile behind an
/// avatar. It is the one way a subsystem plugs into the table: the program fills one at
/// start-up, before the table scene is made, and installs it like the other shared instances
/// (`TablePlugins::Scope`); a test fills its own for its scope.
///
/// The table has already decided everything that is its own (whether and where the view
/// shows, the texts). An entry left empty means the subsystem is not in this build: the
/// buttons and swipes to it are hidden or do nothing, and an event that would open it is
/// logged and dropped.
class TablePlugins : public SharedInstance<TablePlugins> {
public:
    /// A page shown as a modal pop-up: returns the page's popup, not yet shown.
    using Page = std::function<DOPopup*()>;

    // Views opened by the table's events.
    /// All-in insurance (`Insurance.Init` with the offer; the buyer's for "to_insurance").
    std::function<void(const InsuranceOffer& offer)> OpenInsurance;
    /// Tournament rebuy (`addOn` false) or add-on pop-up (`RebuyOrAddon`); `relive` when the
    /// server offers it after the user lost every chip.
    std::function<void(bool addOn, bool relive)> OpenRebuyOrAddon;
    /// The tournament result pop-up (`MatchWinner.Init` with the "match_rank" result).
    std::function<void(const MatchResult& result)> ShowMatchWinner;
    /// A thrown emoticon (`Emoticon.Init`).
    std::function<void(const EmoticonThrow& emoticon)> ThrowEmoticon;
    /// Plays the face expression `name` at `place`; `onDone` runs when it has finished. The
    /// returned function takes the expression away early (when the same player sends another).
    std::function<std::function<void()>(const QString& name, const ui::View& place, std::function<void()> onDone)>
        PlayExpression;
    /// The 2-7 award animation ("Win27Emo").
    std::function<void()> ShowAward27;
    /// The early cash-out result (`OffScore.Show` with avatar, takecoin, bankroll − takecoin).
    std::function<void(const QString& avatar, int takeCoin, int rest)> ShowOffScore;

    // Views of the scene, made with it and kept as long as it lives; each makes its template
    // the first time it shows.
    /// The insurance notice (`InsureToast`), hidden until an "insurance" push shows it.
    std::function<std::unique_ptr<ui::ViewBase>(const ui::View& scene)> InsureToast;
    /// The countdown of the local user's buy-in or entry waiting for the owner (`WaitForAudit`),
    /// hidden until the countdown starts.
    std::function<std::unique_ptr<ui::ViewBase>(const ui::View& scene)> WaitForAudit;

    // Views of a seat.
    /// A chat bubble (`SpkTextGo`) under `place`, hidden until it is given a line: the table
    /// has one for its chat line, and every seat one over its avatar.
    std::function<std::unique_ptr<ChatBubbleView>(const ui::View& place)> ChatBubble;
    /// The profile of the player `uid`, from a tap on an avatar.
    std::function<void(const QString& uid)> OpenProfile;
    /// The room owner's options for the player `uid` (`GamerOption`: entry, seat and talk
    /// limits, stand up, send out), from the profile's owner button; its back button returns
    /// to `OpenProfile`.
    std::function<void(const QString& uid)> OpenGamerOption;
    /// The partner data of the player `uid` (`PartnerList`), from the profile's partner button.
    std::function<void(const QString& uid)> OpenPartnerList;

    // Pages the table's buttons and swipes open. A button shows only while its page is
    // plugged in (and its own rule lets it show).
    /// The hand replay (left swipe, `Recalls`); shows itself.
    std::function<void()> Replay;
    /// The list of hands kept (`HoldCards`); shows itself.
    std::function<void()> HandList;
    /// The cash and sit-and-go scoreboard (right swipe, `Score`).
    Page Scoreboard;
    /// The multi-table tournament ranking, in place of the scoreboard there.
    Page MatchRanking;
    /// The room menu (`Menu`).
    Page RoomMenu;
    /// The settings page (`Option`), from the room menu's settings entry.
    Page Settings;
    /// The expression page (up swipe and the table's `ExpressionButton`, seated only).
    Page ExpressionPage;
    /// The tournament entry dialog (the cash buy-in dialog is built in).
    Page MatchEntry;
    /// The audit notice; pressing it runs `onTap`.
    std::function<DOPopup*(std::function<void()> onTap)> AuditNotice;
    /// The tournament information page ("MTTMsg" in a multi-table tournament, "SNGMsgPage" in
    /// a sit-and-go), from the rank button `SNGBtn` and the match button `SNGMsgButton`; both
    /// show only in a tournament room.
    std::function<void()> OpenMatchInfo;
    /// The room information card ("RoomMessage", with the owner's buttons for the owner), from
    /// `OwnerButton`; it shows in a cash room.
    std::function<void()> OpenRoomInfo;
    /// A voice message to the table, from `TalkButton`; it shows while the local user is
    /// seated and allowed to talk.
    std::function<void()> StartTalk;

    /// The installed plug-ins; a table with none installed has every entry empty.
    static const TablePlugins& Installed();
    /// Logs that the plug-in `name` is not there.
    static void Missing(const char* name);
    /// Calls the installed `entry` with `args`, or logs that the plug-in `name` is missing.
    ///   TablePlugins::Call(&TablePlugins::OpenInsurance, "OpenInsurance", offer);
    template <class Entry, class... Args>
    static void Call(Entry TablePlugins::*entry, const char* name, Args&&... args) {
        if (const Entry& plugin = Installed().*entry)
            plugin(std::forward<Args>(args)...);
        else
            Missing(name);
    }
    /// Takes the page's popup and shows it as a modal singleton (a tap on the shade closes
    /// it and runs `onClickModal`), or logs that the page is missing.
    static void OpenPage(const Page& page, const char* name, std::function<void()> onClickModal = {});
};

} // namespace brivane
