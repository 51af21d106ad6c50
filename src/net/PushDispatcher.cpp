/*
 * Takes each push through a room check, then into the shared game state, then onto the bus. The
 * order matters: an entry snapshot sets the room that later pushes are compared with, and commands
 * are stored in MyCmd before publishing, so a subscriber that reads them finds the new ones.
 */
#include "net/PushDispatcher.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "net/LogMask.h"
#include "net/TypedEvents.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

bool IsEntrySnapshot(const QString& e, const json::Value& args) {
    return e == QLatin1String("look") && Int(args, u"is_enter_look") == 1;
}

// The entry snapshot names the room (a tournament table becomes known only here).
void TakeRoomFromEntrySnapshot(const QString& roomid, const json::Value& args) {
    auto& gd = GameData::Shared();
    // The match id is stored before the room, and MatchTableEntered fires last, so its subscribers
    // find both in place.
    gd.MatchID = String(Dict(args, u"options"), u"matchid");
    gd.Room.Set(roomid);
    if (!gd.MatchID.isEmpty())
        RxSubjects::Shared().MatchTableEntered.OnNext(roomid);
}

} // namespace

bool PushDispatcher::Publish(const RxData& data) {
    Subject<RxData>* raw = RxSubjects::Shared().ForEvent(data.E);
    if (raw)
        raw->OnNext(data);
    // The typed call stands on the left so that it runs even when a raw subject exists; with the
    // operands swapped, `||` would skip it.
    return TypedEvents::Publish(data.E, data.Data) || raw;
}

void PushDispatcher::OnPush(const json::Value& socketArgs) {
    const json::Value push = socketArgs.Elements().Element();
    if (!push.isObject()) {
        _::Log(QStringLiteral("Brivane: 无法识别的推送，已忽略"));
        return;
    }
    const QString e = String(push, u"e");
    const QString roomid = String(push, u"roomid");
    const json::Value args = Dict(push, u"args");
    auto& gd = GameData::Shared();
    if (_::LogEnabled()) // the masked JSON text costs more than the dispatch itself
        _::Log(QStringLiteral("接收事件：e=") + e + QStringLiteral(";Room=") + gd.Room.Value() +
               QStringLiteral(";json=") + Masked(push));

    if (IsEntrySnapshot(e, args)) {
        // An entry snapshot skips the room comparison because it replaces the current room. A push
        // with an empty roomid passes as well.
        TakeRoomFromEntrySnapshot(roomid, args);
    } else if (!roomid.isEmpty() && roomid != gd.Room.Value()) {
        _::Log(QStringLiteral("收到异常包,房间ID不一致"));
        return;
    }
    // Done before the check for an empty name, so a push without "e" can still update the
    // commands.
    if (args.contains(QLatin1String("cmds")))
        gd.MyCmd.SetCmd(Dict(args, u"cmds"));
    if (e.isEmpty())
        return;
    const RxData data{args, e};
    // For "prompt" the arguments themselves are the commands; if they also hold "cmds", this
    // second call comes last.
    if (e == QLatin1String("prompt"))
        gd.MyCmd.SetCmd(args);
    if (_::LogEnabled())
        _::Log(QStringLiteral("执行事件:") + e);
    Publish(data);
}

} // namespace brivane
