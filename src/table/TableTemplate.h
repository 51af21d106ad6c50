#pragma once

#include <QString>
#include <QUrl>

namespace brivane {

/// Where the table's view templates live: "Seat.qml" → qrc:/brivane/table/Seat.qml.
class TableTemplate {
public:
    static QUrl Url(const QString& file) { return QUrl(QStringLiteral("qrc:/brivane/table/") + file); }
};

} // namespace brivane
