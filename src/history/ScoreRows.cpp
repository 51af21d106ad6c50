/*
 * Turns a player list from the server into typed rows and then into maps of display values. Build
 * puts the header and room figures first, lets either the cash or the tournament branch add the
 * players, and ends with the spectators, whom that branch collects on the way. Present then asks
 * each row for its map. Each map starts from one set of defaults, which the row type overwrites
 * where it has something to show.
 */
#include "history/ScoreRows.h"

#include "core/Format.h"
#include "state/GameData.h"

#include <QColor>
#include <QJsonArray>
#include <QVariantList>

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

const QColor kGold(0xff, 0xd0, 0x28);

// Falls back to the plain name when there is no shared game state, so rows can be built without
// it.
QString Nick(const QString& uid, const QString& name) {
    return GameData::HasShared() ? GameData::Shared().GetRemarkOrName(uid, name) : name;
}

bool IsMe(const QString& uid) {
    return GameData::HasShared() && GameData::Shared().IsMe(uid);
}

// Every key carries a value, so each row view reads a value of its kind.
QVariantMap Row(Data::Type type) {
    // These keys have to stay the same set as ScoreRows::Keys, which names the roles of the list's
    // model. A key added to one belongs in the other as well.
    return {{"type", Data::ViewName(type)},
            {"rowHeight", Data::Height(type)},
            {"name", QString()},
            {"nameColor", QColor(Qt::white)},
            {"total", QString()},
            {"score", QString()},
            {"scoreColor", QColor(Qt::white)},
            {"dim", false},
            {"rank", 0},
            {"guests", QVariantList()},
            {"headCount", QString()},
            {"hunter", QString()},
            {"tabColors", QVariantList()}};
}

// A player's row: the name, in gold on the local user's own row.
QVariantMap PlayerNamed(Data::Type type, const QString& nick, const QString& uid) {
    QVariantMap row = Row(type);
    row.insert("name", nick);
    row.insert("nameColor", IsMe(uid) ? kGold : QColor(Qt::white));
    return row;
}

// A list entry of the answer as a player record; entries that are not objects are skipped.
QList<QJsonObject> Entries(const QJsonObject& ret) {
    // Keeps the order of the answer, which the stable sorts below use to settle ties.
    QList<QJsonObject> out;
    for (const QJsonValue& v : List(ret, u"list"))
        if (v.isObject())
            out << v.toObject();
    return out;
}

} // namespace

const std::vector<Field<PlayerModel>>& PlayerModel::Fields() {
    // Ties each JSON key to its member for ToObject. The table is built on the first call, and
    // later calls return the same one.
    static const std::vector<Field<PlayerModel>> fields{
        StringField<PlayerModel>("avatar", &PlayerModel::avatar),
        IntField<PlayerModel>("bankroll", &PlayerModel::bankroll),
        IntField<PlayerModel>("coins", &PlayerModel::coins),
        StringField<PlayerModel>("name", &PlayerModel::name),
        IntField<PlayerModel>("takecoin", &PlayerModel::takecoin),
        StringField<PlayerModel>("uid", &PlayerModel::uid),
        BoolField<PlayerModel>("in_room", &PlayerModel::in_room),
        IntField<PlayerModel>("seat", &PlayerModel::seat),
        IntField<PlayerModel>("match_rank", &PlayerModel::match_rank),
        IntField<PlayerModel>("head_count", &PlayerModel::head_count),
        IntField<PlayerModel>("award_value", &PlayerModel::award_value),
    };
    return fields;
}

int Data::Height(Type type) {
    switch (type) {
    case Type::ScoreHeader:
    case Type::GuestHeader:
        return 80;
    case Type::InsuranceRow:
    case Type::Award27Row:
    case Type::PlayerRow:
    case Type::RankRow:
        return 90;
    case Type::LeaveIcon:
        return 44;
    case Type::MTTRankRow:
        // Tests for the shared game state first; without it the row gets the plain height of 90.
        return GameData::HasShared() && GameData::Shared().MatchData.IsHunter ? 128 : 90;
    case Type::MTTTabRow:
        return 128;
    case Type::GuestRow:
        break;
    }
    // Reached by GuestRow. The switch has no default label, so a compiler can warn when a new type
    // is not handled.
    return 220;
}

