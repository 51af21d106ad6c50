#pragma once

#include "core/JsonDocument.h"

#include <QJsonObject>

namespace brivane {

/// Permissions the server grants the local player at any moment, from the "cmds" object
/// of RPC answers and push events and from the push "prompt". Owned by GameData
/// (`GameData::Shared().MyCmd`), so a test's fresh GameData starts with both false.
class MyCmd {
public:
    /// The local player may top up now.
    bool Takecoin = false;
    /// The local player may stand up now.
    bool Unseat = false;

    /// Applies "takecoin" and "unseat" of `data` (a number is true when not 0, a boolean as
    /// is); other keys are ignored and flags not named keep their value.
    void SetCmd(const json::Value& data);
};

} // namespace brivane
