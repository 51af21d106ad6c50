#pragma once

#include "match/MTTPageRows.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/RecyclingList.h"
#include "ui/toolkit/RowModel.h"
#include "ui/toolkit/Text.h"

#include <memory>
#include <vector>

namespace brivane {

/// The information page of a sit-and-go, a pooled popup: the entrants, the level time, the
/// prizes of the places paid and the blind levels with the one now played highlighted.
class SNGMsgPage : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("SNGMsgPage");
    /// Prize places shown at most.
    static constexpr int kCups = 3;

    explicit SNGMsgPage(QObject* owner);
    ~SNGMsgPage() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool, shows it (a tap beside it closes it) and fills it.
    static SNGMsgPage* Open();

    void Init();
    /// The prizes of a sit-and-go of `players` entrants paying `fee` each: the whole pool for
    /// 2, 60/40 for 6, 50/30/20 for 9; none for other sizes.
    static std::vector<int> Prizes(int players, int fee);

    DOPopup& Popup() { return *popup_; }
    const MTTPageRowList& Levels() const { return levels_; }

    ui::Text PlayerNum, Time;
    std::vector<ui::View> Cups;
    ui::RecyclingList BlindLvParents;
    int highLight = 0;

private:
    void SetCups();
    void SetBlinds();

    std::vector<ui::Text> cupTexts_;
    ui::RowModel model_;
    MTTPageRowList levels_;
    std::unique_ptr<DOPopup> popup_;
    ui::Button close_;
    Disposable closeTap_;
};

} // namespace brivane
