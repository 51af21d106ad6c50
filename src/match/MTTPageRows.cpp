/*
 * Turns prize, blind and table rows into the key-value maps that the list's views read, and holds
 * the two built-in blind structures. Each Present starts from one shared default map and
 * overwrites only the values its row type has, so every row carries the full key set.
 */
#include "match/MTTPageRows.h"

#include "core/Format.h"
#include "state/GameData.h"

#include <QColor>

namespace brivane {

namespace {

const QColor kCurrentLevel(0, 255, 255);
const QColor kOtherLevel(255, 255, 255, 102); // white at alpha 0.4
const QString kFinalTable = QStringLiteral("决赛桌");

// Must fill the same keys as MTTPageData::Keys(), so a key added in one place is needed in the
// other.
QVariantMap Row(MTTPageData::Type type, bool needbg) {
    // Indexed by the enum's value, so the order here must follow the enumerators of
    // MTTPageData::Type.
    static const char* const names[] = {"AwardListGo", "BBLevelListGo", "TableListGo"};
    return {{"type", QString::fromLatin1(names[int(type)])},
            {"rowHeight", MTTPageData::Height(type)},
            {"needbg", needbg},
            {"t0", QString()},
            {"t1", QString()},
            {"t2", QString()},
            {"t1Color", QColor(Qt::white)},
            {"t2Color", QColor(Qt::white)}};
}

} // namespace

QStringList MTTPageData::Keys() {
    return {"type", "rowHeight", "needbg", "t0", "t1", "t2", "t1Color", "t2Color"};
}

int MTTPageData::Height(Type type) {
    return type == Type::AwardListGo ? 80 : 64;
}

QVariantMap AwardListGoData::Present() const {
    QVariantMap row = Row(cachedType, needbg);
    row.insert("t0", Rank);
    row.insert("t1", Award);
    return row;
}

// The short form starts at exactly 100000: 99999 is printed in full, while 120000 is divided to 12
// and gets the unit, giving "12万".
QString BBLevelListGoData::SetNumber(int value) {
    if (value < 100000)
        return QString::number(value);
    return _::GeneralNumber(static_cast<float>(value) / 10000.0f, 7) + QStringLiteral("万");
}

QVariantMap BBLevelListGoData::Present() const {
    QVariantMap row = Row(cachedType, false);
    // BlindLv counts from zero and Level from one, so a BlindLv of 0 marks level 1. Without shared
    // game data no row is marked.
    const bool current = GameData::HasShared() && Level == GameData::Shared().BlindLv + 1;
    const QColor color = current ? kCurrentLevel : kOtherLevel;
    row.insert("t0", QString::number(Level));
    // The small blind is not stored but taken as half the big blind, each half formatted on its
    // own: BB 20 gives "10/20", BB 100000 gives "50000/10万".
    row.insert("t1", SetNumber(BB / 2) + QLatin1Char('/') + SetNumber(BB));
    row.insert("t2", QString::number(Ante));
    row.insert("t1Color", color);
    row.insert("t2Color", color);
    return row;
}

QVariantMap TableListGoData::Present() const {
    QVariantMap row = Row(cachedType, needbg);
    // Table number 0 stands for the final table and shows its label instead of a number.
    row.insert("t0", Num == 0 ? kFinalTable : QString::number(Num));
    row.insert("t1", QString::number(gamersCount));
    row.insert("t2", QString::number(Min) + QLatin1Char('/') + QString::number(Max));
    return row;
}

// A level is known only by its position, index 0 being level 1, so inserting an entry renumbers
// all that follow. The tables are function statics, so the returned reference stays valid after
// the call.
const std::vector<BlindLevel>& BlindStructure(MTTType type) {
    static const std::vector<BlindLevel> normal{
        {20, 0},           {30, 0},          {50, 0},           {100, 0},          {150, 10},         {200, 10},
        {250, 25},         {300, 25},        {400, 50},         {600, 50},         {800, 75},         {1000, 100},
        {1200, 125},       {1600, 150},      {2000, 200},       {2500, 250},       {3000, 300},       {4000, 400},
        {5000, 500},       {6000, 600},      {7000, 700},       {8000, 800},       {10000, 1000},     {12000, 1200},
        {16000, 1600},     {20000, 2000},    {25000, 2500},     {30000, 3000},     {40000, 4000},     {50000, 5000},
        {60000, 6000},     {80000, 8000},    {100000, 10000},   {120000, 12000},   {150000, 15000},   {180000, 18000},
        {210000, 21000},   {240000, 24000},  {280000, 28000},   {320000, 32000},   {360000, 36000},   {400000, 40000},
        {450000, 45000},   {500000, 50000},  {550000, 55000},   {600000, 60000},   {650000, 65000},   {700000, 70000},
        {800000, 80000},   {900000, 90000},  {1000000, 100000}, {1200000, 120000}, {1400000, 140000}, {1600000, 160000},
        {1800000, 180000}, {2000000, 200000}};
    static const std::vector<BlindLevel> fast{
        {20, 0},         {40, 0},         {80, 0},         {160, 0},        {240, 0},        {320, 0},
        {400, 40},       {640, 80},       {800, 120},      {1200, 200},     {1600, 200},     {2400, 400},
        {3200, 600},     {4000, 600},     {6400, 800},     {8000, 1200},    {12000, 2000},   {16000, 2000},
        {24000, 4000},   {32000, 6000},   {40000, 6000},   {64000, 8000},   {80000, 12000},  {120000, 20000},
        {160000, 20000}, {240000, 40000}, {320000, 60000}, {400000, 60000}, {640000, 80000}, {800000, 120000}};
    // Every type other than Normal gets the fast table.
    return type == MTTType::Normal ? normal : fast;
}

} // namespace brivane
