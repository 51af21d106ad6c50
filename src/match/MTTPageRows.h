#pragma once

#include "state/MTTType.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace brivane {

/// A row of the tournament information page's lists (prizes, blind levels, tables). Each
/// records its own type, by which the list picks the row view that shows it.
struct MTTPageData {
    enum class Type { AwardListGo, BBLevelListGo, TableListGo };
    explicit MTTPageData(Type type) : cachedType(type) {}
    virtual ~MTTPageData() = default;
    const Type cachedType;
    /// The row shows its background picture (every other row of the prize and table lists).
    bool needbg = false;
    /// The row's values as its view shows them: "Text", "Text (1)", "Text (2)" and colours.
    virtual QVariantMap Present() const = 0;
    /// The keys every presented row carries (the list's row model roles).
    static QStringList Keys();
    static int Height(Type type);
};

struct AwardListGoData : MTTPageData {
    AwardListGoData(QString rank, QString award)
        : MTTPageData(Type::AwardListGo), Rank(std::move(rank)), Award(std::move(award)) {}
    QString Rank, Award;
    QVariantMap Present() const override;
};

struct BBLevelListGoData : MTTPageData {
    BBLevelListGoData(int level, int bb, int ante)
        : MTTPageData(Type::BBLevelListGo), Level(level), BB(bb), Ante(ante) {}
    int Level, BB, Ante;
    /// Marked as the level now played when `Level` is the room's blind level + 1.
    QVariantMap Present() const override;
    /// A blind or ante figure: the number below 100000, else in ten thousands ("12万").
    static QString SetNumber(int value);
};

struct TableListGoData : MTTPageData {
    TableListGoData(int num, int gamers, int min, int max)
        : MTTPageData(Type::TableListGo), Num(num), gamersCount(gamers), Min(min), Max(max) {}
    int Num, gamersCount, Min, Max;
    QVariantMap Present() const override;
};

using MTTPageRowList = std::vector<std::shared_ptr<MTTPageData>>;

/// The blind structures of the tournaments: big blind and ante of each level, from level 1.
struct BlindLevel {
    int BB = 0;
    int Ante = 0;
};
const std::vector<BlindLevel>& BlindStructure(MTTType type);

} // namespace brivane
