#pragma once

#include "core/Disposable.h"

#include <cstdint>
#include <functional>

namespace brivane {

/// The program's one clock. Every timer, interval and frame step goes through it, so
/// tests can run the whole program on virtual time (VirtualScheduler) while the app
/// runs on Qt's event loop (QtScheduler). Callbacks run on the UI thread.
class Scheduler {
public:
    using Callback = std::function<void()>;
    /// Called once per fixed time step with the step's length in seconds.
    using FrameCallback = std::function<void(double stepSeconds)>;

    /// The fixed time step of the frame loop: 60 steps a second.
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameStep = 1.0 / kFramesPerSecond;

    virtual ~Scheduler();

    /// Runs `cb` once, `ms` milliseconds from now (0 or less: on the next turn of the loop).
    [[nodiscard]] virtual Disposable After(int ms, Callback cb) = 0;
    /// Runs `cb` every `ms` milliseconds, the first time `ms` from now.
    [[nodiscard]] virtual Disposable Every(int ms, Callback cb) = 0;
    /// Runs `cb` on every fixed frame step while subscribed.
    [[nodiscard]] virtual Disposable OnFrame(FrameCallback cb) = 0;
    /// Monotonic time in milliseconds (never goes back, unaffected by wall-clock changes).
    virtual std::int64_t NowMs() const = 0;

    /// The scheduler of the current program (or test). Aborts with a clear message when
    /// none is installed.
    static Scheduler& Shared();
    /// True when a scheduler is installed.
    static bool HasShared();

    /// Installs a scheduler as the shared one for its lifetime (restoring the previous on exit).
    class Scope {
    public:
        explicit Scope(Scheduler& s);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* previous_;
    };
};

} // namespace brivane
