#pragma once

namespace brivane {

class TablePlugins;

/// Plugs insurance into the table: the purchase panel its offers open and the notice of its
/// scene.
class InsurancePlugin {
public:
    /// Where the notice stands: at the bottom of the scene, in the band the action panel uses;
    /// nobody acts while insurance runs, and the board and the seats stay in sight.
    static constexpr double kToastBottom = 40;

    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
