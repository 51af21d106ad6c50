#pragma once

#include <QJsonObject>
#include <QString>

namespace brivane {

/// Log lines never carry the session id or the pin: `Masked` gives the JSON text of an
/// object with the value of every "sid", "pin" and "token" key, at any depth, replaced by
/// "***".
QString Masked(const QJsonObject& o);

} // namespace brivane
