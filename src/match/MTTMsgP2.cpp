/*
 * Fetches the prize list of the current match and turns the answer into the pool total, the
 * paid-place count and list rows. The request's callback passes the body to Fill, which hands the
 * finished rows and the height choice to the shared list tab.
 */
#include "match/MTTMsgP2.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "state/GameData.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {
// "award_total" of a prize pool fixed in advance rather than made of the entries.
constexpr int kFixedPool = -1;
} // namespace

MTTMsgP2::MTTMsgP2(const ui::RecyclingList& list, const ui::Text& jackpotTotal, const ui::Text& count, Resize resize)
    : MTTListTab(list, std::move(resize)), JackpotTotal(jackpotTotal), Count(count) {}

void MTTMsgP2::requestData() {
    requests.Get(QStringLiteral("/match-award"), {{QStringLiteral("match_id"), GameData::Shared().MatchID}},
                 [this](const QString& body) { Fill(body); });
}

void MTTMsgP2::Fill(const QString& body) {
    const auto answer = PageRequests::ParseBody(body, "prize list");
    // An unusable body ends here, before any text or row is touched, so the tab keeps what it
    // showed.
    if (!answer)
        return;
    const int total = Int(*answer, u"award_total");
    JackpotTotal.SetText(total == kFixedPool ? QStringLiteral("固定奖池") : _::Coin2Diamond(total));
    Count.SetText(QString::number(Int(*answer, u"award_count")));
    MTTPageRowList rows;
    for (const QJsonValue& v : List(*answer, u"list")) {
        const QJsonObject entry = v.toObject();
        auto row =
            std::make_shared<AwardListGoData>(ToString(entry.value(u"rank")), ToString(entry.value(u"award_name")));
        row->needbg = rows.size() % 2 == 0;
        rows.push_back(std::move(row));
    }
    // Counted before the rows are moved away below: 5 places keep the normal height, 6 make it
    // tall.
    const bool tall = rows.size() > kRowsAtNormalHeight;
    Show(std::move(rows), tall);
}

} // namespace brivane
