#pragma once

namespace brivane {

/// The pooled views of the table.
class TableViews {
public:
    /// Makes the table's pooled template (the bet stack "UpChip") known to the pool; calling it
    /// again changes nothing. The players' views register themselves (PlayerViews::Install).
    static void RegisterTemplates();
};

} // namespace brivane
