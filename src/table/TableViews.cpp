#include "table/TableViews.h"

#include "table/ChipsGo.h"
#include "table/players/PlayerViews.h"

namespace brivane {

void TableViews::RegisterTemplates() {
    ChipsGo::Register();
    PlayerViews::Install();
}

} // namespace brivane
