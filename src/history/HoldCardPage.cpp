/*
 * Runs the hand list popup. Open takes a page from the pool, Opening shows it and asks for a
 * position through the pager, and reload fills the rows once the answer arrives. The room of the
 * last opening, kept in roomID, decides whether the old position still counts and whether a room
 * change closes the popup.
 */
#include "history/HoldCardPage.h"

#include "core/CShapeExtensions.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

HoldCardPage::HoldCardPage(QObject* owner)
    : pager({QStringLiteral("holdcards"),
             [](int page) {
                 return QJsonObject{{"page", page}};
             },
             [this](const QJsonObject& ret) { reload(ret); }}) {
    Button close;
    NameTable names(PoolName);
    pager.AddTo(names, QStringLiteral("PageSlider"))
        .Add(QStringLiteral("Rect"), Rect)
        .Add(QStringLiteral("Close"), close);
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("HoldCardPage.qml")), names, nullptr, owner);
    pager.Wire();
    popup_ = std::make_unique<DOPopup>(*this);
    wiring_ += close.OnClick([this] { popup_->Close(); });
    wiring_ += GameData::Shared().Room.Subscribe([this](const QString& room) {
        // The subscription outlives a return to the pool, so a pooled page hears of room changes
        // too and must ignore them. An empty roomID means the page has not been opened yet.
        if (IsSpawned() && !roomID.isEmpty() && room != roomID)
            popup_->Close();
    });
}

HoldCardPage::~HoldCardPage() = default;

PoolTemplate HoldCardPage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<HoldCardPage>(owner); }};
}

HoldCardPage* HoldCardPage::Open() {
    auto* page = PoolMan::Spawn<HoldCardPage>(Template(), G::DialogCvs());
    if (page)
        page->Opening();
    return page;
}

void HoldCardPage::Opening() {
    popup_->Show();
    const QString room = GameData::Shared().Room.Value();
    // The comparison needs the room of the previous opening, so roomID is updated only afterwards.
    pager.request(pager.Reopen(room == roomID));
    roomID = room;
}

void HoldCardPage::OnDespawn() {
    pager.Drop();
}

void HoldCardPage::reload(const QJsonObject& ret) {
    pager.Show(Int(ret, u"total_page"), Int(ret, u"currentPage"));
    const GameType type = GameData::Shared().Type.Value();
    const QList<QJsonObject> hands = DL(ret, u"data");
    for (int k = 0; k < kPerPage; ++k) {
        // Rows are kept for reuse: three hands after a full page leave rows 0 to 2 shown and hide
        // 3 to 9, while a new page makes just three rows.
        if (k >= hands.size()) {
            if (k < int(users.size()))
                users[k]->Root().Hide();
            continue;
        }
        // Rows are made in rising order without gaps, so the new one lands at index k.
        if (k >= int(users.size())) {
            users.push_back(std::make_unique<HoldCardMsg>(Rect.Item(), Root().Item()));
            users.back()->Root().SetAutomationIndex(k);
        }
        users[k]->Root().Show();
        users[k]->Show(hands[k], type);
    }
}

} // namespace brivane
