#include "table/TableViews.h"

#include "table/ChipsGo.h"
#include "table/SeatPlayerView.h"

namespace brivane {

void TableViews::RegisterTemplates() {
    ChipsGo::Register();
    SeatPlayerView::Register();
}

} // namespace brivane
