#pragma once

namespace brivane {

class TablePlugins;

/// Plugs insurance into the table: the purchase panel its offers open and the notice of its
/// scene.
class InsurancePlugin {
public:
    /// Where the notice stands on the scene: between the top seats and the board.
    static constexpr double kToastY = 150;

    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
