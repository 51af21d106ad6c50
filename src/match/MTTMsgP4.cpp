/*
 * Requests the current match's tables and turns the answer into list rows, which go to the shared
 * list tab together with the popup height they need.
 */
#include "match/MTTMsgP4.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "state/GameData.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

void MTTMsgP4::requestData() {
    requests.Get(QStringLiteral("/match-rooms"), {{QStringLiteral("match_id"), GameData::Shared().MatchID}},
                 [this](const QString& body) { Fill(body); });
}

void MTTMsgP4::Fill(const QString& body) {
    // Logged before parsing, so a body that fails to parse is in the log too.
    _::Log(QStringLiteral("比赛数据：") + body);
    const auto answer = PageRequests::ParseBody(body, "table list");
    if (!answer)
        return;
    MTTPageRowList rows;
    for (const QJsonValue& v : List(*answer, u"list")) {
        const QJsonObject entry = v.toObject();
        auto row = std::make_shared<TableListGoData>(Int(entry, u"num"), Int(entry, u"gamers_count"),
                                                     Int(entry, u"min"), Int(entry, u"max"));
        // The size before the push is the new row's index, so rows 0, 2, 4 get the background.
        row->needbg = rows.size() % 2 == 0;
        rows.push_back(std::move(row));
    }
    const bool tall = rows.size() > kRowsAtNormalHeight;
    Show(std::move(rows), tall);
}

} // namespace brivane
