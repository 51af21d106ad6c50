#pragma once

#include "core/Disposable.h"
#include "core/DisposableGroup.h"
#include "match/RAData.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <memory>
#include <optional>

namespace brivane {

/// The rebuy / add-on dialog of a multi-table tournament, a pooled popup: the price question,
/// the warning line and the rebuys left. Opened from the room menu, or by the server after the
/// user lost every chip ("relive"): then it counts down 15 seconds and closes by itself. Either
/// way it closes when the user is placed or the tournament ends, whose result comes first.
class RebuyOrAddon : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("RebuyOrAddon");
    static constexpr int kReliveSeconds = 15;
    static constexpr int ErrNoCoins = 1201;
    static constexpr int ErrPending = 1202;

    explicit RebuyOrAddon(QObject* owner);
    ~RebuyOrAddon() override;
    static ui::PoolTemplate Template();
    /// Takes the dialog from its pool and shows it: a relive offer keeps a tap beside it.
    static RebuyOrAddon* Open(bool addOn, bool relive);

    void Rebuy(bool relive);
    void AddOn(bool relive);
    /// The confirm button: asks for the purchase and closes.
    void Enter();
    /// The cancel button: a relive offer tells the server "nobuy".
    void Exit();

    DOPopup& Popup() { return *popup_; }
    const std::optional<RAData>& Offer() const { return radata_; }

    ui::Text Title, Message, CueText, EnterText, RebuyTimes;
    ui::View CueLine, RebuyTimesRow;

protected:
    void OnDespawn() override;

private:
    void setup();
    void setupDispose();
    void closeWhenServerEndsOffer();
    void setMessage(int seconds);
    static void OnAnswer(const RAData& offer, const QJsonObject& ret, int err);

    ui::Button enter_, exit_;
    std::unique_ptr<DOPopup> popup_;
    std::optional<RAData> radata_;
    bool relive_ = false;
    int remaining_ = 0;
    Disposable countdown_, enterTap_, exitTap_;
    DisposableGroup serverEnd_;
};

} // namespace brivane
