#pragma once

#include "core/DisposableGroup.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"

#include <QString>

#include <memory>

namespace brivane {

class Avatar;

/// The result of an early cash-out, a pooled popup: the player's picture, the chips bought in
/// and the gain or loss.
class OffScore : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("OffScore");

    explicit OffScore(QObject* owner);
    ~OffScore() override;

    static ui::PoolTemplate Template();
    /// Takes the popup from its pool and shows the result over a dimming layer; nullptr
    /// without a pool.
    static OffScore* Open(const QString& avatar, int takeCoin, int profit);

    DOPopup& Popup() { return *popup_; }

    void Show(const QString& avatar, int takeCoin, int profit);

    ui::View Avt;
    ui::Text TakeCoinText, ProfitText;

private:
    std::unique_ptr<DOPopup> popup_;
    std::unique_ptr<Avatar> picture_;
    DisposableGroup taps_;
};

} // namespace brivane
