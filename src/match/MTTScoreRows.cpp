/*
 * Presents the tournament ranking's player and tab rows by extending the scoreboard's own row
 * maps, so values set here replace those of the same key.
 */
#include "match/MTTScoreRows.h"

#include "core/Format.h"
#include "state/GameData.h"

#include <QColor>
#include <QVariantList>

namespace brivane {

namespace {
const QColor kSelectedTab(0x4a, 0x61, 0x7e);
const QColor kOtherTab(0x38, 0x3F, 0x47);
const QColor kSelectedText(0x18, 0xFF, 0xFF); // cyan A200
const QColor kOtherText(0xFF, 0xFF, 0xFF, 0xB2);
} // namespace

QVariantMap MTTRankRowData::Present() const {
    QVariantMap row = RankData.Present();
    row.insert("type", ViewName(cachedType));
    row.insert("rowHeight", Height(cachedType));
    // Outside a bounty tournament, or without shared game data, these two keys are not added here.
    if (GameData::HasShared() && GameData::Shared().MatchData.IsHunter) {
        row.insert("headCount", QString::number(HeadCount));
        row.insert("hunter", _::Num2CnDigit(HeadAward));
    }
    return row;
}

QVariantMap MTTTabData::Present() const {
    QVariantMap row = ScoreHeaderData({}).Present();
    row.insert("type", ViewName(cachedType));
    row.insert("rowHeight", Height(cachedType));
    const bool room = SelectedIndex == 0;
    // The order is both backgrounds, then both text colours, room tab first in each pair.
    // MTTScore::PinTabs copies this list to the pinned row.
    row.insert("tabColors", QVariantList{room ? kSelectedTab : kOtherTab, room ? kOtherTab : kSelectedTab,
                                         room ? kSelectedText : kOtherText, room ? kOtherText : kSelectedText});
    return row;
}

} // namespace brivane
