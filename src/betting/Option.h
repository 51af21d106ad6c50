#pragma once

#include "core/DisposableGroup.h"
#include "core/ObservableValue.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QColor>
#include <QList>

#include <memory>
#include <vector>

namespace brivane {

/// The settings page (a pooled popup): voice messages, sound effects, chat bubbles,
/// emoticons and the turn alert; the card colours and the table background, which restyle
/// the table at once; and which shortcut sits on each of the four raise buttons. Every value
/// is stored at once and read again each time the page opens.
class Option : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("Option");
    static inline const QColor NormalColor = QColor(0x18, 0xFF, 0xFF);  // cyan A200
    static inline const QColor DisableColor = QColor(0xBD, 0xBD, 0xBD); // grey 400

    explicit Option(QObject* owner);
    ~Option() override;

    static ui::PoolTemplate Template();
    /// Takes the page from its pool on the dialog layer; nullptr without a pool.
    static Option* Spawn();
    DOPopup& Popup() { return *popup_; }

    /// A type button pressed: the selected shortcut button takes `newType`; a button that
    /// had it takes the old type, so no two share one.
    void OnClickTypeButton(int newType);
    /// The selected switch shows `label`; a switch that showed it takes the old label.
    void OnClickTypeBtnNameChange(const QString& label);

    std::vector<ui::Toggle> Toggles, PokerCol, BgCol, RBtnParent;
    std::vector<ui::Text> RBtnTexts;
    ui::View Triangle, TypesParent;
    ui::Toggle TurnAlert;
    int pokerColType = 0, bgColType = 0, presentSelect = -1;
    QList<int> rBtnTypes;

protected:
    void OnSpawn() override;

private:
    /// Each card-colour choice shows the four aces in its scheme, each background its theme.
    void DrawChoices();
    void Wire();
    void OnSwitch(std::size_t index, bool on);
    void OnShortcutSwitch(std::size_t index, bool on);
    /// The page ends under its lowest section shown, so no empty band waits for the types.
    void FitHeight();
    /// One of `choices` is on at a time; the one turned on is stored in `setting`.
    void WireChoices(const std::vector<ui::Toggle>& choices, ObservableValue<int>& setting);
    /// Keeps exactly one of `choices` on; `chosen` turned on.
    static void Choose(const std::vector<ui::Toggle>& choices, std::size_t chosen);

    std::unique_ptr<DOPopup> popup_;
    std::vector<ui::Button> typeButtons_;
    ui::Button close_;
    DisposableGroup wiring_;
    bool loading_ = false;
};

} // namespace brivane
