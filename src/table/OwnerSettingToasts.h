#pragma once

#include <QString>
#include <QStringList>

namespace brivane {

struct OwnerSettingChanges;

/// The table's notices of the room owner's setting changes: one toast per change, in the
/// order of the event's keys.
class OwnerSettingToasts {
public:
    static QStringList Of(const OwnerSettingChanges& changes);

    /// "房主将牌局延长了" with the added time in hours, or in minutes below one hour.
    static QString ExtensionText(int seconds);
};

} // namespace brivane
