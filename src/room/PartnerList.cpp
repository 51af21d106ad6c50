/*
 * Lets the user pick two players and leads them through payment to the pair's figures. `Init`
 * resets the reused popup, asks for the fee and builds one choice per player; the toggles report
 * to `OnChoice`, which keeps the picked uids in `aimUid`. The second pick asks the server whether
 * the pair is already paid for, and only that answer enables the enter button. Entering then
 * either fetches the figures at once or asks for payment first. Answers to the fee and pair
 * requests are matched against `request_`, so one overtaken by a newer request is dropped.
 */
#include "room/PartnerList.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "net/HTTP.h"
#include "net/bus/RxSubjects.h"
#include "room/PartnerData.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/PayFor.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/Avatar.h"

#include <QJsonDocument>

#include <cmath>

namespace brivane {

using namespace ui;
using namespace CShapeExtensions;

namespace {

/// The answer body as a JSON object; anything else reads as empty, with a log line.
QJsonObject Decode(const QString& body, const char* what) {
    // Text that fails to parse and valid JSON of another kind, such as an array, both end up here
    // as a document that is not an object; `object()` then returns an empty one, so callers need
    // no error branch.
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    if (!doc.isObject())
        _::Log(QStringLiteral("Brivane: %1 answer is not a JSON object").arg(QLatin1String(what)));
    return doc.object();
}

} // namespace

PartnerList::PartnerList(QObject* owner) {
    Button enter, close;
    Image frame;
    Text label;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("PartnerList.qml")),
         NameTable(QStringLiteral("PartnerList"))
             .Add(QStringLiteral("ToggleList"), ToggleList)
             .Add(QStringLiteral("EnterBtn"), enter)
             .Add(QStringLiteral("EnterBtn/Frame"), frame)
             .Add(QStringLiteral("EnterBtn/Label"), label)
             .Add(QStringLiteral("EnterBtn/PriceTag"), PriceTag)
             .Add(QStringLiteral("EnterBtn/PriceTag/Price"), price_)
             .Add(QStringLiteral("Text_CheckFee"), Text_CheckFee)
             .Add(QStringLiteral("CloseButton"), close),
         nullptr, owner);
    // The button's face takes the enabled or disabled colour; its dark label stays.
    EnterBtn = CButton(enter, frame, {});
    EnterLabel = label;
    // The height as laid out, before any rows are added. `Init` sizes from this value and not from
    // the current height, or the popup would grow with each opening.
    sizeDeltaY = Root().Height();
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += enter.OnClick([this] { OnClickEnter(); });
    taps_ += close.OnClick([this] { popup_->Close(); });
}

PartnerList::~PartnerList() {
    // The handlers capture `this`, so they are let go before the members they use are destroyed.
    taps_.Clear();
}

PoolTemplate PartnerList::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<PartnerList>(owner); }};
}

QUrl PartnerList::ListChildPre() {
    return Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("PartnerChoice.qml"));
}

PartnerList* PartnerList::Open(const QString& uid) {
    PartnerList* list = PoolMan::Spawn<PartnerList>(Template(), G::DialogCvs());
    if (!list)
        return nullptr;
    list->Popup().Show();
    list->Init(uid);
    return list;
}

QString PartnerList::PayAsk(int fee) {
    // The dialogs show plain text: the price goes without its colour.
    return QStringLiteral("请确认是否支付 ") + QString::number(fee) + QStringLiteral("金币");
}

// Clears what the last opening left behind before adding choices: a preselected choice runs
// `OnChoice` while the list is being built, so `aimUid` has to be empty by then.
void PartnerList::Init(const QString& uid) {
    hasChacked = false;
    EnterBtn.setInteractable(false);
    aimUid.clear();
    const int request = ++request_;
    if (HTTP::HasShared())
        HTTP::Get(QStringLiteral("/post-fee"), {}, [this, request](const QString& body) {
            // An answer to an earlier opening carries an older number and must not overwrite this
            // opening's fee.
            if (request != request_)
                return;
            checkFee = Int(Decode(body, "/post-fee"), u"checkFee");
            Text_CheckFee.SetText(QString::number(checkFee));
            price_.SetText(QString::number(checkFee));
        });

    ClearChoices();
    const GameData& data = GameData::Shared();
    const double rows = std::ceil(double(data.Players.Items().size()) / kPerRow);
    // The last row needs no gap under it, so one is taken off: five entries make two rows and add
    // 2 * 269 - 40 = 498.
    Root().SetSize({Root().Width(), sizeDeltaY + rows * kRowHeight - kRowGap});
    // Null entries and the user's own are passed over.
    for (const auto& [seat, p] : data.Players)
        if (p && !data.IsMe(p->Uid))
            AddChoice(p->Uid, data.GetRemarkOrName(p->Uid, p->Name), p->Avatar, p->Uid == uid);
}

