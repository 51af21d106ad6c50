#pragma once

#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "navigation/Swipe.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/View.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace brivane {

class DOPopup;

/// The table scene's page manager: the table's buttons and swipes open the secondary pages,
/// the server's request for chips opens the pay-in dialog, the room owner sees the audit
/// notice, and the server's goodbye reasons are shown. One per table scene; its
/// subscriptions end with it.
///
/// Pages built by other subsystems are plugged in through `TablePlugins`; a button whose
/// page is not there is hidden, and a swipe to it does nothing.
class UIManager {
public:
    /// Shortest swipe, in canvas units, that opens a page.
    static constexpr double MinSwipe = 200;
    /// "type" values of the "bye" push.
    static constexpr int ByeConflict = 2;
    static constexpr int ByeKicked = 3;

    /// The table's buttons the manager drives (any may be missing).
    struct Buttons {
        ui::Button Menu, Recalls, Score, HoldCards, Expression, Chat, ShowInsurance;
    };

    /// Subscribes to the pay-in requests and the goodbye reasons.
    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    /// Subscribes to the audit notice's flag (once).
    void Start();
    /// Wires the table's buttons; each is shown only while its page is there. A button left
    /// empty is one the table wires itself.
    void BindButtons(const Buttons& buttons);
    /// Turns swipes on `area` (an item of the table) into `OnSwipe`: a catcher is laid over
    /// the area, below its other children.
    void AttachSwipes(const ui::View& area);

    void ShowMenu();
    void OnShowRecalls();
    /// The tournament ranking in a multi-table tournament room, otherwise the scoreboard.
    void ScorePage();
    void OnClickHoldCardPage();
    void OnClickExpressionPage();
    void OnClickChat();
    void OnClickShowInsurance();
    /// Left opens the replay, right the score page, up (seated only) the expression page;
    /// nothing while a modal popup is open or for a swipe shorter than `MinSwipe`.
    void OnSwipe(const Swipe& swipe);

    /// The view template `name` of the view bundle (templates kept outside the scene, under
    /// qrc:/brivane/bundle/); an empty URL, logged, when the bundle has none.
    static QUrl GetFromAssetsBundle(const QString& name);

    /// The audit notice shown now, or nullptr.
    DOPopup* AuditMsg() const { return auditMsg_; }

private:
    void OnTakeCoin();
    void OnBye(int type);
    void OnShowAudit(bool show);
    void RefreshButtons();
    static const TablePlugins::Page& ScoreOf(const TablePlugins& plugins);
    static void UnseatIfBroke();

    Buttons buttons_;
    DOPopup* auditMsg_ = nullptr;
    bool started_ = false;
    ui::View swipeArea_;
    DisposableGroup subscriptions_;
    DisposableGroup buttonTaps_;
    /// Expires with the manager: popups released later find no manager.
    LifeToken life_;
};

} // namespace brivane
