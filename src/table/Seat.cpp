/*
 * Runs one seat button: where it stands, how it slides when the table turns, and the request to
 * sit down. realVector_ holds the place the seat belongs at and changes at once, while SeatPos and
 * LowerHalf are published only when the seat has landed there. A click goes through OnClick,
 * optionally a location lookup, and then takeSeat, which sends the request and reports refusals.
 */
#include "table/Seat.h"

#include "cards/GameType.h"
#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "table/SeatLayout.h"
#include "table/TableGeometry.h"
#include "table/TableTemplate.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <QJsonObject>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

bool InMTT() {
    return GameData::Shared().Type.Value() == GameType::MTT;
}

// The server's reasons for refusing a seat that the user must read.
QString RefusalText(int err) {
    switch (err) {
    case 1103:
        return QStringLiteral("您与某玩家IP地址相同，不能参与本牌局");
    case 1104:
        return QStringLiteral("您与某玩家距离过近，不能参与本牌局");
    case 1106:
        return QStringLiteral("您已提前下分，请参与其他牌局");
    default:
        // An empty text means that the refusal is not shown to the user.
        return {};
    }
}

} // namespace

Seat::Seat(const ui::View& layer) : layer_(layer) {
    Load(TableTemplate::Url(QStringLiteral("Seat.qml")),
         ui::NameTable(QStringLiteral("Seat"))
             .Add(QStringLiteral("Container"), container_)
             .Add(QStringLiteral("ButtonText"), buttonText_),
         layer_.Item());
    Root().SetAnchor(ui::Anchors::BottomCenter);
    disposables += container_.OnClick([this] { OnClick(); });
    // The type can arrive after the seat is made, so the label follows it. Tournament tables keep
    // the label as it is, since Show hides the button there.
    disposables += GameData::Shared().Type.Subscribe([this](const GameType& type) {
        if (type != GameType::MTT) {
            buttonText_.SetText(type == GameType::SNG ? QStringLiteral("参赛") : QStringLiteral("坐下"));
            ui::Accessibility::Set(container_, QAccessible::Button, buttonText_.PlainText());
        }
    });
    disposables += RxSubjects::Shared().GameReset.Subscribe([this](const bool&) { Show(); });
}

// The location answer and the end of the slide both call back into this seat, so they are stopped
// before it goes.
Seat::~Seat() {
    location_.Dispose();
    slide_.Kill();
}

// realVector_ must be set before Place, because Landed works out the side and the half from it.
void Seat::Init(int index, QPointF position) {
    index_ = index;
    realVector_ = position;
    // The automation channel names the seat "Seat#<number>".
    Root().SetAutomationIndex(index);
    Root().SetParent(layer_, false);
    Root().SetAnchor(ui::Anchors::BottomCenter);
    Place(position);
    if (InMTT())
        Hide();
    else
        Show();
}

// Only the container is switched, so the root keeps its place while the button is hidden.
void Seat::Show() {
    container_.SetActive(!InMTT());
}

void Seat::Hide() {
    container_.Hide();
}

// Uses the target place and not the current one, so during a slide it already gives the side the
// seat is heading for.
SeatPosition Seat::GetPos() const {
    return SeatLayout::SideOf(realVector_, static_cast<float>(G::CanvasSize().height()));
}

void Seat::Place(QPointF position) {
    slide_.Kill();
    animating_ = false;
    Root().SetAnchoredPosition(position);
    Landed();
}

void Seat::Landed() {
    SeatPos.Set(GetPos());
    LowerHalf.Set(realVector_.y() < G::CanvasSize().height() / 2);
}

// A new slide replaces a running one and starts from wherever the seat is. animating_ blocks
// clicks until the landing; Place clears it for a jump, as the killed slide is not relied on to do
// so.
void Seat::ChgPos(QPointF position, bool animate) {
    realVector_ = position;
    if (!animate) {
        Place(position);
        return;
    }
    slide_.Kill();
    animating_ = true;
    slide_ =
        ui::Tweens::Move(Root(), position, TableGeometry::SeatSlideSeconds).SetTag(InstanceId()).OnComplete([this] {
            animating_ = false;
            Landed();
        });
}

void Seat::OnClick() {
    GameData& room = GameData::Shared();
    // A user who already has a seat cannot ask for another, and a moving seat ignores clicks.
    if (animating_ || room.MySeat() >= 0)
        return;
    if (room.GPSLimit.Value()) {
        // takeSeat runs only once a location has arrived; without one the user gets an alert and
        // no request is sent. location_ keeps hold of the lookup so the destructor can dispose of
        // it.
        location_ = Commander::Shared().Location(
            [this](std::array<float, 2> lonLat) { takeSeat(lonLat[0], lonLat[1]); },
            [] { PokerUI::Alert(QStringLiteral("为保证公平竞技，请在设置—隐私—定位服务中开启位置权限")); });
    } else {
        takeSeat(0, 0);
    }
    // The table turns towards the chosen seat while the request is under way.
    RxSubjects::Shared().ChangeVectorsByIndexAnimate.OnNext(index_);
}

void Seat::takeSeat(float x, float y) {
    if (!Connect::HasShared()) {
        _::Log(QStringLiteral("Brivane: takeseat without a session"));
        return;
    }
    const QJsonObject args{{"seat", index_}, {"position_x", double(x)}, {"position_y", double(y)}};
    Connect::Shared().Emit(QJsonObject{{"f", "takeseat"}, {"args", args}},
                           Connect::AnswerHandler([](const QJsonObject& ret, int err) {
                               // The handler captures nothing of the seat, so an answer may arrive
                               // after the seat is gone. Two errors are told apart: `err` for a
                               // failed call, and the `err` field inside the answer for the
                               // server's refusal.
                               if (err != 0) {
                                   PokerUI::Alert(QStringLiteral("无法入座"));
                                   return;
                               }
                               const QString refusal = RefusalText(Int(ret, u"err"));
                               if (!refusal.isEmpty())
                                   PokerUI::Alert(refusal);
                           }),
                           Connect::ErrorHandler{});
}

} // namespace brivane
