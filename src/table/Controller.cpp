/*
 * Builds the table scene and connects it to the room's state and the server. The constructor loads
 * the views and their parts, init subscribes to events once, and ReEnter refreshes the same scene
 * for a further entry. Player changes in GameData reach the seats through subsPlayer, while seat
 * positions come from setupSeats and are turned by changePositions. Button taps go out through
 * Connect, whose answers check life_ before touching this object.
 */
#include "table/Controller.h"

#include "core/Format.h"
#include "core/Log.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "state/Player.h"
#include "table/ConnectingCover.h"
#include "table/RoomSettings.h"
#include "table/SNGBtn.h"
#include "table/TableEvents.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "table/TableTexts.h"
#include "table/TableViews.h"
#include "ui/assets/Assets.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/widgets/BackgroundSprite.h"
#include "ui/widgets/ButtonColor.h"
#include "ui/widgets/NoviceBoot.h"

#include <QJsonObject>

namespace brivane {

namespace {
// The number of seat views made once for every table size; setupSeats hides those a smaller table
// does not use.
constexpr int kSeatViews = 9;

// Game type → the glyph of `matchLogo`; a normal cash game has none.
QString IconOf(GameType type) {
    switch (type) {
    case GameType::KingThree:
        return QStringLiteral("king_three");
    case GameType::MTT:
        return QStringLiteral("mtt");
    case GameType::SNG:
        return QStringLiteral("sng");
    case GameType::Omaha:
        return QStringLiteral("omaha");
    case GameType::SixPlus:
        return QStringLiteral("six_plus");
    case GameType::Normal:
        break;
    }
    return {};
}
} // namespace

Controller::Controller(PlayerViewSpawner spawnPlayerView) : spawnPlayerView_(std::move(spawnPlayerView)) {
    // The pool has to exist before templates are registered with it, and both must be ready before
    // a player or a chip stack is spawned.
    ui::ObjectsPool::Init();
    TableViews::RegisterTemplates();
    Views& v = views_;
    Load(TableTemplate::Url(QStringLiteral("Controller.qml")),
         ui::NameTable(QStringLiteral("Controller"))
             .Add(QStringLiteral("GameScene"), v.GameScene)
             .Add(QStringLiteral("TableBg"), v.TableBg)
             .Add(QStringLiteral("startButton"), v.startButton)
             .Add(QStringLiteral("startButton/StartBg"), v.StartBg)
             .AddList(QStringLiteral("PublicCardContainers"), v.PublicCardContainers, 5)
             .AddList(QStringLiteral("gameInfoTexts"), v.gameInfoTexts, 3)
             .AddList(QStringLiteral("cardBorders"), v.cardBorders, 5)
             .Add(QStringLiteral("infoText"), v.infoText)
             .Add(QStringLiteral("BBGo"), v.BBGo)
             .Add(QStringLiteral("BBGo/Value"), v.BBValue)
             .Add(QStringLiteral("TimeLeftGo"), v.TimeLeftGo)
             .Add(QStringLiteral("TimeLeftGo/Value"), v.TimeLeftValue)
             .Add(QStringLiteral("InviteCodeGo"), v.InviteCodeGo)
             .Add(QStringLiteral("Logo"), v.Logo)
             .Add(QStringLiteral("matchLogo"), v.matchLogo)
             .Add(QStringLiteral("MenuButton"), v.MenuButton)
             .Add(QStringLiteral("SNGBtn"), v.SNGBtn)
             .Add(QStringLiteral("SNGBtn/Msg"), v.SNGBtnMsg)
             .Add(QStringLiteral("SNGBtn/Label"), v.SNGBtnLabel)
             .Add(QStringLiteral("SNGBtn/Background"), v.SNGBtnBackground)
             .Add(QStringLiteral("SNGMsgButton"), v.SNGMsgButton)
             .Add(QStringLiteral("OwnerButton"), v.OwnerButton)
             .Add(QStringLiteral("HoldCardsButton"), v.HoldCardsButton)
             .Add(QStringLiteral("ExpressionButton"), v.ExpressionButton)
             .Add(QStringLiteral("ChatButton"), v.ChatButton)
             .Add(QStringLiteral("TalkButton"), v.TalkButton)
             .Add(QStringLiteral("SeeLeftCard"), v.SeeLeftCard)
             .Add(QStringLiteral("SeeCardFee"), v.SeeCardFee)
             .Add(QStringLiteral("SeeCardTable"), v.SeeCardTable)
             .Add(QStringLiteral("PublicCardRow"), v.PublicCardRow)
             .Add(QStringLiteral("BoardNotes"), v.BoardNotes),
         G::UICvs().Item());
    BackgroundSprite::Attach(v.TableBg);
    ButtonColor::Attach(v.StartBg);
    // Taken once, at construction; FoldTarget hands out this stored point and does not measure the
    // logo again.
    LogoVector = v.Logo.ScenePosition();
    v.SeeLeftCard.Hide();
    v.matchLogo.Hide();
    pots_ = std::make_unique<Pots>(Root());
    pots_->Root().SetAnchoredPosition(TableGeometry::PotTarget());
    v.SeeCardTable.SetAnchoredPosition(TableGeometry::PotTarget());
    // A provisional place for the board until setupSeats knows the real number of seats.
    PlaceBoard(0);
    dealer_ = std::make_unique<Dealer>(Root());
    rankButton_ = std::make_unique<SNGBtn>(v.SNGBtnMsg, v.SNGBtnLabel, v.SNGBtnBackground);
    // The plugins are optional: without a factory the member stays null, and ShowChatLine, for
    // one, tests for that before use.
    if (const auto& makeInsureToast = TablePlugins::Installed().InsureToast)
        insureToast_ = makeInsureToast(Root());
    if (const auto& makeWaitForAudit = TablePlugins::Installed().WaitForAudit)
        waitForAudit_ = makeWaitForAudit(Root());
    if (const auto& makeBubble = TablePlugins::Installed().ChatBubble) {
        chatLine_ = makeBubble(Root());
        chatLine_->Root().SetAnchoredPosition(kChatLinePosition);
    }
    publicCards_ = std::make_unique<PublicCardRow>(v.PublicCardContainers);
    ui::Accessibility::Set(v.startButton, QAccessible::Button, QStringLiteral("开始游戏"));
    disposables += v.startButton.OnClick([this] { OnStartClick(); });
    disposables += v.SeeLeftCard.OnClick([this] { OnClickSeeCard(); });
    BindPageButtons();
}

QPointF Controller::FoldTarget() {
    // Without a shared controller the answer is the origin, so callers need no check of their own.
    return HasShared() ? Shared().LogoVector : QPointF();
}

void Controller::BindPageButtons() {
    const Views& v = views_;
    const auto openMatchInfo = [] { TablePlugins::Call(&TablePlugins::OpenMatchInfo, "OpenMatchInfo"); };
    disposables += v.SNGBtn.OnClick(openMatchInfo);
    disposables += v.SNGMsgButton.OnClick(openMatchInfo);
    disposables += v.OwnerButton.OnClick([] { TablePlugins::Call(&TablePlugins::OpenRoomInfo, "OpenRoomInfo"); });
    disposables += v.ExpressionButton.OnClick(
        [] { TablePlugins::OpenPage(TablePlugins::Installed().ExpressionPage, "ExpressionPage"); });
    disposables += v.TalkButton.OnClick([] { TablePlugins::Call(&TablePlugins::StartTalk, "StartTalk"); });
    // Until their pages exist these buttons stay hidden.
    v.SNGBtn.Hide();
    v.SNGMsgButton.Hide();
    v.OwnerButton.Hide();
    v.ExpressionButton.Hide();
    v.TalkButton.Hide();
}

void Controller::PlaceBoard(int seats) {
    const auto board = TableGeometry::Board(seats);
    views_.PublicCardRow.SetAnchoredPosition(board.Cards);
    views_.PublicCardRow.SetScale(board.CardScale);
    views_.BoardNotes.SetAnchoredPosition(board.Notes);
}

void Controller::RefreshPageButtons() {
    const GameData& room = GameData::Shared();
    const TablePlugins& plugins = TablePlugins::Installed();
    // A match shows the two match buttons and another room the owner's button, never both kinds;
    // each also needs its plugin, so a button without a page behind it stays hidden.
    const bool matchInfo = room.IsMatch() && bool(plugins.OpenMatchInfo);
    views_.SNGBtn.SetActive(matchInfo);
    views_.SNGMsgButton.SetActive(matchInfo);
    views_.OwnerButton.SetActive(!room.IsMatch() && bool(plugins.OpenRoomInfo));
}

void Controller::ShowTalkButtons(bool shown) {
    views_.ChatButton.SetActive(shown);
    // Chat needs only permission, while talking also needs an installed StartTalk.
    views_.TalkButton.SetActive(shown && bool(TablePlugins::Installed().StartTalk));
}

Controller::~Controller() {
    // Ended first, so a server answer that arrives later finds its observer expired. The event
    // handlers and room settings, which were given a reference to this controller, go next, before
    // the views they work on.
    life_.End();
    events_.reset();
    roomSettings_.reset();
    disposables.Clear();
    // Pooled views standing in the seats must not outlive them.
    for (const auto& seat : seats_) {
        const ui::View root = seat->Root();
        // Runs backwards because despawning may take the child out of the seat: with three
        // children the order is 2, 1, 0, and no removal shifts an index still to come.
        for (int i = root.ChildCount() - 1; i >= 0; --i)
            if (ui::ObjectsPool::HasShared())
                ui::PoolMan::Despawn(root.Child(i));
    }
}

void Controller::init() {
    // Fills the texts and buttons from the current room before any event can change them.
    gameReload();
    registerEvents();
    setupDealer();
    setOptions();
    if (!GameSetting::Opened()) {
        // Above the dialogs: the action panel and a dialog opened later (a tournament's entry
        // dialog comes unasked) would otherwise draw over the guide and take its taps.
        NoviceBoot::Create(G::MaterialCvs());
        GameSetting::setOpened(true);
    }
    // Must come after registerEvents, which returns at once when this flag is set; earlier, the
    // table would never subscribe.
    isReady_ = true;
    showChatBtn();
}

// A first entry runs the full init. Later ones only refresh texts, buttons and options, because
// the subscriptions are still in place and a second set would handle each event twice.
void Controller::ReEnter() {
    if (!isReady_) {
        init();
        return;
    }
    gameReload();
    setOptions();
}

void Controller::registerEvents() {
    if (isReady_)
        return;
    events_ = std::make_unique<TableEvents>(*this);
    // The table's subscriptions are split in two so that the public cards, the players and the
    // room settings subscribe in between. Moving a line here changes the order in which they join
    // the event streams.
    events_->SubscribeFirst();
    publicCards_->Subscribe();
    subsPlayer();
    roomSettings_ = std::make_unique<RoomSettings>(*this);
    events_->SubscribeRest();
}

void Controller::gameReload() {
    setRoomSetting();
    views_.SeeLeftCard.Hide();
    // Cards still waiting to be turned belong to the state being left and must not appear on the
    // reloaded table.
    publicCards_->ClearQueue();
    RefreshPageButtons();
    setBBText();
    showChatBtn();
}

void Controller::setRoomSetting() {
    const GameData& room = GameData::Shared();
    // For an MTT the two limit lines are left as they are.
    if (room.Type.Value() == GameType::MTT)
        return;
    const auto lines = TableTexts::Limits(room.IPLimit.Value(), room.GPSLimit.Value(), room.NeedInsurance.Value());
    views_.gameInfoTexts[1].SetText(lines.Line1);
    views_.gameInfoTexts[2].SetText(lines.Line2);
}

void Controller::setBBText() {
    const GameData& room = GameData::Shared();
    views_.BBValue.SetText(TableTexts::Blinds(room.BB, room.Straddle.Value(), room.Ante.Value()));
}

// Chooses what an unstarted room shows: an SNG its sign-up notice, a guest the wait for the owner,
// and the owner the start button.
void Controller::setNotStarted() {
    const GameData& room = GameData::Shared();
    if (room.Type.Value() == GameType::SNG) {
        setInfoText(QStringLiteral("比赛报名中"));
    } else if (!room.Owner) {
        setInfoText(QStringLiteral("等待房主开始游戏"));
    } else {
        setStartButton(true);
        HideInfo();
    }
}

void Controller::setInfoText(const QString& text) {
    views_.infoText.SetText(text);
    views_.infoText.Parent().Show();
    // The notice and the start button exclude each other; setNotStarted does the reverse by
    // showing the button and hiding the notice.
    setStartButton(false);
}

void Controller::ShowChatLine(const QString& text) {
    if (chatLine_)
        chatLine_->ShowMessage(text);
    else
        TablePlugins::Missing("ChatBubble");
}

void Controller::ShowConnecting(bool shown) {
    // Made on the first drop of the link: most sessions never need it.
    if (!cover_) {
        // Hiding a cover that was never made needs no work, so the first real use is what creates
        // it.
        if (!shown)
            return;
        cover_ = std::make_unique<ConnectingCover>(G::UICvs());
        views_.LoadingModal = cover_->Root();
    }
    cover_->SetShown(shown);
}

void Controller::HideInfo() {
    views_.infoText.Parent().Hide();
}

bool Controller::InfoShown() const {
    return views_.infoText.Parent().ActiveSelf();
}

void Controller::setStartButton(bool active) {
    views_.startButton.SetActive(active);
    // The card borders give way to the start button and return when it goes.
    for (const ui::Image& border : views_.cardBorders)
        border.SetEnabled(!active);
}

void Controller::OnStartClick() {
    if (!Connect::HasShared())
        return;
    // The button stays until the server answers with err 0, so after a refusal the owner can tap
    // again. The answer may arrive after the table has closed, hence the check of alive before
    // this object is used.
    Connect::Shared().Emit(QJsonObject{{"f", "start"}},
                           Connect::AnswerHandler([this, alive = life_.Observe()](const QJsonObject&, int err) {
                               if (!alive.expired() && err == 0)
                                   setStartButton(false);
                           }),
                           Connect::ErrorHandler{});
}

void Controller::OnClickSeeCard() {
    // Hidden before the request goes out, so a second tap cannot ask for the cards again.
    views_.SeeLeftCard.Hide();
    if (Connect::HasShared())
        Connect::Shared().Emit(QJsonObject{{"f", "seecard"}});
}

void Controller::SeeCardBtnActive() {
    views_.SeeLeftCard.Show();
    views_.SeeCardFee.SetText(_::Coin2Diamond(GameData::Shared().SeeCardFee));
    // Read after the fee text is set, so the spoken name carries the same price as the visible
    // label.
    ui::Accessibility::Set(views_.SeeLeftCard, QAccessible::Button,
                           QStringLiteral("看剩余公共牌，") + views_.SeeCardFee.PlainText() + QStringLiteral("钻石"));
}

void Controller::setText(const ui::View& holder, const QString& text) {
    ui::Text(holder.Find(QStringLiteral("Value")).Item()).SetText(text);
}

void Controller::setOptions() {
    // The settings store "closed" flags while OptionToggle is passed the opposite, so both are
    // negated.
    Commander::Shared().OptionToggle(!GameSetting::talkSoundClose(), 2);
    Commander::Shared().OptionToggle(!GameSetting::chatBubbleClose(), 1);
    GameData::Shared().OpRBtnsTypes.Set(GameSetting::GetAllOpBtnsType());
}

void Controller::showChatBtn() {
    // Only a seated user may chat or talk, so the buttons and the voice control follow the
    // validity of the user's own player.
    const bool seated = GameData::Shared().GetMyPlayer()->IsValid();
    ShowTalkButtons(seated);
    ModalHelper::VoiceToggle(seated);
}

void Controller::TalkLimit(bool limit) {
    ShowTalkButtons(!limit);
    ModalHelper::VoiceToggle(!limit);
    // A chat that is already open would get round the hidden buttons, so a new limit closes it
    // too.
    if (limit)
        Commander::Shared().CloseChat();
}

void Controller::setIconByType(GameType type) {
    const QString icon = IconOf(type);
    if (!icon.isEmpty())
        views_.matchLogo.SetSource(Assets::GlyphUrl(icon));
    views_.matchLogo.Show();
}

void Controller::getRoomEnter() {
    GameData& room = GameData::Shared();
    // Asks for a room only in an MTT whose table has no players left, and only when no earlier
    // request is still waiting for its answer.
    if (requesting_ || room.Type.Value() != GameType::MTT || !room.Players.Empty() || !Connect::HasShared())
        return;
    requesting_ = true;
    // Shared by the answer and the error path, so a failed request also clears requesting_ and the
    // next call can try again.
    const auto done = [this, alive = life_.Observe()] {
        if (!alive.expired())
            requesting_ = false;
    };
    Connect::Shared().Emit(QJsonObject{{"f", "getroom"}, {"for_match", "1"}},
                           Connect::RetHandler([done](const QJsonObject& ret) {
                               done();
                               const QString roomId = ret.value(QLatin1String("roomid")).toString();
                               // An answer without a room id leaves the user at the present table.
                               if (!roomId.isEmpty() && Connect::HasShared())
                                   Connect::Shared().Enter(roomId);
                           }),
                           done);
}

SeatLayout::Result Controller::getVectors(int total) {
    const QSizeF canvas = G::CanvasSize();
    return SeatLayout::Vectors(total, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
}

void Controller::EnsureSeats() {
    // Safe to call repeatedly: setupSeats and setupDealer both rely on it, and whichever comes
    // first makes the views.
    if (!seats_.empty())
        return;
    for (int i = 0; i < kSeatViews; ++i) {
        seats_.push_back(std::make_unique<Seat>(Root()));
        seats_.back()->Root().Hide();
    }
}

void Controller::setupSeats(int n) {
    EnsureSeats();
    const auto layout = getVectors(n);
    // A seat count without a layout is logged and leaves the former positions, board and seats as
    // they were.
    if (!layout.Ok()) {
        _::Log(QStringLiteral("Brivane: ") + layout.Error + QStringLiteral(" ") + QString::number(n));
        return;
    }
    anchorPositions_ = layout.Positions;
    PlaceBoard(n);
    for (int i = 0; i < kSeatViews; ++i) {
        Seat& seat = *seats_[static_cast<std::size_t>(i)];
        // With n = 6, views 0 to 5 are shown and initialised at their anchors, and views 6 to 8
        // are hidden.
        const bool used = i < n;
        seat.Root().SetActive(used);
        if (used)
            seat.Init(i, anchorPositions_[static_cast<std::size_t>(i)]);
    }
}

// Turns the whole table so that seat `index` becomes the reference of the layout; every used seat
// is moved with the same index and count, which keeps their order around the table.
void Controller::changePositions(int index, bool animate) {
    if (index < 0 || index >= static_cast<int>(seats_.size()))
        return;
    // The seat is already at the bottom, so there is nothing to turn.
    if (seats_[static_cast<std::size_t>(index)]->GetPos() == SeatPosition::Bottom)
        return;
    const int n = GameData::Shared().PlayerCount.Value();
    // The anchors must belong to the current table size. While PlayerCount is 0 or differs from
    // the last layout, turning would mix positions of two sizes, so the call does nothing.
    if (n <= 0 || static_cast<int>(anchorPositions_.size()) != n || n > static_cast<int>(seats_.size()))
        return;
    for (int k = 0; k < n; ++k) {
        const int slot = SeatLayout::RotatedSlot(k, index, n);
        seats_[static_cast<std::size_t>(k)]->ChgPos(anchorPositions_[static_cast<std::size_t>(slot)], animate);
    }
}

ui::PooledView* Controller::PlayerViewAt(int index) const {
    if (index < 0 || index >= static_cast<int>(playerViews_.size()) || index >= static_cast<int>(seats_.size()))
        return nullptr;
    ui::PooledView* view = playerViews_[static_cast<std::size_t>(index)];
    // A view returned to the pool may since have been handed to another seat.
    if (!view || !view->IsSpawned() || view->Root().Parent() != seats_[static_cast<std::size_t>(index)]->Root())
        return nullptr;
    return view;
}

void Controller::ShowPlayer(const std::shared_ptr<Player>& player) {
    const int index = player->Index;
    if (index < 0 || index >= static_cast<int>(seats_.size())) {
        _::Log(QStringLiteral("Brivane: no seat view for seat %1").arg(index));
        return;
    }
    // The seat's former view goes back to the pool before a new one is spawned, so two players
    // never share a seat on screen.
    if (ui::PooledView* old = PlayerViewAt(index))
        ui::PoolMan::Despawn(old);
    Seat& seat = *seats_[static_cast<std::size_t>(index)];
    // Without a spawner the slot is cleared, which PlayerViewAt reports as no view.
    playerViews_[static_cast<std::size_t>(index)] = spawnPlayerView_ ? spawnPlayerView_(player, seat) : nullptr;
    // The empty-seat view gives way to the player; EnableSeat brings it back.
    seat.Hide();
}

void Controller::EnableSeat(int index) {
    if (index >= 0 && index < static_cast<int>(seats_.size()))
        seats_[static_cast<std::size_t>(index)]->Show();
}

void Controller::subsPlayer() {
    RxSubjects& bus = RxSubjects::Shared();
    GameData& room = GameData::Shared();
    disposables += bus.ChangeVectorsByIndex.Subscribe([this](const int& seat) { changePositions(seat, false); });
    disposables += bus.ChangeVectorsByIndexAnimate.Subscribe([this](const int& seat) { changePositions(seat, true); });
    disposables += room.Players.ObserveReplace(
        [this](const int&, const std::shared_ptr<Player>& old, const std::shared_ptr<Player>& now) {
            // The former player is ended before its successor is drawn in the same seat.
            old->Destroy();
            ShowPlayer(now);
        });
    disposables +=
        room.Players.ObserveAdd([this](const int&, const std::shared_ptr<Player>& player) { ShowPlayer(player); });
    disposables += room.Players.ObserveRemove([this](const int& seat, const std::shared_ptr<Player>& old) {
        // A vacated seat is offered again only while the local user has none; MySeat is -1 then.
        if (GameData::Shared().MySeat() == -1)
            EnableSeat(seat);
        old->Destroy();
    });
    // Players who were in the room before these subscriptions raise no add event for them, so they
    // are drawn here.
    for (const auto& [seat, player] : room.Players)
        ShowPlayer(player);
}

void Controller::setupDealer() {
    // The button follows seat views; they exist from here on even before the first table size.
    EnsureSeats();
    // The dealer gets plain pointers while seats_ keeps ownership. They stay valid because
    // EnsureSeats fills the list only once and later table sizes reuse the same views.
    std::vector<Seat*> seats;
    for (const auto& seat : seats_)
        seats.push_back(seat.get());
    dealer_->Init(std::move(seats));
}

} // namespace brivane
