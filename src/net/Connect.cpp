#include "net/Connect.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/IUserNotice.h"
#include "net/LogMask.h"
#include "net/RemarkMap.h"
#include "net/RpcEnvelope.h"
#include "net/Version.h"
#include "net/bus/RxSubjects.h"
#include "net/socketio/ProxySettings.h"
#include "state/GameData.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

constexpr int kErrConflict = 403;
constexpr int kErrNoRoom = 406;
constexpr int kErrLimited = 1301;
constexpr int kErrAuditing = 1302;

const QString kToastLoginFailed = QStringLiteral("登录校验失败~");
const QString kToastLoginTimeout = QStringLiteral("连接服务器超时，请稍后再试~");
const QString kToastLoginUnsent = QStringLiteral("登录请求无法发送到服务器，请稍后再试~");
const QString kToastNoRoomAnswer = QStringLiteral("牌局不存在！");
const QString kToastAuditing = QStringLiteral("您已申请进入，请等待审核");
const QString kToastLimited = QStringLiteral("您被房主限制进入牌局");
const QString kToastNoRoomEntry = QStringLiteral("牌局不存在");
const QString kToastServerEnded = QStringLiteral("服务器已断开连接，请稍后再试~");
// The reason the Socket.IO client gives when the server itself ended the session.
const QString kServerDisconnect = QStringLiteral("io server disconnect");

// Without a notice service (a host that shows nothing) the message still reaches the log.
void ToastThenExit(const QString& msg) {
    if (IUserNotice::HasShared())
        IUserNotice::Shared().ToastThenExit(msg);
    else
        _::Log(QStringLiteral("Brivane: 无提示服务，丢弃提示 ") + msg);
}

} // namespace

Connect::Owner::Owner(SocketFactory factory) : factory_(std::move(factory)) {}

Connect::Owner::~Owner() {
    scope_.reset();
    session_.reset();
}

void Connect::Owner::SetDomain(const QString& domain) {
    Domain = domain;
    if (!session_ || domain == sessionDomain_ || session_->socket_->GetState() == ISocket::State::Open)
        return;
    _::Log(QStringLiteral("Brivane: 会话尚未连接，改用新的服务器地址"));
    scope_.reset();
    session_.reset();
    Setup();
}

Connect::Connect(std::unique_ptr<ISocket> socket) : socket_(std::move(socket)) {}

Connect::~Connect() {
    if (socket_) {
        socket_->OffAll();
        socket_->Close();
    }
}

void Connect::Setup() {
    const auto& gd = GameData::Shared();
    if (gd.Sid.isEmpty() || (gd.MatchID.isEmpty() && gd.Room.Value().isEmpty()))
        return;
    if (!HasShared()) {
        auto& owner = Owner::Shared();
        if (!owner.Proxy.isEmpty())
            socketio::ProxySettings::Set(owner.Proxy);
        owner.session_ = std::make_unique<Connect>(owner.factory_(QUrl(owner.Domain + QStringLiteral("/socket.io/"))));
        owner.scope_ = std::make_unique<SharedInstance<Connect>::Scope>(*owner.session_);
        owner.sessionDomain_ = owner.Domain;
        _::Log(QStringLiteral("Brivane: Socket URL=") + owner.Domain);
    }
    Shared().Open();
}

void Connect::Start() {
    const bool existed = HasShared();
    Setup();
    if (!existed || !HasShared() || Shared().socket_->GetState() != ISocket::State::Open)
        return; // the coming connect logs in and enters
    // Without a new login and entry the table would wait for the old room's snapshot.
    _::Log(QStringLiteral("Brivane: 新的开始消息，重新登录并进入"));
    Shared().Login();
}

void Connect::Open() {
    socket_->OffAll();
    socket_->On(QStringLiteral("connect"), [this](const QJsonArray&) { OnConnect(); });
    for (const char* e : {"connecting", "reconnecting", "reconnect_attempt", "reconnect_failed"})
        socket_->On(QLatin1String(e), [this](const QJsonArray&) { OnConnectionLost(); });
    socket_->On(QStringLiteral("disconnect"), [this](const QJsonArray& args) { OnDisconnect(args); });
    socket_->On(QStringLiteral("push"), [this](const json::Value& args) { dispatcher_.OnPush(args); });
    socket_->On(QStringLiteral("rpc_ret"), [this](const json::Value& args) { OnAnswer(args); });
    socket_->Open();
}

void Connect::OnConnect() {
    _::Log(QStringLiteral("Brivane: 连接建立成功，执行login逻辑……"));
    Login();
}

