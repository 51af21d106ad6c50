#pragma once

#include <QJsonObject>
#include <QString>

namespace brivane {

/// The record published for a push event: the event's "args" object and its name.
/// A record created locally may carry neither.
struct RxData {
    QJsonObject Data;
    QString E;
};

} // namespace brivane
