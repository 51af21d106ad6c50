#pragma once

#include "core/DisposableGroup.h"
#include "history/RecallUser.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace brivane {

/// The hand replay, a pooled popup: one hand of the room per screen with a row per player,
/// all hands or only the user's own, each mode keeping its own position. It keeps its place
/// while pooled, so reopening it in the same room returns to the hand last viewed (or to the
/// newest when the user had reached the last one).
class RecallPage : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("RecallPage");
    static constexpr int kRows = 9;

    explicit RecallPage(QObject* owner);
    ~RecallPage() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool on the dialog layer and opens it.
    static RecallPage* Open();

    /// Shows the page and asks for the hand to show.
    void Opening();
    /// Asks the server for hand `num` (1-based; 0 = the latest) unless a call is in flight.
    void request(int num);
    /// Fills the page from the answer of "playback".
    void reload(const QJsonObject& ret);

    void Left();
    void Right();
    void Left2Start();
    void Right2End();
    void OnPointUpSlider();
    /// Flips `Collect` and saves or removes the hand.
    void CollectOrCancel();
    void ShareRecord();
    void OnSelfToggle(bool on);

    int currentNumber() const { return self ? selfCurrent : totalCurrent; }
    void setCurrentNumber(int n) { (self ? selfCurrent : totalCurrent) = n; }

    int totalNumber = 0, totalCurrent = 0, selfCurrent = 0;
    bool self = false;
    int handId = 0;
    QString favhand_id, roomID;
    bool requesting = false;

    ui::Text Current, Total, InsuranceText, Win27Text;
    ui::View InsuranceGo, Win27Go, RecallUsersParent;
    ui::Slider HandSlider;
    ui::Toggle SelfToggle, Collect;
    std::vector<std::unique_ptr<RecallUser>> RecallUsers;
    DOPopup& Popup() { return *popup_; }

protected:
    void OnDespawn() override;

private:
    static void SetPublicValue(const ui::View& badge, const ui::Text& text, int value);
    void OnRoom(const QString& room);
    /// Saves or removes the hand as the `Collect` toggle now stands.
    void SaveOrRemove();

    std::unique_ptr<DOPopup> popup_;
    bool dragging_ = false;
    DisposableGroup wiring_;
};

} // namespace brivane
