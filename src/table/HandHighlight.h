#pragma once

#include "core/Disposable.h"

#include <QList>

#include <functional>

namespace brivane {

/// The best hand as the views show it: the room's `MaxFiveRank` and `HighlightIndex`, held
/// back after a deal until its public cards have turned (`HandEffects::HighlightDelay`). An
/// app pause drops a held reveal; a new hand and a snapshot show the room's values at once.
class HandHighlight {
public:
    using RankHandler = std::function<void(int rank)>;
    using CardsHandler = std::function<void(const QList<int>& highlight)>;

    /// Calls the handlers (either may be empty) with the values to show now and with every
    /// later change, until the returned handle is disposed.
    static Disposable Follow(RankHandler onRank, CardsHandler onCards);
};

} // namespace brivane
