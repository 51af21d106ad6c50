#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>

namespace brivane {

/// The one receiver of the host app's messages (name + one string argument): endpoints,
/// the start of a table ("InitGame") or tournament ("InitMatch"), chat and voice notices,
/// "CanPlay". It is also the single way out of the table view (`Exit`, `ExitCb`) and turns
/// the app's pause, resume and quit into session actions.
///
/// `External::Instance()` gives the installed receiver, creating a process-wide one on
/// first use when none is installed; tests install their own (`External::Scope`).
class External : public SharedInstance<External> {
public:
    using Callback = std::function<void()>;

    /// Length of the close sequence between clearing the identity and the reset.
    static constexpr int kCloseSequenceMs = 90;

    External();
    ~External();
    External(const External&) = delete;
    External& operator=(const External&) = delete;

    /// The receiver (created on demand).
    static External& Instance();

    /// Handles one host message by name; an unknown name is logged and dropped.
    void OnMessage(const QString& name, const QString& arg);

    /// Leaves the table view: the server goodbye when the socket is not closed (at most
    /// 2 seconds), then the close sequence and the host's "closeGame".
    void Exit();
    /// Leaves without the server goodbye: the close sequence, then "closeGame".
    void ExitCb();
    /// The close sequence, then `callback` in place of "closeGame".
    void ExitCb(Callback callback);

    /// Takes the table view to another table of the same tournament: the reset of a new start
    /// (back to the loading screen, the old table's views returned), then the entry of
    /// `roomId` on the open session; `entered` runs once the server let the user in.
    void ChangeTable(const QString& roomId, Callback entered);

    /// The app went to the background: the socket closes at once, `GamePause` true.
    void OnPause();
    /// The app came back: the session is set up again, `GamePause` false.
    void OnResume();
    /// The app quits: a last "exit" call when the socket is open, then it closes.
    void OnQuit();

    /// True once a start message was handled and until the next close sequence.
    bool NeedReset() const { return needReset_; }

private:
    void InitGame(const QString& arg);
    void InitMatch(const QString& arg);
    bool BeginStart(const QString& name, const QString& arg);
    void CanPlay(const QString& uid);
    void Close(Callback callback);
    static void DefaultCompletion();

    QHash<QString, std::function<void(const QString&)>> handlers_;
    bool needReset_ = false;
    std::map<int, Disposable> closeTimers_;
    int closeCount_ = 0;
};

} // namespace brivane
