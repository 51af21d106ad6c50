#pragma once

#include "core/DisposableGroup.h"

namespace brivane {

class GameData;

/// Subscribes the reducers that apply push events to a GameData, in their fixed order,
/// and starts the room clock. Uses the installed RxSubjects and Scheduler.
class Reducers {
public:
    /// Adds every subscription and the clock to `group`; they must not outlive `data`.
    static void Subscribe(GameData& data, DisposableGroup& group);

    /// One tick of the room clock: `LeftTime` − 1, never below 0, except while a started
    /// game is paused.
    static void ClockTick(GameData& data);
};

} // namespace brivane
