/*
 * Runs the buy-in sheet, from choosing an amount and a club to sending the request. Each spawn
 * resets the chosen club, rebuilds the club toggles, fills the texts and sets the slider from
 * range_. Slider movement goes through OnChange, which snaps the value and writes it back;
 * TakeCoin reads that value and sends it as a multiple. Two flags guard this: settingUp_ keeps the
 * code's own slider writes from re-entering OnChange, and requesting admits one request at a time
 * until an answer or a failure arrives.
 */
#include "betting/Supplement.h"

#include "betting/BettingTemplate.h"
#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "net/Version.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/dialogs/PayFor.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Lifetime.h"
#include "ui/toolkit/Templates.h"
#include "ui/toolkit/Toggle.h"

#include <cmath>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

Supplement::Supplement(QObject* owner) {
    Load(BettingTemplate::Url(QStringLiteral("Supplement.qml")),
         NameTable(QStringLiteral("Supplement"))
             .Add(QStringLiteral("Blind"), blind_)
             .Add(QStringLiteral("Score"), score_)
             .Add(QStringLiteral("Coins"), coins_)
             .Add(QStringLiteral("Pay"), pay_)
             .Add(QStringLiteral("slider"), slider_)
             .Add(QStringLiteral("ClubTitle"), clubTitle_)
             .Add(QStringLiteral("ClubListGo"), clubListGo_)
             .Add(QStringLiteral("Confirm"), confirm_)
             .Add(QStringLiteral("Cancel"), cancel_)
             .Add(QStringLiteral("MinText"), minText_)
             .Add(QStringLiteral("MaxText"), maxText_),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Down2Up;
    confirmTap_ = confirm_.OnClick([this] { TakeCoin(); });
    cancelTap_ = cancel_.OnClick([this] { Cancel(); });
    sliderChange_ = slider_.OnValueChanged([this](double v) {
        if (!settingUp_)
            OnChange(v);
    });
}

Supplement::~Supplement() = default;

PoolTemplate Supplement::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<Supplement>(owner); }};
}

Supplement* Supplement::Spawn() {
    return PoolMan::Spawn<Supplement>(Template(), G::DialogCvs());
}

void Supplement::OnSpawn() {
    const GameData& data = GameData::Shared();
    // Cleared before the toggles are built, because building them can preselect a club and set
    // this again.
    aimClubID.clear();
    RequestAllowClub();
    // Coins are held in hundredths of the shown unit: 12345 is passed on as 123.45.
    coins_.SetText(_::ToCnDigit(float(data.Coins) / 100.0f, false));
    blind_.SetText(QStringLiteral("%1/%2").arg(data.SB()).arg(data.BB));
    pay_.SetText(_::Coin2Diamond(data.Rake));
    SetUpSlider();

    // The event carries a uid, and the sheet closes only when that is the user's own.
    disposables += RxSubjects::Shared().UnSeat.Subscribe([this](const RxData& e) {
        if (GameData::Shared().IsMe(String(e.Data, u"uid")))
            Close();
    });
}

void Supplement::OnDespawn() {
    ClearClubs();
}

void Supplement::SetUpSlider() {
    const GameData& data = GameData::Shared();
    range_ = BuyInRange::For(data.BB, data.BankrollMul, data.Bankroll.Value());
    if (!range_)
        return; // already at the largest buy-in: the slider is left as it was
    settingUp_ = true;
    // Collapsed to 0 first, so a value from an earlier opening is not carried into the new range.
    slider_.SetRange(0, 0);
    slider_.SetValue(0);
    slider_.SetRange(range_->Min, range_->Max);
    minText_.SetText(QString::number(range_->Min));
    maxText_.SetText(QString::number(range_->Max));
    Accessibility::Set(Root(), QAccessible::Dialog,
                       QStringLiteral("带入筹码，%1到%2").arg(minText_.PlainText(), maxText_.PlainText()));
    Accessibility::Set(confirm_, QAccessible::Button, QStringLiteral("确定"));
    Accessibility::Set(cancel_, QAccessible::Button, QStringLiteral("取消"));
    settingUp_ = false;
    // Called with the flag down again: it starts the sheet at the smallest buy-in and fills the
    // score text, which the steps above left alone.
    OnChange(range_->Min);
}

void Supplement::OnChange(double value) {
    if (!range_)
        return;
    const std::optional<int> taken = range_->Snap(value);
    // Without a snapped value the slider and the score stay as they are.
    if (!taken)
        return;
    settingUp_ = true;
    slider_.SetValue(*taken);
    settingUp_ = false;
    score_.SetText(QString::number(*taken));
    Accessibility::Set(slider_, QAccessible::Slider, QStringLiteral("带入 ") + score_.PlainText());
}

