#pragma once

#include <QString>
#include <QUrl>

namespace brivane {

/// Where the betting views' templates live: "OP.qml" → qrc:/brivane/betting/OP.qml.
class BettingTemplate {
public:
    static QUrl Url(const QString& file) { return QUrl(QStringLiteral("qrc:/brivane/betting/") + file); }
};

} // namespace brivane