void Connect::Login() {
    logining_ = false;
    DropStaleLogin();
    QJsonObject json{{"f", "login"}, {"args", QJsonObject{{"sid", GameData::Shared().Sid}}}};
    const int seq = seq_ + 1;
    const bool sent = Send(
        json, [this](const QJsonObject& ret, int err) { OnLoginAnswer(ret, err); }, [this] { OnLoginFailed(); },
        kTimeoutSeconds);
    // Only a login that went out blocks the other calls: a refused one would block them
    // until the next connect.
    if (sent) {
        logining_ = true;
        loginSeq_ = seq;
    }
}

void Connect::DropStaleLogin() {
    if (loginSeq_ == 0)
        return;
    calls_.Remove(loginSeq_);
    loginSeq_ = 0;
}

void Connect::OnLoginFailed() {
    logining_ = false;
    loginSeq_ = 0;
    // The answer of a login whose connection dropped can never come: the manager is
    // reconnecting, and the next connection logs in anew. Only a live link that stays
    // silent means the server cannot be reached.
    if (socket_->GetState() != ISocket::State::Open) {
        _::Log(QStringLiteral("Brivane: 登录请求所在的连接已断开，等待重连后重新登录"));
        return;
    }
    // A link that cannot carry the login (a frame over the server's limit) is not a time-out.
    ToastThenExit(frameRefused_ ? kToastLoginUnsent : kToastLoginTimeout);
}

void Connect::OnLoginAnswer(const QJsonObject& ret, int err) {
    logining_ = false;
    loginSeq_ = 0;
    if (err != 0) {
        ToastThenExit(kToastLoginFailed);
        return;
    }
    _::Log(QStringLiteral("Brivane: 登陆成功，准备进入房间……"));
    SaveUser(ret);
    EnterGame();
}

void Connect::SaveUser(const QJsonObject& ret) {
    auto& gd = GameData::Shared();
    const QJsonObject profile = Dict(ret, u"profile");
    gd.Uid = String(profile, u"uid");
    gd.Name = String(profile, u"name");
    gd.Avatar = String(profile, u"avatar");
    gd.Pin = String(Dict(ret, u"token"), u"pin");
}

void Connect::OnDisconnect(const QJsonArray& args) {
    // The client does not reconnect after the server ended the session: without a word the
    // table would sit there frozen.
    if (args.isEmpty() || args.first().toString() != kServerDisconnect)
        return;
    _::Log(QStringLiteral("Brivane: 服务器结束了会话"));
    ToastThenExit(kToastServerEnded);
}

void Connect::OnConnectionLost() {
    // After the room has ended no entry follows a reconnection, so nothing would take the cover
    // down again.
    if (GameData::Shared().GameEnd)
        return;
    connectDisposa_ = Scheduler::Shared().After(kOverlayDelayMs, [] { RxSubjects::Shared().Connecting.OnNext(true); });
}

void Connect::EnterGame(Callback cb) {
    const auto& gd = GameData::Shared();
    if (gd.GameEnd)
        return;
    QJsonObject args;
    if (!gd.IsMatchState || gd.MatchID.isEmpty())
        args.insert("roomid", gd.Room.Value());
    else
        args.insert("matchid", gd.MatchID);
    args.insert("ver", AppVersion());
    args.insert("club_id", gd.ClubID);
    Send(
        QJsonObject{{"f", "entergame"}, {"args", args}},
        [this, cb = std::move(cb)](const QJsonObject& ret, int err) { OnEntryAnswer(ret, err, cb); }, [] {},
        kTimeoutSeconds);
}

void Connect::OnEntryAnswer(const QJsonObject&, int err, const Callback& cb) {
    _::Log(QStringLiteral("Brivane: 进入房间逻辑执行完毕"));
    if (err == 0)
        RemarkMap::Load();
    if (err == kErrAuditing)
        ToastThenExit(kToastAuditing);
    else if (err == kErrLimited)
        ToastThenExit(kToastLimited);
    else if (err != 0)
        ToastThenExit(kToastNoRoomEntry);
    connectDisposa_.Dispose();
    RxSubjects::Shared().Connecting.OnNext(false);
    if (err == 0 && cb)
        cb();
}

void Connect::Enter(const QString& roomId, Callback cb) {
    auto& gd = GameData::Shared();
    gd.Room.Set(roomId);
    gd.IsMatchState = false;
    EnterGame(std::move(cb));
}

void Connect::Emit(QJsonObject json, AnswerHandler success, ErrorHandler error, int timeoutSeconds) {
    Send(json, std::move(success), std::move(error), timeoutSeconds);
}

void Connect::Emit(QJsonObject json, RetHandler success, ErrorHandler error, int timeoutSeconds) {
    AnswerHandler forward;
    if (success)
        forward = [success = std::move(success)](const QJsonObject& ret, int) { success(ret); };
    Send(json, std::move(forward), std::move(error), timeoutSeconds);
}

