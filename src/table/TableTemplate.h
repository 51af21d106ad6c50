#pragma once

#include "ui/toolkit/Templates.h"

namespace brivane {

/// Where the table's view templates live: "Seat.qml" → qrc:/brivane/table/Seat.qml.
class TableTemplate {
public:
    static QUrl Url(const QString& file) { return ui::Templates::ModuleUrl(QStringLiteral("table"), file); }
};

} // namespace brivane
