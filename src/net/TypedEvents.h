#pragma once

#include "core/JsonDocument.h"

#include <QJsonObject>
#include <QString>

namespace brivane {

/// The push events read once, at the dispatcher, into small typed records (beside the bus in
/// `net/bus`): each event's decoder publishes its record on its subject of `RxSubjects`, or
/// logs and drops input it refuses, so every subscriber reads the same checked values. A new
/// typed event is a record with its reader and one row of this table.
class TypedEvents {
public:
    /// Decodes `e` and publishes its record; false when `e` is not a typed event.
    static bool Publish(const QString& e, const json::Value& args);
};

} // namespace brivane
