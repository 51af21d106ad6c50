#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"
#include "net/ISocket.h"
#include "net/PendingCalls.h"
#include "net/PushDispatcher.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

namespace brivane {

/// The one Socket.IO session with the game server: logs in with the host's session id on
/// every connect, enters the room or tournament, and carries every remote call. A call is
/// the event "rpc" with one JSON envelope ("f", "args", "seq", "pin", "uid", "ver"); its
/// answer, the event "rpc_ret", is matched by sequence number; each call's time-out (all of
/// them on one timer of the shared scheduler) turns a missing answer into the caller's error
/// path. Error codes 403 and 406
/// end the session centrally; "cmds" and "coins" of every answer are applied before the
/// caller sees it. While the socket stays down for 2 seconds the table shows its connecting
/// overlay (`RxSubjects::Connecting`).
///
/// `Connect::Shared()` exists once `Setup` created it (`Connect::HasShared()`); the object
/// lives in the installed `Connect::Owner`.
class Connect : public SharedInstance<Connect> {
public:
    /// Answer handler of the core form: the answer's "ret" and its "err".
    using AnswerHandler = std::function<void(const QJsonObject& ret, int err)>;
    /// Answer handler of the answer-only form: the answer's "ret", whatever its "err".
    using RetHandler = std::function<void(const QJsonObject& ret)>;
    using ErrorHandler = std::function<void()>;
    using Callback = std::function<void()>;
    /// Creates the socket for the socket URL (`Owner::Domain` + "/socket.io/").
    using SocketFactory = std::function<std::unique_ptr<ISocket>(const QUrl& socketUrl)>;

    static constexpr int kTimeoutSeconds = 5;
    static constexpr int kOverlayDelayMs = 2000;
    static constexpr int kCloseLimitMs = 2000;

    /// Holds the session object that the first `Setup` creates, with the factory of its
    /// socket. The program keeps one for its whole life; tests make one per test.
    class Owner : public SharedInstance<Owner> {
    public:
        explicit Owner(SocketFactory factory);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        /// Base URL of the game server ("SetSocket"); read when the session is created.
        QString Domain = QStringLiteral("http://127.0.0.1:3000");
        /// "SetSocket": stores `domain`. A session made for another address that is not
        /// connected (a start message came first) is made again for this one; a connected
        /// session keeps its server.
        void SetDomain(const QString& domain);
        /// Proxy URL ("SetProxy"); empty: none. Applied process-wide when the session is
        /// created.
        QString Proxy;

    private:
        friend class Connect;
        SocketFactory factory_;
        QString sessionDomain_;
        std::unique_ptr<Connect> session_;
        std::unique_ptr<SharedInstance<Connect>::Scope> scope_;
    };

    explicit Connect(std::unique_ptr<ISocket> socket);
    ~Connect();
    Connect(const Connect&) = delete;
    Connect& operator=(const Connect&) = delete;

    /// With a session id and a room or match id in GameData: creates the session on first
    /// use (in the installed Owner) and opens it; otherwise does nothing.
    static void Setup();
    /// For a start message: `Setup`, and a session that is already connected logs in again
    /// and enters the room or match now named in GameData.
    static void Start();

    /// Core form: `json` holds "f" and, when needed, "args" and "for_match". `success` gets
    /// ("ret", "err") of the answer; `error` runs on refusal or time-out. Either may be
    /// empty (pass `AnswerHandler{}`); the timer runs in every case.
    void Emit(QJsonObject json, AnswerHandler success, ErrorHandler error, int timeoutSeconds = kTimeoutSeconds);
    /// Answer-only form: `success` gets "ret" of every answer that reaches the caller.
    void Emit(QJsonObject json, RetHandler success, ErrorHandler error, int timeoutSeconds = kTimeoutSeconds);
    /// By-name form: {"f": rpc, "args": args}, "args" written even when null.
    void Emit(const QString& rpc, const QJsonValue& args, RetHandler success, ErrorHandler error,
              int timeoutSeconds = kTimeoutSeconds);
    /// Fire and forget: no answer handling, no error path, 5-second timer.
    void Emit(QJsonObject json);

    /// Room entry ("entergame"); `cb` runs after a successful entry.
    void EnterGame(Callback cb = {});
    /// Switches the room (a tournament player moved to another table) and enters it.
    void Enter(const QString& roomId, Callback cb = {});
    /// Polite close: "exit" when open, then `callback` (once) on its answer or after at most
    /// 2 seconds, then the socket is closed; when not open, all of it at once.
    void Close(Callback callback);
    /// Drops every socket handler and closes the socket; no "exit" call.
    void CloseImmediate();
    /// True only when the socket is closed (not while opening or reconnecting).
    bool IsClosed() const;

    /// The socket (for the host bridge's diagnostics and tests).
    ISocket& Socket() { return *socket_; }

private:
    bool Send(const QJsonObject& json, AnswerHandler success, ErrorHandler error, int timeoutSeconds);
    void Open();
    void OnConnect();
    void Login();
    void OnConnectionLost();
    void OnDisconnect(const QJsonArray& args);
    void OnAnswer(const json::Value& args);
    void OnLoginAnswer(const QJsonObject& ret, int err);
    void OnLoginFailed();
    void DropStaleLogin();
    void OnEntryAnswer(const QJsonObject& ret, int err, const Callback& cb);
    void SaveUser(const QJsonObject& ret);

    std::unique_ptr<ISocket> socket_;
    PushDispatcher dispatcher_;
    bool logining_ = false;
    int seq_ = 0;
    // The login call in flight (0: none); it belongs to the connection it was sent on.
    int loginSeq_ = 0;
    // True while the error path of a call the link refused to carry runs.
    bool frameRefused_ = false;
    PendingCalls calls_;
    /// The call being sent, as JSON text; reused, so a call allocates no buffer of its own.
    QByteArray envelope_;
    Disposable connectDisposa_;
    std::map<int, Disposable> closeTimers_;
    int closeCount_ = 0;
};

} // namespace brivane
