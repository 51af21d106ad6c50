/*
 * Runs the hand replay popup. Opening asks the pager for a position, and reload spreads the answer
 * over the paging bar, the badges, the player rows and the `Collect` toggle. The page has two
 * modes, chosen by `self`: the pager holds the position of the mode shown and otherModeCurrent
 * that of the other, and switching swaps them. Saving, removing and sharing work on the ids that
 * the last answer left in handId and favhand_id.
 */
#include "history/RecallPage.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "host/Commander.h"
#include "net/Connect.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonArray>

#include <utility>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

RecallPage::RecallPage(QObject* owner)
    : pager({QStringLiteral("playback"),
             [this](int num) {
                 // `self` is read when the call is sent, so a mode change must be stored before
                 // the request.
                 return QJsonObject{{"handid", num}, {"self", self ? 1 : 0}};
             },
             [this](const QJsonObject& ret) { reload(ret); }}) {
    Button share, close;
    NameTable names(PoolName);
    pager.AddTo(names, QStringLiteral("HandSlider"))
        .Add(QStringLiteral("InsuranceGo"), InsuranceGo)
        .Add(QStringLiteral("InsuranceGo/Text"), InsuranceText)
        .Add(QStringLiteral("Win27Go"), Win27Go)
        .Add(QStringLiteral("Win27Go/Text"), Win27Text)
        .Add(QStringLiteral("RecallUsers"), RecallUsersParent)
        .Add(QStringLiteral("SelfToggle"), SelfToggle)
        .Add(QStringLiteral("Collect"), Collect)
        .Add(QStringLiteral("ShareRecord"), share)
        .Add(QStringLiteral("Close"), close);
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("RecallPage.qml")), names, nullptr, owner);
    pager.Wire();
    // All rows are made up front and stay hidden until an answer fills them, so reload can index
    // any of them.
    for (int i = 0; i < kRows; ++i) {
        auto row = std::make_unique<RecallUser>(RecallUsersParent.Item(), owner);
        row->Root().SetAutomationIndex(i);
        row->Root().Hide();
        RecallUsers.push_back(std::move(row));
    }
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Right2Left;

    wiring_ += share.OnClick([this] { ShareRecord(); });
    wiring_ += close.OnClick([this] { popup_->Close(); });
    // The toggles are flipped by the page itself too (a reload sets `Collect`): only the
    // user's press counts.
    wiring_ += Button(Collect.Item()).OnClick([this] { SaveOrRemove(); });
    wiring_ += Button(SelfToggle.Item()).OnClick([this] { OnSelfToggle(SelfToggle.IsOn()); });
    wiring_ += GameData::Shared().Room.Subscribe([this](const QString& room) { OnRoom(room); });
}

RecallPage::~RecallPage() = default;

PoolTemplate RecallPage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<RecallPage>(owner); }};
}

RecallPage* RecallPage::Open() {
    auto* page = PoolMan::Spawn<RecallPage>(Template(), G::DialogCvs());
    if (page)
        page->Opening();
    return page;
}

void RecallPage::Opening() {
    popup_->Show();
    const QString room = GameData::Shared().Room.Value();
    // Must run before roomID is overwritten below. In the same room, hand 12 of 40 is asked for
    // again, while 40 of 40 gives 0, the newest.
    const int num = pager.Reopen(room == roomID);
    // Starting from the newest hand starts both modes there.
    if (num == 0)
        otherModeCurrent = 0;
    pager.request(num);
    roomID = room;
}

void RecallPage::OnRoom(const QString& room) {
    // A pooled page still receives room changes; only one that is on screen and has been opened
    // needs closing.
    if (IsSpawned() && !roomID.isEmpty() && room != roomID)
        popup_->Close();
}

void RecallPage::OnDespawn() {
    // Without this, a call still open when the page is pooled would block the request of the next
    // opening.
    pager.Drop();
}

void RecallPage::reload(const QJsonObject& ret) {
    pager.Show(Int(ret, u"total_hand"), Int(ret, u"cur_hand"));
    // The hand's id is read apart from cur_hand, the position on the bar; saving and sharing use
    // the id.
    handId = Int(ret, u"handid");
    SetPublicValue(InsuranceGo, InsuranceText, Int(Dict(ret, u"insurance"), u"score"));
    SetPublicValue(Win27Go, Win27Text, Int(ret, u"award_27"));

    const GameType type = GameData::Shared().Type.Value();
    const QList<int> community = IL(Dict(ret, u"community"), u"cards");
    const QList<QJsonObject> list = DL(ret, u"list");
    // Players beyond the ninth are dropped, and the tags below are worked out from this capped
    // count.
    const int n = std::min<int>(int(list.size()), kRows);
    for (int i = 0; i < kRows; ++i) {
        RecallUser& row = *RecallUsers[i];
        if (i >= n) {
            row.Root().Hide();
            continue;
        }
        row.Root().Show();
        row.Show(list[i], type);
        row.SetComCard(community, type);
        row.SetTag(RecallUser::findTag(i, n));
    }

    favhand_id = String(ret, u"favhand_id");
    // An id in the answer means the hand is saved already, so the toggle follows it.
    Collect.SetOn(!favhand_id.isEmpty());
}

void RecallPage::SetPublicValue(const View& badge, const Text& text, int value) {
    // Zero hides the badge and leaves its old text, which is set again before the badge next
    // shows.
    badge.SetActive(value != 0);
    if (value == 0)
        return;
    text.SetText(_::Number2Text(value));
    text.SetColor(_::GetTextColor(value));
}

void RecallPage::OnSelfToggle(bool on) {
    // The answer in flight belongs to the mode shown: the switch waits for it.
    if (pager.requesting) {
        // The press has flipped the toggle already, so it is put back to the mode still shown.
        SelfToggle.SetOn(self);
        return;
    }
    // With all hands at 12 and own hands at 3, the swap makes 3 current and keeps 12 for the way
    // back. A mode not visited yet holds 0 and so opens at its latest hand. Without a change of
    // mode there is no swap, as it would mix up the two positions.
    if (on != self)
        std::swap(pager.currentNumber, otherModeCurrent);
    self = on;
    pager.request(pager.currentNumber);
}

void RecallPage::CollectOrCancel() {
    // Does in code what a press does to the toggle, since SaveOrRemove reads the state after the
    // flip.
    Collect.SetOn(!Collect.IsOn());
    SaveOrRemove();
}

void RecallPage::SaveOrRemove() {
    if (!Connect::HasShared())
        return;
    if (Collect.IsOn()) {
        // No hand has been loaded yet, so there is nothing to save.
        if (handId <= 0)
            return;
        const QJsonObject call{{"f", "fav"}, {"args", QJsonObject{{"roomid", roomID}, {"handid", handId}}}};
        Connect::Shared().Emit(
            call,
            [this](const QJsonObject& ret, int err) {
                // The id is kept because removing the hand later needs it; an answer with an error
                // leaves the old value.
                if (err == 0)
                    favhand_id = String(ret, u"favhand_id");
            },
            Connect::ErrorHandler{});
    } else if (!favhand_id.isEmpty()) {
        Connect::Shared().Emit(QJsonObject{{"f", "notfav"}, {"args", QJsonObject{{"favhand_id", favhand_id}}}});
        // Cleared without waiting for an answer, so the same id is not sent for removal twice.
        favhand_id.clear();
    }
}

void RecallPage::ShareRecord() {
    // Does nothing before a hand has been loaded or when there is no Commander to pass it to.
    if (handId > 0 && Commander::HasShared())
        Commander::Shared().ShareRecord(handId);
}

} // namespace brivane
