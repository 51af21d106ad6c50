#pragma once

#include <QString>

namespace brivane {

class ChipsGrp;

/// One winner's share of one pot, flying to the winner's seat: the chip group view that
/// flies and the winner's uid.
struct GainChip {
    ChipsGrp* Grp = nullptr;
    QString Uid;
};

} // namespace brivane
