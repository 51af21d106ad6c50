/*
 * Registers the bet stack's pooled template by passing on to ChipsGo.
 */
#include "table/TableViews.h"

#include "table/ChipsGo.h"

namespace brivane {

void TableViews::RegisterTemplates() {
    ChipsGo::Register();
}

} // namespace brivane