int Supplement::Amount() const {
    // Rounded because the slider holds a double: 199.9999 reads as 200, where a plain cast would
    // give 199.
    return int(std::lround(slider_.Value()));
}

void Supplement::ClearClubs() {
    for (const View& club : clubs_)
        club.Destroy();
    clubs_.clear();
}

void Supplement::RequestAllowClub() {
    const GameData& data = GameData::Shared();
    const QJsonArray& allowed = data.AllowClubs;
    clubTitle_.SetActive(!allowed.isEmpty());
    clubListGo_.SetActive(!allowed.isEmpty());
    // Runs before the early return, so toggles of an earlier opening go even when no club is
    // allowed now.
    ClearClubs();
    if (allowed.isEmpty())
        return;
    // Sized for two clubs to a row, an odd one taking its own: 5 clubs give ceil(2.5) = 3 rows.
    clubListGo_.SetSize({ClubListWidth, std::ceil(allowed.size() / 2.0) * ClubRowHeight});
    for (const QJsonValue& value : allowed) {
        const QJsonObject club = value.toObject();
        const QString id = String(club, u"_id");
        QStringList errors;
        QQuickItem* item = Templates::Shared().Create(BettingTemplate::Url(QStringLiteral("ClubToggle.qml")),
                                                      clubListGo_.Item(), clubListGo_.Item(), &errors);
        // A toggle that cannot be made is logged and left out; the loop goes on with the others.
        if (!item) {
            _::Log(QStringLiteral("Brivane: club choice not made: %1").arg(errors.join(QLatin1String("; "))));
            continue;
        }
        const Toggle toggle(item);
        toggle.SetLabel(BoundedString(club, u"name"));
        // The id is captured by value, since the local is gone by the time the handler runs.
        TieTo(item, toggle.OnValueChanged([this, id](bool on) {
            if (on)
                aimClubID = id;
        }));
        clubs_.emplace_back(item);
        // Comes after the handler is connected, so preselecting also fills aimClubID. A sole club
        // is chosen whatever its id, otherwise the one matching ClubID.
        if (allowed.size() == 1 || id == data.ClubID)
            toggle.SetOn(true);
    }
}

void Supplement::TakeCoin() {
    if (requesting)
        return;
    if (!range_) {
        PokerUI::Toast(AtTheTop, 2);
        return;
    }
    if (!Connect::HasShared()) {
        _::Log(QStringLiteral("Brivane: no session for \"takecoin\""));
        return;
    }
    // Raised only after the checks above; an early return with it up would block later taps.
    requesting = true;
    QJsonObject args{{"multiple", range_->Multiple(Amount())}, {"ver", AppVersion()}};
    // With no club chosen the argument is left out rather than sent empty.
    if (!aimClubID.isEmpty())
        args.insert("club_id", aimClubID);
    // The reply can arrive after this view is gone, so both callbacks test the watch before they
    // touch `this`.
    const LifeToken::Watch alive = life_.Observe();
    Connect::Shared().Emit(
        QJsonObject{{"f", "takecoin"}, {"args", args}},
        Connect::AnswerHandler([this, alive](const QJsonObject&, int err) {
            if (!alive.expired())
                OnAnswer(err);
        }),
        [this, alive] {
            // Time-out or no connection: the panel stays and the button works again.
            if (!alive.expired())
                requesting = false;
        },
        Connect::kTimeoutSeconds);
}

// An answer closes the sheet whatever its code; only the failure callback leaves it open. For
// ErrNoCoins, PayFor receives a callback that signals TakeCoin.
void Supplement::OnAnswer(int err) {
    requesting = false;
    if (err == ErrNoCredit)
        PokerUI::Toast(QStringLiteral("联盟额度不足"), 2);
    else if (err == ErrNoCoins)
        _::PayFor([] { RxSubjects::Shared().TakeCoin.OnNext(RxData{}); });
    Close();
}

void Supplement::Close() {
    popup_->Close();
}

void Supplement::Cancel() {
    // As a tap beside the sheet: it closes, and a seat without chips is given back.
    const std::function<void()> onClose = popup_->onClickModal;
    // `onClose` is a copy taken beforehand, so it can still be called even if closing replaces the
    // popup's handler.
    Close();
    if (onClose)
        onClose();
}

} // namespace brivane
