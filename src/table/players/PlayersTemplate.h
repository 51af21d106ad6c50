#pragma once

#include <QString>
#include <QUrl>

namespace brivane {

/// Where the player views' templates live: "PlayerSelf.qml" → qrc:/brivane/players/PlayerSelf.qml.
class PlayersTemplate {
public:
    static QUrl Url(const QString& file) { return QUrl(QStringLiteral("qrc:/brivane/players/") + file); }
};

} // namespace brivane
