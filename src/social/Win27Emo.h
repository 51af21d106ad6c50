#pragma once

#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/tween/Tween.h"

namespace brivane {

/// The seven-two bonus celebration: it pops up over the middle of the table, holds a moment,
/// fades and goes back to its pool. A second bonus while one shows starts a fresh one.
class Win27Emo : public ui::PooledView {
public:
    static constexpr double kPop = 0.25;
    static constexpr double kSettle = 0.15;
    static constexpr double kStay = 1.6;
    static constexpr double kFade = 0.4;
    static constexpr double kPopScale = 1.2;

    explicit Win27Emo(QObject* owner);
    ~Win27Emo() override;
    static ui::PoolTemplate Template();
    /// Takes one from its pool, puts it under the UI canvas and starts its animation.
    static Win27Emo* Show();

    void Play();

protected:
    void OnDespawn() override;

private:
    void KillTweens();

    ui::Tween scale_, fade_;
};

} // namespace brivane
