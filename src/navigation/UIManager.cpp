/*
 * Leads the table's buttons, swipes and several server messages to the pages installed in
 * TablePlugins, or to the host and the server. Buttons and swipes share the same opening methods,
 * which look a page up when called and do nothing if it is absent. RefreshButtons keeps the page
 * buttons in step with what is installed and runs again when the game type changes. Start adds the
 * audit notice, whose popup is tracked in auditMsg_ so that a single one is open at a time.
 */
#include "navigation/UIManager.h"

#include "betting/Supplement.h"
#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/ItemSignal.h"
#include "ui/toolkit/Templates.h"

#include <QFile>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {
const QString kBundleRoot = QStringLiteral(":/brivane/bundle/");
const QUrl kSwipeArea(QStringLiteral("qrc:/brivane/navigation/SwipeArea.qml"));
} // namespace

UIManager::UIManager() {
    RxSubjects& rx = RxSubjects::Shared();
    subscriptions_ += rx.TakeCoin.Subscribe([this](const RxData&) { OnTakeCoin(); });
    subscriptions_ += rx.Bye.Subscribe([this](const RxData& e) { OnBye(Int(e.Data, u"type")); });
    // The score button depends on the game type, since a multi-table tournament uses a different
    // page, so its visibility is worked out anew on a change.
    subscriptions_ += GameData::Shared().Type.SubscribeChanges([this](GameType) { RefreshButtons(); });
}

UIManager::~UIManager() {
    // The handlers capture this, so they are dropped before the members they use are destroyed.
    subscriptions_.Clear();
    buttonTaps_.Clear();
    swipeArea_.Destroy();
}

void UIManager::Start() {
    // A second subscription to ShowAudit would answer each change twice.
    if (started_)
        return;
    started_ = true;
    subscriptions_ += GameData::Shared().ShowAudit.Subscribe([this](bool show) { OnShowAudit(show); });
}

void UIManager::BindButtons(const Buttons& buttons) {
    // The old taps go first; otherwise binding the same buttons again would open a page twice on
    // one tap.
    buttonTaps_.Clear();
    buttons_ = buttons;
    // A button left out is one the table wires itself: nothing to bind, nothing to log.
    const auto bind = [this](const ui::Button& button, void (UIManager::*open)()) {
        if (button.Item())
            buttonTaps_ += button.OnClick([this, open] { (this->*open)(); });
    };
    bind(buttons_.Menu, &UIManager::ShowMenu);
    bind(buttons_.Recalls, &UIManager::OnShowRecalls);
    bind(buttons_.Score, &UIManager::ScorePage);
    bind(buttons_.HoldCards, &UIManager::OnClickHoldCardPage);
    bind(buttons_.Expression, &UIManager::OnClickExpressionPage);
    bind(buttons_.Chat, &UIManager::OnClickChat);
    bind(buttons_.ShowInsurance, &UIManager::OnClickShowInsurance);
    RefreshButtons();
}

// Chat and ShowInsurance are left as they are, because they do not depend on an installed page.
void UIManager::RefreshButtons() {
    const TablePlugins& pages = TablePlugins::Installed();
    buttons_.Menu.SetActive(bool(pages.RoomMenu));
    buttons_.Recalls.SetActive(bool(pages.Replay));
    buttons_.Score.SetActive(bool(ScoreOf(pages)));
    buttons_.HoldCards.SetActive(bool(pages.HandList));
    buttons_.Expression.SetActive(bool(pages.ExpressionPage));
}

// Used both for showing the button and for opening the page, so the two cannot disagree. The
// result refers into the given plugins and is valid only as long as they are.
const TablePlugins::Page& UIManager::ScoreOf(const TablePlugins& plugins) {
    return GameData::Shared().Type.Value() == GameType::MTT ? plugins.MatchRanking : plugins.Scoreboard;
}

void UIManager::ShowMenu() {
    if (const auto& page = TablePlugins::Installed().RoomMenu)
        TablePlugins::OpenPage(page, "RoomMenu");
}

void UIManager::OnShowRecalls() {
    if (const auto& page = TablePlugins::Installed().Replay)
        page();
}

void UIManager::ScorePage() {
    if (const auto& page = ScoreOf(TablePlugins::Installed()))
        TablePlugins::OpenPage(page, "Scoreboard");
}

void UIManager::OnClickHoldCardPage() {
    if (const auto& page = TablePlugins::Installed().HandList)
        page();
}

void UIManager::OnClickExpressionPage() {
    if (const auto& page = TablePlugins::Installed().ExpressionPage)
        TablePlugins::OpenPage(page, "ExpressionPage");
}

void UIManager::OnClickChat() {
    if (Commander::HasShared())
        Commander::Shared().Chat();
}

void UIManager::OnClickShowInsurance() {
    if (Connect::HasShared())
        Connect::Shared().Emit(QJsonObject{{"f", "showinsurance"}});
}

