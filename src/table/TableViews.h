#pragma once

namespace brivane {

/// The pooled views of the table.
class TableViews {
public:
    /// Makes the table's pooled templates (the bet stack "UpChip" and the players' views
    /// "PlayerSelf", "PlayerOppo") known to the pool; calling it again changes nothing.
    static void RegisterTemplates();
};

} // namespace brivane
