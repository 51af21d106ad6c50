#pragma once

#include "net/bus/RxData.h"

#include <QJsonArray>

namespace brivane {

/// The handler of the Socket.IO event "push" {"e", "roomid", "args"}: checks the room
/// (the entry snapshot, "look" with "is_enter_look" 1, defines it), applies "cmds" and
/// "prompt" to `GameData::MyCmd`, logs, and publishes the event on its subject of
/// `RxSubjects` ("all_in" on Raise). Unknown and foreign-room events are logged and dropped.
class PushDispatcher {
public:
    /// `socketArgs`: the event's argument list; its first element is the push object.
    void OnPush(const json::Value& socketArgs);

    /// Publishes an event on its raw subject and, for a typed event, its record
    /// (`TypedEvents`). False when the name is not known.
    static bool Publish(const RxData& data);
};

} // namespace brivane