QString Data::ViewName(Type type) {
    // Indexed by the number of the type, so the order has to match Data::Type: PlayerRow is 3 and
    // names[3] is "PlayerRow". A type inserted in the middle of the enum needs its name at the
    // same place here.
    static const char* const names[] = {"ScoreHeader", "InsuranceRow", "Award27Row", "PlayerRow",  "RankRow",
                                        "LeaveIcon",   "GuestHeader",  "GuestRow",   "MTTRankRow", "MTTTabRow"};
    return QString::fromLatin1(names[int(type)]);
}

QVariantMap ScoreHeaderData::Present() const {
    QVariantMap row = Row(cachedType);
    // One title over each of the rows' three columns.
    row.insert("name", List.value(0));
    // value() gives an empty string beyond the end of the list, so a header with fewer titles
    // leaves its column blank.
    row.insert("total", List.value(1));
    row.insert("score", List.value(2));
    return row;
}

QVariantMap NumberRowData::Present() const {
    QVariantMap row = Row(cachedType);
    row.insert("score", _::Number2Text(Number));
    row.insert("scoreColor", _::GetTextColor(Number));
    return row;
}

QVariantMap PlayerRowData::Present() const {
    QVariantMap row = PlayerNamed(cachedType, Nick, Uid);
    row.insert("total", _::Num2CnDigit(TakeCoin));
    row.insert("score", _::Number2Text(Score));
    row.insert("scoreColor", _::GetTextColor(Score));
    // Players who left their seat are dimmed. Cash-out rows never set HasSeat, so they are dimmed
    // as well.
    row.insert("dim", !HasSeat);
    return row;
}

QVariantMap RankRowData::Present() const {
    QVariantMap row = PlayerNamed(cachedType, Nick, Uid);
    row.insert("score", _::Num2CnDigit(Score));
    // Reads the name's colour back, so the local user's score turns gold together with the name.
    row.insert("scoreColor", row.value("nameColor"));
    // A player with no chips left is dimmed.
    row.insert("dim", Score == 0);
    row.insert("rank", Rank);
    return row;
}

QVariantMap LeaveIconData::Present() const {
    QVariantMap row = Row(cachedType);
    row.insert("name", Label);
    return row;
}

QVariantMap GuestHeadData::Present() const {
    QVariantMap row = Row(cachedType);
    row.insert("name", QStringLiteral("旁观(%1)").arg(Number));
    return row;
}

QVariantMap GuestRowData::Present() const {
    QVariantMap row = Row(cachedType);
    QVariantList guests;
    // Nick is the helper function here, so a spectator's name is looked up when the row is
    // presented. In PlayerRowData and RankRowData the same word is a member, already filled while
    // the rows were built.
    for (const PlayerModel& p : PlayerList)
        guests << QVariantMap{{"name", Nick(p.uid, p.name)}, {"inRoom", p.in_room}, {"uid", p.uid}};
    row.insert("guests", guests);
    return row;
}

QStringList ScoreRows::Keys() {
    return {"type", "rowHeight", "name",   "nameColor", "total",  "score",    "scoreColor",
            "dim",  "rank",      "guests", "headCount", "hunter", "tabColors"};
}

ScoreRowList ScoreRows::Build(const QJsonObject& ret, bool isMatch, bool needInsurance) {
    ScoreRowList rows;
    rows.push_back(std::make_shared<ScoreHeaderData>(isMatch ? QStringList{"排名", "昵称", "筹码量"}
                                                             : QStringList{"昵称", "带入", "筹码量"}));
    // The insurance row shows even with a total of 0 as long as the room needs insurance, while
    // the award row below appears only for a non-zero figure.
    if (needInsurance)
        rows.push_back(std::make_shared<InsuranceRowData>(Int(Dict(ret, u"insurance"), u"pay")));
    if (const int award = Int(ret, u"award_27"); award != 0)
        rows.push_back(std::make_shared<Data27>(award));
    std::vector<PlayerModel> guests;
    const QList<QJsonObject> list = Entries(ret);
    if (isMatch)
        AppendRankRows(rows, list, guests);
    else
        AppendCashRows(rows, list, guests);
    // Comes last, as the branch above has to finish collecting the spectators first.
    AppendGuests(rows, std::move(guests));
    return rows;
}

