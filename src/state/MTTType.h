#pragma once

namespace brivane {

/// The blind structure of a tournament ("options"."blind_type").
enum class MTTType : int {
    None = 0,
    Normal = 1,
    Fast = 2,
};

} // namespace brivane