void Connect::Emit(const QString& rpc, const QJsonValue& args, RetHandler success, ErrorHandler error,
                   int timeoutSeconds) {
    Emit(QJsonObject{{"f", rpc}, {"args", args}}, std::move(success), std::move(error), timeoutSeconds);
}

void Connect::Emit(QJsonObject json) {
    Emit(std::move(json), RetHandler([](const QJsonObject&) {}), {});
}

bool Connect::Send(const QJsonObject& json, AnswerHandler success, ErrorHandler error, int timeoutSeconds) {
    const auto& gd = GameData::Shared();
    if (socket_->GetState() != ISocket::State::Open || gd.Sid.isEmpty() || logining_) {
        _::Log(QStringLiteral("Brivane: 拒绝发送 ") + String(json, u"f"));
        if (error)
            error();
        return false;
    }
    const int seq = ++seq_;
    const QString version = AppVersion();
    const RpcEnvelope envelope{seq, gd.Pin, gd.Uid, version};
    if (_::LogEnabled())
        _::Log(QStringLiteral("Brivane: rpc ") + Masked(envelope.MergedInto(json)));
    envelope_.resize(0);
    envelope.AppendTo(envelope_, json);
    if (!socket_->Emit(QStringLiteral("rpc"), envelope_)) {
        _::Log(QStringLiteral("Brivane: 请求未能发出 ") + String(json, u"f"));
        frameRefused_ = true;
        if (error)
            error();
        frameRefused_ = false;
        return false;
    }
    calls_.Add(seq, timeoutSeconds * 1000, std::move(success), std::move(error));
    return true;
}

// Read where it was decoded: only the "ret" a handler is given becomes a QJsonObject.
void Connect::OnAnswer(const json::Value& args) {
    const json::Value answer = args.isArray() && !args.isEmpty() ? args.Elements().Element() : json::Value();
    if (!answer.isObject()) {
        _::Log(QStringLiteral("Brivane: 无法识别的应答，已忽略"));
        return;
    }
    auto& gd = GameData::Shared();
    const QString roomid = String(answer, u"roomid");
    // Before the first snapshot there is no room to compare with: a tournament's entry
    // answer names the table the server seated us at.
    if (!roomid.isEmpty() && !gd.Room.Value().isEmpty() && roomid != gd.Room.Value()) {
        _::Log(QStringLiteral("Brivane: 应答房间ID不一致，已忽略 seq=") + QString::number(Int(answer, u"seq")));
        return;
    }
    const json::Value ret = Dict(answer, u"ret");
    if (ret.contains(QLatin1String("cmds")))
        gd.MyCmd.SetCmd(Dict(ret, u"cmds"));
    if (ret.contains(QLatin1String("coins")))
        gd.Coins = Int(ret, u"coins");
    const int err = Int(answer, u"err");
    if (err == kErrNoRoom && !(IUserNotice::HasShared() && IUserNotice::Shared().MatchResultOpen())) {
        ToastThenExit(kToastNoRoomAnswer);
        return;
    }
    if (err == kErrConflict) {
        // Only the answer to a call of ours may end the session: a stray one is noise.
        if (!calls_.Contains(Int(answer, u"seq"))) {
            _::Log(QStringLiteral("Brivane: 未知请求的403应答，已忽略 seq=") + QString::number(Int(answer, u"seq")));
            return;
        }
        if (IUserNotice::HasShared())
            IUserNotice::Shared().ConflictAlert();
        else
            _::Log(QStringLiteral("Brivane: 登录已过期，请重新登录"));
        return;
    }
    // An action's answer mostly carries an empty "ret": no object is made for it.
    if (const AnswerHandler handler = calls_.TakeAnswerHandler(Int(answer, u"seq")))
        handler(ret.isEmpty() ? QJsonObject() : ret.toObject(), err);
}

void Connect::Close(Callback callback) {
    const int id = ++closeCount_;
    auto done = std::make_shared<bool>(false);
    auto finish = [this, id, done, callback = std::move(callback)] {
        if (*done)
            return;
        *done = true;
        closeTimers_.erase(id);
        if (callback)
            callback();
        CloseImmediate();
    };
    closeTimers_[id] = Scheduler::Shared().After(kCloseLimitMs, finish);
    if (socket_->GetState() == ISocket::State::Open)
        Emit(QJsonObject{{"f", "exit"}}, RetHandler([finish](const QJsonObject&) { finish(); }), {});
    else
        finish();
}

void Connect::CloseImmediate() {
    // A drop just before leaving must not raise the connecting cover over what comes after.
    connectDisposa_.Dispose();
    socket_->OffAll();
    socket_->Close();
}

bool Connect::IsClosed() const {
    return socket_->GetState() == ISocket::State::Closed;
}

} // namespace brivane
