#pragma once

namespace brivane {

/// Decides when the table warns that the game ends within five minutes: once each time the
/// time left falls to 300 seconds or less, re-armed when it rises above 300 again (after the
/// owner has extended the game).
class FiveMinuteWarning {
public:
    static constexpr int Seconds = 300;

    /// Takes the time left; true when the warning is to be shown now.
    bool Update(int leftSeconds) {
        if (leftSeconds > Seconds) {
            shown_ = false;
            return false;
        }
        if (shown_)
            return false;
        shown_ = true;
        return true;
    }

private:
    bool shown_ = false;
};

} // namespace brivane
