#pragma once

#include "core/JsonDocument.h"

#include <QJsonObject>
#include <QString>

namespace brivane {

/// The record published for a push event: the event's "args" object and its name.
/// A record created locally may carry neither. `Data` points into the push as it was
/// decoded, shared by every subscriber: read it with the accessors of CShapeExtensions; a
/// QJsonObject of it is built once, on the first request.
struct RxData {
    json::Value Data;
    QString E;
};

} // namespace brivane
