#pragma once

#include "match/MTTMsgP2.h"
#include "match/MTTMsgP3.h"
#include "match/MTTMsgP4.h"
#include "match/PageRequests.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QColor>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace brivane {

/// The information page of a multi-table tournament, a pooled popup with four tabs: the
/// overview (from "/match/<id>", with a running clock of the time played), the prizes, the
/// blind structure and the running tables. Opened from the table's rank and match buttons.
class MTTMsg : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("MTTMsg");
    /// The popup's heights: the overview's, and the lists' when they have many rows.
    static constexpr double kNormalHeight = 1010;
    static constexpr double kTallHeight = 1286;
    /// "state" of a tournament that has ended.
    static constexpr int kEnded = 15;

    explicit MTTMsg(QObject* owner);
    ~MTTMsg() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool, shows it (a tap beside it closes it) and fills it.
    static MTTMsg* Open();

    void Init();
    /// Fills the overview from the answer of "/match/<id>".
    void OnOverview(const QString& body);
    /// Animates the popup to its tall or normal height; false when it already has it.
    bool SetGoSize(bool addHeight);
    /// Switches tab `index` (0..3) on, as a tap on its toggle does.
    void SelectTab(int index);

    DOPopup& Popup() { return *popup_; }
    MTTMsgP2& P2() { return *p2_; }
    MTTMsgP3& P3() { return *p3_; }
    MTTMsgP4& P4() { return *p4_; }

    ui::Text MatchName, PlayerNum, TimePassed, ButtomText, EntryFee, LvUpTime, InitalScore, TableNum, RoomPlayerNum,
        RoomNum, Rebuy, AddOn, BlindLv, LimitLevel, HalfBreak, GPSLimit, IPLimit;
    ui::View P1GoParent, P2GoParent, P3GoParent, P4GoParent;
    std::vector<ui::Toggle> Toggles;
    QColor selectCol = Qt::black;
    int timer = 0;
    int state = 0;

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void OnToggle(int index, bool on);
    void ShowTimePassed();
    void StartClock();

    std::vector<ui::Text> labels_;
    std::unique_ptr<MTTMsgP2> p2_;
    std::unique_ptr<MTTMsgP3> p3_;
    std::unique_ptr<MTTMsgP4> p4_;
    std::unique_ptr<DOPopup> popup_;
    ui::Button close_;
    Disposable closeTap_;
    PageRequests requests_;
    Disposable disposable_;
    DisposableGroup toggleTaps_;
};

} // namespace brivane