// One entry can feed several places: a player row if something was bought in, a spectator if there
// is no seat, and one cash-out row for each item in "off_scores".
void ScoreRows::AppendCashRows(ScoreRowList& rows, const QList<QJsonObject>& list, std::vector<PlayerModel>& guests) {
    std::vector<std::shared_ptr<PlayerRowData>> players, cashOuts;
    for (const QJsonObject& entry : list) {
        const PlayerModel p = ToObject<PlayerModel>(entry);
        const QString nick = Nick(p.uid, p.name);
        if (p.takecoin >= 1) {
            auto row = std::make_shared<PlayerRowData>();
            row->TakeCoin = p.takecoin;
            row->Nick = nick;
            // The result is the stack less the buy-in: bankroll 1500 and takecoin 1000 give 500.
            // With seat -1 the same player is listed after the seated ones and again among the
            // spectators.
            row->Score = p.bankroll - p.takecoin;
            row->HasSeat = p.seat >= 0;
            row->Uid = p.uid;
            players.push_back(row);
        }
        if (p.seat < 0)
            guests.push_back(p);
        for (const QJsonValue& v : List(entry, u"off_scores")) {
            const QJsonObject off = v.toObject();
            // Carries the nick of the entry it belongs to, but no Uid and no seat.
            auto row = std::make_shared<PlayerRowData>();
            row->TakeCoin = Int(off, u"takecoin");
            row->Nick = nick;
            row->Score = Int(off, u"bankroll") - row->TakeCoin;
            cashOuts.push_back(row);
        }
    }
    // Seated players come first, then the higher score. Seated +100, left +900 and seated -50 end
    // up as +100, -50, +900, and equal scores keep the order of the answer.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return a->HasSeat != b->HasSeat ? a->HasSeat : a->Score > b->Score;
    });
    // The sort has put those who left into one block, so a single divider before the first of them
    // is enough.
    bool leftShown = false;
    for (const auto& row : players) {
        if (!row->HasSeat && !leftShown) {
            rows.push_back(std::make_shared<LeaveIconData>(QStringLiteral("已离桌")));
            leftShown = true;
        }
        rows.push_back(row);
    }
    // Returns early so that no divider stands without rows under it.
    if (cashOuts.empty())
        return;
    rows.push_back(std::make_shared<LeaveIconData>(QStringLiteral("已下分")));
    std::stable_sort(cashOuts.begin(), cashOuts.end(),
                     [](const auto& a, const auto& b) { return a->Score > b->Score; });
    rows.insert(rows.end(), cashOuts.begin(), cashOuts.end());
}

void ScoreRows::AppendRankRows(ScoreRowList& rows, const QList<QJsonObject>& list, std::vector<PlayerModel>& guests) {
    std::vector<std::shared_ptr<RankRowData>> ranked;
    for (const QJsonObject& entry : list) {
        const PlayerModel p = ToObject<PlayerModel>(entry);
        // Unlike in the cash list, an entry without a seat becomes a spectator only and gets no
        // rank row.
        if (p.seat < 0) {
            guests.push_back(p);
            continue;
        }
        auto row = std::make_shared<RankRowData>();
        row->Score = p.bankroll;
        row->Nick = Nick(p.uid, p.name);
        row->Uid = p.uid;
        // A rank of 0 is shown as 1. Ranks 0, 2, 1 become 1, 2, 1, and the stable sort then gives
        // the first, third and second entry.
        row->Rank = p.match_rank == 0 ? 1 : p.match_rank;
        ranked.push_back(row);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
    rows.insert(rows.end(), ranked.begin(), ranked.end());
}

void ScoreRows::AppendGuests(ScoreRowList& rows, std::vector<PlayerModel> guests) {
    // Added even when there are no spectators, with a count of 0.
    rows.push_back(std::make_shared<GuestHeadData>(int(guests.size())));
    // Works on this function's own copy of the list and keeps the order within both groups.
    std::stable_partition(guests.begin(), guests.end(), [](const PlayerModel& p) { return p.in_room; });
    // Six spectators give two rows: i = 0 takes 0 to 3, and i = 4 ends at min(6, 8) = 6 and takes
    // the last two. The minimum keeps the end iterator inside the list.
    for (std::size_t i = 0; i < guests.size(); i += GuestRowData::kPerRow) {
        const auto end = guests.begin() + std::ptrdiff_t(std::min(guests.size(), i + GuestRowData::kPerRow));
        rows.push_back(
            std::make_shared<GuestRowData>(std::vector<PlayerModel>(guests.begin() + std::ptrdiff_t(i), end)));
    }
}

QList<QVariantMap> ScoreRows::Present(const ScoreRowList& rows) {
    QList<QVariantMap> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
        out << row->Present();
    return out;
}

} // namespace brivane
