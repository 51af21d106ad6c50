/*
 * Keeps the tournament settings of a room snapshot, decides at which blind levels rebuy and add-on
 * are open, and looks up the fixed sit-and-go table. ReadOptions fills the limit and the type that
 * the level rules and the lookups then use.
 */
#include "state/MatchData.h"

#include "core/CShapeExtensions.h"

#include <array>
#include <cstdint>

namespace brivane {

using namespace brivane::CShapeExtensions;

namespace {

struct NamedRow {
    const char* name;
    MatchData::Row row;
};

// Indexed by Type - 1.
const std::array<NamedRow, 4> kSngTable{{
    {"快速赛", {200, 2000, 3}},
    {"标准赛", {500, 4000, 5}},
    {"长时赛", {1000, 4000, 10}},
    {"深筹赛", {2000, 8000, 10}},
}};

// Type 1 is index 0 and type 4 is index 3. For anything else the result is null, which the callers
// must check before reading the row.
const NamedRow* RowOf(int type) {
    if (type < 1 || type > static_cast<int>(kSngTable.size()))
        return nullptr;
    return &kSngTable[static_cast<std::size_t>(type - 1)];
}

} // namespace

void MatchData::ReadOptions(const QJsonObject& options) {
    Type = 1;
    LimitLv = Int(options, u"limit_level");
    Time = Int(options, u"raise_time");
    AddOnFee = Int(options, u"add_on_fee");
    Rebuy = Int(options, u"rebuy_count");
    BankrollNum = Int(options, u"start_bankroll");
    Addon = Int(options, u"add_on");
    IsHunter = Int(options, u"reward_ratio") > 0;
    JoinFee = Int(options, u"join_fee");
    RebuyFee = Int(options, u"rebuy_fee");
    MTTType = Int(options, u"blind_type") != 0 ? ::brivane::MTTType::Fast : ::brivane::MTTType::Normal;
}

// In 64 bits: the levels come from the server and may sit at the ends of the int range.
bool MatchData::CanRebuyLv(int blindLv) const {
    // With a limit of 6, levels up to 4 allow a rebuy, level 5 allows only the add-on, and from
    // level 6 both are closed.
    return std::int64_t{blindLv} < std::int64_t{LimitLv} - 1;
}

bool MatchData::CanAddonLv(int blindLv) const {
    return std::int64_t{LimitLv} == std::int64_t{blindLv} + 1;
}

QString MatchData::MatchString() const {
    const NamedRow* r = RowOf(Type);
    return r ? QString::fromUtf8(r->name) : QString();
}

MatchData::Row MatchData::Data() const {
    const NamedRow* r = RowOf(Type);
    return r ? r->row : Row{};
}

} // namespace brivane
