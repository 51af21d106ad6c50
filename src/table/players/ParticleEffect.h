#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <vector>

namespace brivane {

/// A particle effect of a player view: an item whose template animates while its `running`
/// property is set. Playing shows it for one burst; a looping effect starts a new burst
/// whenever one ends, until stopped.
class ParticleEffect {
public:
    /// One burst.
    static constexpr int BurstMs = 1200;
    /// One spark's flight (the template's animation).
    static constexpr int FlightMs = 600;
    /// Sparks of a burst, one every 45 degrees.
    static constexpr int Sparks = 8;

    ParticleEffect() = default;
    explicit ParticleEffect(ui::View item) : item_(std::move(item)) {}

    void Play(bool loop = false);
    void Stop();
    /// Puts a stepped effect's sparks where they are `seconds` after it started, their eight
    /// directions turned clockwise by `turnDegrees`. They are moved here rather than by the
    /// template's bindings or a turned holder: a turned spark is drawn into a picture of its
    /// own anew at every repaint, an upright one straight onto the window.
    void StepTo(double seconds, double turnDegrees = 0);
    bool IsPlaying() const { return playing_; }
    bool IsLooping() const { return loop_; }
    const ui::View& Item() const { return item_; }

private:
    void Burst();
    void MakeSparks() const;

    ui::View item_;
    std::vector<QQuickItem*> sparks_; ///< a stepped effect's, found at its first step
    bool playing_ = false;
    bool loop_ = false;
    Disposable end_;
};

} // namespace brivane
