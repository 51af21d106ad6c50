#pragma once

#include "core/DisposableGroup.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/RangeSlider.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace brivane {

/// The owner's settings panel, a pooled popup: buy-in multiples, extra time, ante, turn
/// countdown and four switches. Only the settings that differ from the room's go out, in one
/// "modify" when save is pressed.
class OwnerPanel : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("OwnerPanel");
    static constexpr double AnteRowHeight = 42;
    /// The settings, in the order of `isChanged`.
    enum Setting {
        Multiples,
        ExtendTime,
        AnteSetting,
        NeedAudit,
        StraddleSetting,
        TurnCountdown,
        OffScore,
        EnterAudit
    };

    explicit OwnerPanel(QObject* owner);
    ~OwnerPanel() override;

    static ui::PoolTemplate Template();
    /// Takes the panel from its pool, shows it as a modal popup and fills it; nullptr without
    /// a pool.
    static OwnerPanel* Open();

    DOPopup& Popup() { return *popup_; }

    void Init();
    // Control handlers.
    void MultipeSliderChanged();
    void ETSliderChanged();
    void AnteSliderChanged();
    void Need_auditToggleChanged();
    void StraddleToggleChanged();
    void Turn_countdownSliderChanged();
    void OffScoreToggleChanged();
    void Need_enterAuditToggleChanged();
    void SendRequest();

    /// The buy-in multiples: one track with a low and a high handle.
    ui::RangeSlider MultipleSlider;
    ui::Slider ExtendTimeSlider, AnteSlider, Turn_countdownSlider;
    ui::Toggle Need_auditToggle, StraddleToggle, OffScoreToggle, Need_enterAuditToggle;
    ui::Button SaveButton, CloseButton;
    ui::Text MSliderNum1, MSliderNum2, ETSliderNum, ASliderNum, T_cNum, MyCoins, CostCoins;
    ui::View AnteSuperscript;
    QList<int> AnteSuperScriptNums;
    /// The pending changes, wire key to value.
    QJsonObject dict;
    std::array<bool, 8> isChanged{};
    int buyTimeCost = 0;

private:
    void AnteSliderInit();
    /// Records `key` = `value` as a change when it differs from the room's `current`.
    void Note(Setting setting, const QString& key, const QJsonValue& value, bool differs);
    void NoteSwitch(Setting setting, const QString& key, const ui::Toggle& toggle, bool current);
    void UpdateSave();

    std::unique_ptr<DOPopup> popup_;
    std::vector<ui::View> anteLabels_;
    DisposableGroup bindings_;
};

} // namespace brivane
