/*
 * Turns each table command into a host method name and a compact JSON array, which Send passes to
 * the registered callback. Power takes another path, because it needs an answer: it calls the
 * host's power function directly. The commands ignore Send's result, so one issued before a
 * callback is registered is logged and dropped, not kept for later.
 */
#include "host/HostCommander.h"

#include "core/Log.h"
#include "host/HostAbi.h"

#include <QJsonDocument>

namespace brivane {

namespace {
constexpr int kPowerFallback = 50;
} // namespace

bool HostCommander::Send(const char* method, const QJsonArray& args) {
    // The named array keeps the text alive for the whole call. OptionToggle(true, 2) arrives as
    // [true,2], and a command without arguments as [].
    const QByteArray json = QJsonDocument(args).toJson(QJsonDocument::Compact);
    if (HostAbi::DeliverCommand(method, json.constData()))
        return true;
    _::Log(QStringLiteral("Brivane: 宿主未注册命令回调，丢弃命令 ") + QLatin1String(method));
    return false;
}

void HostCommander::Exit() {
    Send("closeGame", {});
}
void HostCommander::PayFor() {
    Send("payFor", {});
}
void HostCommander::GameEnd(const QString& id, const QString& page) {
    Send("gameEnd", {id, page});
}

int HostCommander::Power() {
    const int level = HostAbi::AskPower();
    // Any negative level becomes 50, whether it is the -1 for no function or the host's own
    // answer. A level of 0 is a real reading and is kept.
    return level < 0 ? kPowerFallback : level;
}

void HostCommander::Audit() {
    Send("jumpToVerify", {});
}
void HostCommander::Chat() {
    Send("openChat", {});
}
void HostCommander::ShareRecord(int handId) {
    Send("shareGameRecord", {handId});
}
void HostCommander::ShareGameRoom(const QString& text) {
    Send("shareGame", {text});
}
void HostCommander::ShareSNGResult(const QString& path) {
    Send("shareSNGResult", {path});
}
void HostCommander::VoiceIconToggle(bool state) {
    Send("voiceIconToggle", {state});
}
// A host that cannot take the toggle changes nothing at the table: the failure is ignored.
void HostCommander::OptionToggle(bool state, int type) {
    Send("gameMessageIsShowToggle", {state, type});
}
void HostCommander::TurnAlert() {
    Send("turnAlert", {});
}
void HostCommander::InitHx(const QString& roomId) {
    Send("initHx", {roomId});
}
void HostCommander::CanAudioPlay(bool canPlay) {
    Send("canAudioPlay", {canPlay});
}
void HostCommander::CloseChat() {
    Send("closeChat", {});
}

} // namespace brivane
