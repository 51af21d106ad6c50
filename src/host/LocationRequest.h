#pragma once

#include "core/Disposable.h"

#include <QGeoPositionInfoSource>

#include <array>
#include <functional>
#include <memory>

namespace brivane {

/// One reading of the device's location with a budget of 3 seconds of frame time: the
/// source is started, and the request ends with `success` ([longitude, latitude] of the
/// first valid reading) or `fail` (no source, no positioning method, a source error, or no
/// reading within the budget). The source is stopped when the request ends.
class LocationRequest {
public:
    using Success = std::function<void(std::array<float, 2> lonLat)>;
    using Fail = std::function<void()>;
    using SourceFactory = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;

    static constexpr double kBudgetSeconds = 3.0;

    /// Starts a request on `source` (none: `fail` runs at once). The handle cancels it;
    /// once it has ended, disposing does nothing.
    [[nodiscard]] static Disposable Start(std::unique_ptr<QGeoPositionInfoSource> source, Success success, Fail fail);
};

} // namespace brivane
