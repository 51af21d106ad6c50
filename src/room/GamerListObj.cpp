/*
 * Makes one row of the owner's list from its QML template and fills it from a JSON entry. The
 * constructor binds the named parts and the tap; Init parses the entry into `row`, and a tap later
 * hands that same `row` to the options popup. Init therefore has to run before a tap can open the
 * right player.
 */
#include "room/GamerListObj.h"

#include "room/GamerOption.h"
#include "state/GameData.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/Avatar.h"

namespace brivane {

using namespace ui;

namespace {

void ShowLimit(const Image& icon, bool on) {
    icon.SetColor(on ? QColor(Qt::white) : GamerListObj::unlimitCol);
}

} // namespace

GamerListObj::GamerListObj(QQuickItem* parent, QObject* owner) {
    Button option;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("GamerListObj.qml")),
         NameTable(QStringLiteral("GamerListObj"))
             .Add(QStringLiteral("Name"), Name)
             .Add(QStringLiteral("State"), State)
             .Add(QStringLiteral("EnterLimitImg"), EnterLimitImg)
             .Add(QStringLiteral("SeatLimitImg"), SeatLimitImg)
             .Add(QStringLiteral("TalkLimitImg"), TalkLimitImg)
             .Add(QStringLiteral("GamerAvatar"), GamerAvatar)
             .Add(QStringLiteral("OptionButton"), option),
         parent, owner);
    // A tap anywhere on the row, the picture too, opens the options, not the profile.
    if (GamerAvatar) {
        picture_ = Avatar::Create(GamerAvatar);
        picture_->ClickObject.Item()->setEnabled(false);
    }
    // The button handle is local to the constructor; the subscription in `tap_` is what the row
    // keeps.
    tap_ = option.OnClick([this] { OnGamerOptionClick(); });
}

// Defined here because the unique_ptr in the header needs Avatar to be a complete type when it is
// destroyed.
GamerListObj::~GamerListObj() = default;

void GamerListObj::Init(const QJsonObject& json) {
    row = GamerRow::From(json);
    Name.SetText(GameData::Shared().GetRemarkOrName(row.uid, row.name));
    // Somebody who has left keeps the template's text.
    if (row.inRoom)
        State.SetText(row.seat < 0 ? Watching : Playing);
    ShowLimit(EnterLimitImg, row.enterLimit);
    ShowLimit(SeatLimitImg, row.seatLimit);
    ShowLimit(TalkLimitImg, row.talkLimit);
    if (picture_) {
        picture_->SetImage(row.avatar);
        picture_->SetAlpha(row.inRoom);
    }
}

void GamerListObj::OnGamerOptionClick() {
    // `true` names the list as the origin, so the popup's back button reopens it.
    GamerOption::Open(row, true);
}

} // namespace brivane
