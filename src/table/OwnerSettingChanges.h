#pragma once

#include <QJsonObject>
#include <QStringList>

namespace brivane {

class GameData;

/// The room owner's setting changes ("modify"): each known key of the event updates the
/// room state and gives one notice for the table; unknown keys and unusable values are skipped.
class OwnerSettingChanges {
public:
    /// Applies `modify` to `room` and returns the toasts, in the order of the keys.
    static QStringList Apply(const QJsonObject& modify, GameData& room);

    /// "房主将牌局延长了" with the added time in hours, or in minutes below one hour.
    static QString ExtensionText(int seconds);
};

} // namespace brivane
