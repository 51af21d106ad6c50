// Cost of reading a full room snapshot through the typed accessors: every "look" and every
// "gamestart" reads all of this on the UI thread, before the table is drawn. Each reading runs
// over Qt's objects and over the decoded document that pushes arrive as.

#include "core/CShapeExtensions.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>

using namespace brivane;
using namespace brivane::CShapeExtensions;

namespace {

// The file is read on the first call and kept for the whole run, so disk access stays out of the
// timed loops. A file that cannot be opened gives empty bytes.
QByteArray LookBytes() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(BRIVANE_BENCH_DIR "/fixtures/look.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// Parsed once and kept like the bytes. The benchmarks that time the decoding start from LookBytes
// instead.
QJsonObject LookArgs() {
    static const QJsonObject args = Dict(QJsonDocument::fromJson(LookBytes()).object(), u"args");
    return args;
}

// A caller must return at once on false: SkipWithError only marks the run as failed and does not
// leave the benchmark function.
bool HaveFixture(benchmark::State& state) {
    if (!LookArgs().isEmpty())
        return true;
    state.SkipWithError("bench/fixtures/look.json is missing or not a push envelope");
    return false;
}

// The room settings and hand state, key by key, as the snapshot loader reads them.
template <typename Object> std::int64_t ReadRoom(const Object& args) {
    // One body serves both QJsonObject and json::Value, so the two variants make the same lookups
    // and their times can be compared.
    const Object options = Dict(args, u"options");
    // What is read is folded into one sum, texts and lists by their size, so the compiler cannot
    // drop a lookup as unused. The number itself has no meaning.
    std::int64_t sum = Int(args, u"coins") + Int(args, u"bankroll") + Int(options, u"limit");
    sum += String(Dict(args, u"owner"), u"name").size() + String(options, u"ownerid").size();
    sum += IL(options, u"bankroll_multiple").size();
    // Sixteen lookups in the nested options object, which is fetched once above and not again for
    // each key.
    for (const char16_t* key : {u"ante", u"max_seats", u"see_card_fee", u"time_limit", u"need_audit", u"enter_audit",
                                u"gps_limit", u"ip_limit", u"award_27", u"bury_card", u"straddle", u"turn_countdown",
                                u"off_score", u"limit_rule", u"need_insurance", u"buy_time_fee"})
        sum += Int(options, key);
    sum += String(options, u"code").size() + String(options, u"league_id").size();
    sum += List(args, u"allowclubs").size() + Int(args, u"rake") + Int(args, u"dealer_seat") + Int(args, u"pot");
    // Each pot costs two lookups, so three pots make six: the time of this step depends on how
    // many the fixture holds.
    for (const Object& pot : DL(args, u"pots"))
        sum += Int(pot, u"chips") + SL(pot, u"win_uids").size();
    sum += Long(args, u"begin_time") + Long(args, u"create_time") + Int(args, u"left_time");
    sum += String(args, u"name").size() + Bool(args, u"is_ingame") + Int(args, u"maxFiveRank");
    sum += IL(args, u"maxFive").size() + Int(args, u"talk_limit") + List(args, u"un_audit").size();
    sum += Int(args, u"is_pause") + IL(args, u"shared_cards").size();
    return sum;
}

// One player object, every key of the player record.
template <typename Object> std::int64_t ReadPlayer(const Object& p) {
    // Runs once for each player, so a key added here weighs on the result by the number of
    // players.
    std::int64_t sum = String(p, u"name").size() + String(p, u"avatar").size() + String(p, u"uid").size();
    for (const char16_t* key : {u"bankroll", u"pr_chips", u"chips", u"unaudit_countdown", u"coins", u"match_rank",
                                u"is_ready", u"head_value", u"tonic_blind", u"straddle", u"showcard", u"turn_countdown",
                                u"show_moretime", u"gamer_state", u"unseat_countdown"})
        sum += Int(p, key);
    sum += Bool(p, u"is_ingame") + Bool(p, u"is_allin") + String(p, u"last_act").size();
    // Tested first because the key is optional. A player who has it costs two lookups here, one
    // who lacks it costs one.
    if (p.contains(u"win_rate"))
        sum += Int(p, u"win_rate");
    const Object trust = Dict(p, u"trust");
    sum += Int(trust, u"chooseid") + Int(trust, u"call");
    const Object cmds = Dict(p, u"cmds");
    sum += Bool(cmds, u"check") + Int(cmds, u"call") + Bool(cmds, u"all_in") + IL(cmds, u"raise").size();
    sum += IL(p, u"cards").size();
    return sum;
}

// Iterates over the keys and then fetches each player by key through Dict, so this form pays for
// one more lookup per player. The key counts as a number too: "3" adds 3, and a key that is no
// number adds 0.
std::int64_t ReadPlayers(const QJsonObject& args) {
    const QJsonObject gamers = Dict(args, u"gamers");
    std::int64_t sum = 0;
    for (auto it = gamers.begin(); it != gamers.end(); ++it)
        sum += ReadPlayer(Dict(gamers, it.key())) + it.key().toInt();
    return sum;
}

// The cursor yields key and value at its current place, so no player is looked up by key. The
// argument's type picks between the two overloads, which lets the benchmarks share the same call.
std::int64_t ReadPlayers(const json::Value& args) {
    std::int64_t sum = 0;
    for (auto c = Dict(args, u"gamers").Elements(); !c.AtEnd(); c.Advance())
        sum += ReadPlayer(c.MemberValue()) + c.Key().toInt();
    return sum;
}

// A failed parse gives a default value. Callers read the result after the local handle is gone, so
// they count on a value staying valid without it.
json::Value DocumentArgs(const QByteArray& bytes) {
    const auto doc = json::Document::Parse(bytes);
    return doc ? Dict(doc->Root(), u"args") : json::Value();
}

void BM_ReadRoomSettings(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    // Fetched before the loop, so that only the reads are timed.
    const QJsonObject args = LookArgs();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRoom(args));
}
BENCHMARK(BM_ReadRoomSettings);

// The number of players read is whatever the fixture holds; nothing here sets it to nine.
void BM_ReadNinePlayers(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    const QJsonObject args = LookArgs();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPlayers(args));
}
BENCHMARK(BM_ReadNinePlayers);

