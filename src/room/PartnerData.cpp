/*
 * Fills a popup comparing two players from a single server answer. The constructor binds the
 * controls and makes the avatars, which stay with the pooled view between openings. `Open` takes a
 * view, shows it and calls `Init`, which sets both slots and the three figures again from the
 * answer. `Percent` formats the two profit rates and touches no view state.
 */
#include "room/PartnerData.h"

#include "core/CShapeExtensions.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/Avatar.h"

#include <cfenv>
#include <cmath>

namespace brivane {

using namespace ui;
using namespace CShapeExtensions;

PartnerData::PartnerData(QObject* owner) {
    Button close;
    NameTable names(QStringLiteral("PartnerData"));
    std::vector<View> places;
    names.AddList(QStringLiteral("Partners"), places, 2)
        .Add(QStringLiteral("Text_RecentRoomCount"), Text_RecentRoomCount)
        .Add(QStringLiteral("Text_RecentRoomProfit"), Text_RecentRoomProfit)
        .Add(QStringLiteral("Text_TotalRoomProfit"), Text_TotalRoomProfit)
        .Add(QStringLiteral("CloseButton"), close);
    // The load fills `places` and `close`, so the slots and the tap handler can be set up only
    // after it.
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("PartnerData.qml")), names, nullptr, owner);
    // Bounded by both sizes, so a layout with fewer places leaves the remaining slots unbound
    // instead of reading past `places`.
    for (std::size_t i = 0; i < places.size() && i < Partners.size(); ++i) {
        Slot& slot = Partners[i];
        slot.root = places[i];
        slot.name = Text(slot.root.Find(QStringLiteral("Name")).Item());
        slot.count = Text(slot.root.Find(QStringLiteral("Count")).Item());
        // A slot without an avatar place keeps a null `avatar`, which `Init` tests before setting
        // a picture.
        if (View place = slot.root.Find(QStringLiteral("Avatar")))
            slot.avatar = Avatar::Create(place);
    }
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += close.OnClick([this] { popup_->Close(); });
}

PartnerData::~PartnerData() {
    // The handler captures `this`, so it is let go before the members it uses are destroyed.
    taps_.Clear();
}

PoolTemplate PartnerData::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<PartnerData>(owner); }};
}

PartnerData* PartnerData::Open(const QJsonObject& data) {
    PartnerData* view = PoolMan::Spawn<PartnerData>(Template(), G::DialogCvs());
    if (!view)
        return nullptr;
    view->Popup().Show();
    view->Init(data);
    return view;
}

QString PartnerData::Percent(float ratio) {
    // The ratio comes in single precision and is rounded after multiplying by 100, so 0.12345
    // (a little above it as a float) shows 12.35.
    const float percent = ratio * 100.0f;
    // `nearbyint` rounds by the thread's current mode, so that mode is saved, set to nearest-even
    // for this one call and put back for the code that runs afterwards.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double hundredths = std::nearbyint(double(percent) * 100.0);
    std::fesetround(mode);
    // The 'g' format drops trailing zeros: a ratio of 0.125 shows as "12.5", not "12.50".
    return QString::number(hundredths / 100.0, 'g', 15);
}

void PartnerData::Init(const QJsonObject& data) {
    const GameData& room = GameData::Shared();
    const QList<QJsonObject> users = DL(data, u"users");
    for (std::size_t i = 0; i < Partners.size(); ++i) {
        const Slot& slot = Partners[i];
        // The view is reused, so a slot has to be switched on as well as off. With one user in the
        // answer the second slot is hidden and skipped.
        slot.root.SetActive(qsizetype(i) < users.size());
        if (qsizetype(i) >= users.size())
            continue;
        const QJsonObject& user = users[qsizetype(i)];
        slot.name.SetText(room.GetRemarkOrName(String(user, u"_id"), BoundedString(user, u"username")));
        slot.count.SetText(QString::number(Int(user, u"total_count")));
        if (slot.avatar)
            slot.avatar->SetImage(BoundedString(user, u"avatar", kMaxUrlLength));
    }
    Text_RecentRoomCount.SetRichText(QStringLiteral("近10个牌局两人同桌 <color=#18ffff>") +
                                     QString::number(Int(data, u"recent_room_count")) + QStringLiteral("</color> 局"));
    Text_RecentRoomProfit.SetRichText(QStringLiteral("近10个同桌牌局盈利率为： <color=#ffca28>") +
                                      Percent(Float(data, u"recent_room_profit")) + QStringLiteral("%</color>"));
    Text_TotalRoomProfit.SetRichText(QStringLiteral("所有同桌牌局总盈利率为： <color=#ffca28>") +
                                     Percent(Float(data, u"total_room_profit")) + QStringLiteral("%</color>"));
}

} // namespace brivane
