#pragma once

#include "core/DisposableGroup.h"
#include "history/Pager.h"
#include "history/RecallUser.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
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
    /// Fills the page from the answer of "playback".
    void reload(const QJsonObject& ret);

    /// Flips `Collect` and saves or removes the hand.
    void CollectOrCancel();
    void ShareRecord();
    /// Shows all hands or only the user's own, each at the hand last shown in that mode.
    void OnSelfToggle(bool on);

    /// The hand shown (1-based ordinals; 0 asks for the latest), the paging bar and its one
    /// "playback" in flight.
    Pager pager;
    /// The position of the mode not shown (own hands while all show, and the other way).
    int otherModeCurrent = 0;
    bool self = false;
    int handId = 0;
    QString favhand_id, roomID;

    ui::Text InsuranceText, Win27Text;
    ui::View InsuranceGo, Win27Go, RecallUsersParent;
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
    DisposableGroup wiring_;
};

} // namespace brivane
