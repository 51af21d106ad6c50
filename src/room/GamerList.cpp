/*
 * Shows a pooled popup whose rows are fetched anew at each spawn. Open() spawns and shows it,
 * OnSpawn() sends the request, and the reply reaches Fill(), which builds one row per entry. The
 * counter request_ ties a reply to the spawn that asked for it.
 */
#include "room/GamerList.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

GamerList::GamerList(QObject* owner) {
    // Needed only to register the click; the subscription is kept in taps_.
    Button close;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("GamerList.qml")),
         NameTable(QStringLiteral("GamerList"))
             .Add(QStringLiteral("NoneText"), NoneText)
             .Add(QStringLiteral("Content"), Content)
             .Add(QStringLiteral("CloseButton"), close),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += close.OnClick([this] { popup_->Close(); });
}

GamerList::~GamerList() {
    // The close handler uses popup_, so it is dropped before the members are destroyed.
    taps_.Clear();
}

PoolTemplate GamerList::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<GamerList>(owner); }};
}

QUrl GamerList::ListObj() {
    return Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("GamerListObj.qml"));
}

GamerList* GamerList::Open() {
    GamerList* list = PoolMan::Spawn<GamerList>(Template(), G::DialogCvs());
    if (list)
        list->Popup().Show();
    return list;
}

void GamerList::OnSpawn() {
    Clear();
    NoneText.Hide();
    // Without a connection the popup stays empty, with the "none" text hidden.
    if (!Connect::HasShared())
        return;
    const int request = ++request_;
    Connect::Shared().Emit(QJsonObject{{"f", "gamerlist"}, {"args", QJsonObject{{"type", 2}}}},
                           Connect::RetHandler([this, request](const QJsonObject& ret) {
                               // A late reply must not fill a reused list: if spawn 1 asks,
                               // despawn makes the counter 2 and the next spawn 3, reply 1 no
                               // longer matches.
                               if (request == request_ && IsSpawned())
                                   Fill(CShapeExtensions::List(ret, u"list"));
                           }),
                           Connect::ErrorHandler{});
}

void GamerList::OnDespawn() {
    ++request_;
    Clear();
}

void GamerList::Fill(const QJsonArray& list) {
    Clear();
    NoneText.SetActive(list.isEmpty());
    for (const QJsonValue& value : list) {
        // A malformed entry costs only its own row; the rest are still shown.
        if (!value.isObject()) {
            _::Log(QStringLiteral("Brivane: gamerlist row is not an object"));
            continue;
        }
        auto row = std::make_unique<GamerListObj>(Content.Item(), Root().Item());
        row->Init(value.toObject());
        rows.push_back(std::move(row));
    }
}

void GamerList::Clear() {
    rows.clear(); // a row's view goes with it
}

} // namespace brivane