void UIManager::OnSwipe(const Swipe& swipe) {
    // Short drags are ignored, and so are swipes while a modal dialog is open, which would
    // otherwise open a page behind or over it.
    if (swipe.Length < MinSwipe || ModalHelper::ModalCount() > 0)
        return;
    switch (swipe.Dir) {
    case Swipe::Direction::Left:
        OnShowRecalls();
        break;
    case Swipe::Direction::Right:
        ScorePage();
        break;
    case Swipe::Direction::Up:
        // A user without a seat has MySeat -1 and gets no expression page.
        if (GameData::Shared().MySeat() != -1)
            OnClickExpressionPage();
        break;
    default:
        break;
    }
}

void UIManager::AttachSwipes(const View& area) {
    // A catcher from an earlier call is removed, so that one swipe is not caught by two areas.
    swipeArea_.Destroy();
    QStringList errors;
    QQuickItem* item = Templates::Shared().Create(kSwipeArea, area.Item(), area.Item(), &errors);
    if (!item) {
        _::Log(QStringLiteral("Brivane: no swipes on the table: %1").arg(errors.join(QLatin1String("; "))));
        return;
    }
    swipeArea_ = View(item);
    swipeArea_.FillParent();
    // As the first sibling the catcher lies beneath the other items of the area, which leaves
    // their touches to them.
    swipeArea_.SetAsFirstSibling();
    // The catcher reports item coordinates (y down); swipes are measured with y up.
    QPointer<QQuickItem> catcher = item;
    subscriptions_ += ConnectSignal(item, "swiped()", [this, catcher] {
        if (!catcher)
            return;
        // Negating y turns the axis round: a finger moving from (100, 300) to (100, 200) becomes
        // -300 to -200, a rise of 100, and so Up.
        const QPointF from = catcher->property("startPoint").toPointF();
        const QPointF to = catcher->property("endPoint").toPointF();
        OnSwipe(Swipe::Between({from.x(), -from.y()}, {to.x(), -to.y()}));
    });
}

void UIManager::OnTakeCoin() {
    const GameData& data = GameData::Shared();
    // Handed to either dialog as its close handler, so that a user who closes it with no chips
    // gives up the seat.
    const auto onClose = [] { UnseatIfBroke(); };
    if (data.IsMatch()) {
        const auto& entry = TablePlugins::Installed().MatchEntry;
        if (!entry) {
            _::Log(QStringLiteral("Brivane: the server asks for an entry, but this table has no entry dialog"));
            return;
        }
        TablePlugins::OpenPage(entry, "MatchEntry", onClose);
    } else if (Supplement* panel = Supplement::Spawn()) {
        panel->Popup().Show(onClose, true, true, true);
    }
}

void UIManager::UnseatIfBroke() {
    const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
    // Nothing is sent for a user who has no seat or still has chips.
    if (me->Index == -1 || me->Bankroll.Value() > 0 || !Connect::HasShared())
        return;
    Connect::Shared().Emit(QJsonObject{{"f", "unseat"}}, Connect::AnswerHandler{}, Connect::ErrorHandler{},
                           Connect::kTimeoutSeconds);
}

// Types other than these two show no message.
void UIManager::OnBye(int type) {
    if (type == ByeKicked)
        PokerUI::DisAlert(QStringLiteral("您已被房主踢出牌局"));
    else if (type == ByeConflict)
        PokerUI::ConflictAlert();
}

void UIManager::OnShowAudit(bool show) {
    if (!show) {
        // The pointer is cleared before Close, so a release handler run by the closing finds
        // nothing left to forget.
        if (DOPopup* notice = std::exchange(auditMsg_, nullptr))
            notice->Close();
        return;
    }
    const auto& audit = TablePlugins::Installed().AuditNotice;
    // A repeated request leaves the open notice in place, and a table without this plugin shows
    // none.
    if (auditMsg_ || !audit)
        return;
    DOPopup* notice = audit([] {
        if (Commander::HasShared())
            Commander::Shared().Audit();
    });
    if (!notice)
        return;
    auditMsg_ = notice;
    // The notice may be released after this object is gone, so the handler asks the life token
    // before it touches a member. The comparison keeps the release of an old notice from clearing
    // the pointer to a newer one.
    const LifeToken::Watch alive = life_.Observe();
    notice->OnReleased = [this, alive, notice] {
        if (!alive.expired() && auditMsg_ == notice)
            auditMsg_ = nullptr;
    };
    // Shown last, when the release handler is already in place.
    notice->Show({}, false, false, false);
}

QUrl UIManager::GetFromAssetsBundle(const QString& name) {
    const QString path = kBundleRoot + name + QStringLiteral(".qml");
    // An unknown name is logged and gives an empty URL, which callers have to expect.
    if (!QFile::exists(path)) {
        _::Log(QStringLiteral("Brivane: the view bundle has no template %1").arg(name));
        return {};
    }
    // QFile takes the resource path with a leading colon, while a URL needs the scheme: "qrc"
    // before ":/brivane/bundle/X.qml" gives "qrc:/brivane/bundle/X.qml".
    return QUrl(QStringLiteral("qrc") + path);
}

} // namespace brivane