// Decoding the push text plus every read: the whole cost of one snapshot before any view work.
void BM_DecodeAndReadSnapshot(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    const QByteArray bytes = LookBytes();
    for (auto _ : state) {
        // Parsed anew from the raw bytes in each iteration, so decoding is part of the time.
        const QJsonObject args = Dict(QJsonDocument::fromJson(bytes).object(), u"args");
        benchmark::DoNotOptimize(ReadRoom(args) + ReadPlayers(args));
    }
    // Lets the report show bytes per second: 1000 iterations over a text of 20,000 bytes count as
    // 20 million.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeAndReadSnapshot);

void BM_ReadRoomSettingsDecoded(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    // The parse call stays outside the loop, as the counterpart of the ready-made object in
    // BM_ReadRoomSettings.
    const json::Value args = DocumentArgs(LookBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRoom(args));
}
BENCHMARK(BM_ReadRoomSettingsDecoded);

void BM_ReadNinePlayersDecoded(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    const json::Value args = DocumentArgs(LookBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPlayers(args));
}
BENCHMARK(BM_ReadNinePlayersDecoded);

void BM_DecodeAndReadSnapshotDecoded(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    const QByteArray bytes = LookBytes();
    for (auto _ : state) {
        // Parse, the step down to args and the reads are all timed, to hold against
        // BM_DecodeAndReadSnapshot.
        const json::Value args = DocumentArgs(bytes);
        benchmark::DoNotOptimize(ReadRoom(args) + ReadPlayers(args));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeAndReadSnapshotDecoded);

// Decoding alone: Qt's parser, the decoder, and the decoder with Qt's object built from it.
template <typename Decode> void DecodeEach(benchmark::State& state, Decode decode) {
    // The decoder's type is a template parameter, so its call can be inlined and adds no indirect
    // call to the time.
    const QByteArray bytes = LookBytes();
    // The decoded result is a temporary that dies in the same iteration, so freeing it is timed as
    // well.
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_DecodeOnlyQt(benchmark::State& state) {
    DecodeEach(state, [](const QByteArray& b) { return QJsonDocument::fromJson(b); });
}
BENCHMARK(BM_DecodeOnlyQt);

void BM_DecodeOnlyDocument(benchmark::State& state) {
    DecodeEach(state, [](const QByteArray& b) { return json::Document::Parse(b); });
}
BENCHMARK(BM_DecodeOnlyDocument);

// Does the work of BM_DecodeOnlyDocument and then builds a Qt object from the root, so the
// difference between the two is the price of that conversion.
void BM_DecodeThenQtObject(benchmark::State& state) {
    DecodeEach(state, [](const QByteArray& b) { return json::Document::Parse(b)->Root().toObject(); });
}
BENCHMARK(BM_DecodeThenQtObject);

// Every push is logged with its JSON text.
void BM_SerializeSnapshot(benchmark::State& state) {
    if (!HaveFixture(state))
        return;
    // The object is ready before the loop, so only turning it into text is timed.
    const QJsonObject args = LookArgs();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize(args));
}
BENCHMARK(BM_SerializeSnapshot);

} // namespace
