#pragma once

#include "core/Disposable.h"
#include "core/DisposableGroup.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"
#include "ui/widgets/CButton.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace brivane {

class Avatar;

/// The paid check of how two players at the table have played together, a pooled popup: the
/// user picks two of the seated players (one preselected from a profile), pays the check's
/// fee once per pair and room, and the figures open in `PartnerData`.
class PartnerList : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("PartnerList");
    /// A row of three choices and the gap under it.
    static constexpr double kRowHeight = 269;
    static constexpr double kRowGap = 40;
    static constexpr int kPerRow = 3;
    /// Where the enter button's label stands with and without the price tag beside it.
    static constexpr double kLabelShiftUnpaid = -70.2;

    explicit PartnerList(QObject* owner);
    ~PartnerList() override;

    static ui::PoolTemplate Template();
    /// Takes the popup from its pool, shows it and runs `Init(uid)`; nullptr without a pool.
    static PartnerList* Open(const QString& uid);

    DOPopup& Popup() { return *popup_; }

    void Init(const QString& uid);
    /// Shows the figures of the chosen pair, asking to pay first when not yet paid for.
    void OnClickEnter();
    /// The payment question.
    static QString PayAsk(int fee);
    /// The template of one player choice.
    static QUrl ListChildPre();

    ui::View ToggleList;
    CButton EnterBtn;
    ui::View EnterLabel, PriceTag;
    ui::Text Text_CheckFee;
    QStringList aimUid;
    int checkFee = 0;
    bool hasChacked = false;
    double sizeDeltaY = 0;

    /// One player to choose.
    struct Choice {
        QString uid;
        ui::View root;
        ui::Toggle toggle;
        std::unique_ptr<Avatar> avatar;
        Disposable changed;
    };
    std::vector<std::unique_ptr<Choice>> choices;

protected:
    void OnDespawn() override;

private:
    void AddChoice(const QString& uid, const QString& name, const QString& avatar, bool on);
    void OnChoice(Choice& choice, bool on);
    void AskHasChecked();
    void FetchData();
    void ClearChoices();

    std::unique_ptr<DOPopup> popup_;
    ui::Text price_;
    DisposableGroup taps_;
    /// Counts the requests, so an answer for an earlier pair or opening is dropped.
    int request_ = 0;
};

} // namespace brivane
