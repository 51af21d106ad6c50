/*
 * Follows the room's rank and switches the button between its plain label and the place on its
 * pill.
 */
#include "table/SNGBtn.h"

#include "state/GameData.h"

namespace brivane {

SNGBtn::SNGBtn(const ui::Text& msg, const ui::Text& label, const ui::Image& background)
    : msg_(msg), label_(label), background_(background) {
    disposables_ += GameData::Shared().Rank.Subscribe([this](const int& rank) { SetRank(rank); });
}

QString SNGBtn::RankMarkup(int rank) {
    return QStringLiteral("第<color=#ffd028><size=45>%1</size></color>名").arg(rank);
}

// Label and pill are never shown together. Without a rank the old markup stays in the hidden text
// and is rewritten with the next one.
void SNGBtn::SetRank(int rank) {
    const bool ranked = rank > 0;
    msg_.SetActive(ranked);
    background_.SetActive(ranked);
    label_.SetActive(!ranked);
    if (ranked)
        msg_.SetRichText(RankMarkup(rank));
}

} // namespace brivane