void PartnerList::AddChoice(const QString& uid, const QString& name, const QString& avatar, bool on) {
    QStringList errors;
    QQuickItem* item = Templates::Shared().Create(ListChildPre(), ToggleList.Item(), ToggleList.Item(), &errors);
    if (!item) {
        _::Log(QStringLiteral("Brivane: partner choice not made: %1").arg(errors.join(QLatin1String("; "))));
        // A choice that cannot be created is logged and left out; the others are still added.
        return;
    }
    auto choice = std::make_unique<Choice>();
    choice->uid = uid;
    choice->root = View(item);
    choice->root.SetAutomationIndex(int(choices.size()));
    NameTable::Report(QStringLiteral("PartnerChoice"), ListChildPre(),
                      NameTable(QStringLiteral("PartnerChoice")).Bind(item));
    choice->toggle = Toggle(item);
    Text(item->findChild<QQuickItem*>(QStringLiteral("Name"))).SetText(name);
    if (View place(item->findChild<QQuickItem*>(QStringLiteral("Avatar"))); place) {
        choice->avatar = Avatar::Create(place);
        choice->avatar->SetImage(avatar);
        // A tap on the picture chooses the player like the rest of the choice.
        choice->avatar->ClickObject.Item()->setEnabled(false);
    }
    // Each choice is allocated on its own, so this reference, held by the change handler, stays
    // valid when the vector grows and moves its pointers.
    Choice& ref = *choice;
    choice->changed = choice->toggle.OnValueChanged([this, &ref](bool now) { OnChoice(ref, now); });
    choices.push_back(std::move(choice));
    // Switched on only after the handler is attached, so a preselected player goes into `aimUid`
    // by the same path as a tapped one.
    if (on)
        ref.toggle.SetOn(true);
}

// Keeps `aimUid` in the order of picking, which decides who is sent as "a_uid" and who as "b_uid".
void PartnerList::OnChoice(Choice& choice, bool on) {
    if (!on) {
        aimUid.removeAll(choice.uid);
        if (aimUid.size() < 2)
            EnterBtn.setInteractable(false);
        return;
    }
    if (aimUid.contains(choice.uid))
        return;
    if (aimUid.size() >= 2) {
        // Switching back off may call this method again with `on` false; the uid is not in
        // `aimUid`, so nothing is removed and the button keeps its state with two still chosen.
        choice.toggle.SetOn(false); // two at most
        return;
    }
    aimUid.append(choice.uid);
    if (aimUid.size() == 2)
        AskHasChecked();
}

void PartnerList::AskHasChecked() {
    if (!HTTP::HasShared())
        return;
    const QStringList pair = aimUid;
    const int request = ++request_;
    const HTTP::Params params{{QStringLiteral("a_uid"), pair[0]},
                              {QStringLiteral("b_uid"), pair[1]},
                              {QStringLiteral("room_id"), GameData::Shared().Room.Value()}};
    HTTP::Get(QStringLiteral("/has-checked"), params, [this, request, pair](const QString& body) {
        // Unticking a player changes `aimUid` without a new request, so the number alone would let
        // an answer through for a pair no longer chosen; the pair is compared as well.
        if (request != request_ || aimUid != pair)
            return;
        // Any value but 1 counts as unpaid, which shows the price and moves the label aside for
        // it.
        hasChacked = Int(Decode(body, "/has-checked"), u"has") == 1;
        PriceTag.SetActive(!hasChacked);
        EnterLabel.SetAnchoredPosition({hasChacked ? 0.0 : kLabelShiftUnpaid, 0});
        EnterBtn.setInteractable(true);
    });
}

// The button leads straight to the figures for a pair already paid for; otherwise the fee is put
// to the user first.
void PartnerList::OnClickEnter() {
    if (aimUid.size() != 2)
        return;
    if (hasChacked)
        return FetchData();
    PokerUI::Alert(
        PayAsk(checkFee),
        [this] {
            // The fee the server asks, not a fixed amount: a dearer check needs more coins.
            if (GameData::Shared().Coins >= checkFee)
                FetchData();
            else
                _::PayFor([] { RxSubjects::Shared().TakeCoin.OnNext(RxData{}); });
        },
        [] {});
}

// Expects two uids in `aimUid`, as it indexes both; `OnClickEnter` tests for that on the tap.
void PartnerList::FetchData() {
    if (!HTTP::HasShared())
        return;
    const HTTP::Params params{{QStringLiteral("a_uid"), aimUid[0]},
                              {QStringLiteral("b_uid"), aimUid[1]},
                              {QStringLiteral("room_id"), GameData::Shared().Room.Value()}};
    // The handler captures nothing of the list, so the figures open whether or not the list is
    // still showing.
    HTTP::Get(QStringLiteral("/check-partner"), params, [](const QString& body) {
        const QJsonObject data = Decode(body, "/check-partner");
        // A refused check (coins short, a bad pair) has no players to show.
        if (List(data, u"users").isEmpty()) {
            _::Log(QStringLiteral("Brivane: /check-partner answered without players"));
            return;
        }
        PartnerData::Open(data);
    });
}

void PartnerList::ClearChoices() {
    // The items are destroyed through their handles first, since clearing the vector drops those
    // handles along with the avatars and subscriptions.
    for (const auto& choice : choices)
        choice->root.Destroy();
    choices.clear();
}

void PartnerList::OnDespawn() {
    // Makes the fee and pair answers still under way stale, so they do not write into a popup that
    // is back in the pool.
    ++request_;
    ClearChoices();
}

} // namespace brivane
