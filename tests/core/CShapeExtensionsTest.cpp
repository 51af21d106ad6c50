/*
 * Pins down how loosely typed JSON is turned into plain C++ values, along with a few small helpers
 * for chunking, stepping and measuring text. The scalar tests are tables of JSON snippets run
 * through CheckCases, which reads each one from a Qt object and from a decoded document and
 * expects the same value and the same log lines from both. The rule they share is that a reader
 * doesn't fail on bad input: an absent or null value quietly gives the default, while a value of
 * the wrong kind or out of range gives the default and logs a line naming the key. Later tests
 * apply those rules to list elements and to the fields of a struct.
 */
#include "core/CShapeExtensions.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cmath>
#include <limits>
#include <ostream>

using namespace brivane;
using namespace brivane::CShapeExtensions;

// GoogleTest would otherwise treat QString as a container and print it character by character. It
// has to stay in the global namespace, where QString itself is declared, because that is where
// argument-dependent lookup finds it.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// An object holding `json` under the key "k"; nullptr leaves the key out.
QJsonObject With(const char* json) {
    if (!json)
        return {};
    // The text is spliced in unquoted, so it must be valid JSON by itself: 2.5 becomes {"k": 2.5},
    // and a string case has to bring its own quotes.
    const QByteArray text = QByteArray(R"({"k": )") + json + "}";
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(text, &error).object();
    // A typo in a case would otherwise parse to an empty object and pass for an absent key.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return o;
}

// Takes a ready-made value, for numbers such as NaN and infinity that JSON text cannot express.
QJsonObject WithValue(const QJsonValue& v) {
    return QJsonObject{{QStringLiteral("k"), v}};
}

// One row of a conversion table: the raw JSON text (nullptr for an absent key), the value it must
// read as, and whether reading it must log. Rows that leave `logs` out demand silence.
template <typename T> struct Case {
    const char* json;
    T expected;
    bool logs = false;
};

// The same object decoded into a shared document.
json::Value Decoded(const char* json) {
    // An absent key is written as an empty object, so both sources see the same missing key.
    const QByteArray text = json ? QByteArray(R"({"k": )") + json + "}" : QByteArray("{}");
    const auto doc = json::Document::Parse(text);
    EXPECT_TRUE(doc) << text.constData();
    // EXPECT_TRUE does not stop the test, so a failed parse must still return something without
    // touching the empty document.
    return doc ? doc->Root() : json::Value();
}

// Runs `read` over every case, from Qt's object and from the decoded document, checking the
// result and that exactly the failing cases log the same line naming the key.
template <typename T, typename Read> void CheckCases(const std::vector<Case<T>>& cases, Read read) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(absent)");
        // A fresh capture for each row keeps one row's log lines from counting for the next.
        test::LogCapture log;
        EXPECT_EQ(read(With(c.json)), c.expected);
        const QStringList qtLines = log.Lines();
        EXPECT_EQ(read(Decoded(c.json)), c.expected) << "decoded";
        // The capture now holds the lines of both reads. Skipping the first qtLines.size() leaves
        // those of the decoded read, which must match in number and wording.
        EXPECT_EQ(log.Lines().mid(qtLines.size()), qtLines) << "decoded";
        if (c.logs)
            EXPECT_TRUE(log.Contains(QStringLiteral("\"k\""))) << log.Lines().join('\n').toStdString();
        else
            EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join('\n').toStdString();
    }
}

} // namespace

// The range is judged after rounding, which the two boundary rows show: -2147483648.5 rounds to
// the even -2147483648 and fits, while 2147483647.5 rounds to 2147483648 and is refused. Text may
// have outer spaces, a sign and leading zeros, but no fraction, so the number 2.5 reads as 2 while
// the text "3.5" is an error.
TEST(JsonInt, RoundsHalvesToEvenAndRejectsWhatIsNotA32BitInteger) {
    CheckCases<int>({{nullptr, 0},
                     {"null", 0},
                     {"2.5", 2},
                     {"3.5", 4},
                     {"-2.5", -2},
                     {"-3.5", -4},
                     {"0.5", 0},
                     {"2.51", 3},
                     {"-0.4", 0},
                     {"true", 1},
                     {"false", 0},
                     {"\"42\"", 42},
                     {"\" -17 \"", -17},
                     {"\"+8\"", 8},
                     {"\"007\"", 7},
                     {"2147483647", 2147483647},
                     {"-2147483648.5", std::numeric_limits<int>::min()},
                     {"2147483647.5", 0, true},
                     {"3e10", 0, true},
                     {"\"3.5\"", 0, true},
                     {"\"abc\"", 0, true},
                     {"\"\"", 0, true},
                     {"\"2147483648\"", 0, true},
                     {"\"1 2\"", 0, true},
                     {"[1]", 0, true},
                     {"{}", 0, true}},
                    [](const auto& o) { return Int(o, u"k"); });
}

// These values are put straight into a QJsonValue, so only the Qt side is checked. The two
// expected lines are one from Int and one from Long.
TEST(JsonInt, NonFiniteNumbersReadAsZeroWithALogLine) {
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        test::LogCapture log;
        EXPECT_EQ(Int(WithValue(v), u"k"), 0);
        EXPECT_EQ(Long(WithValue(v), u"k"), 0);
        EXPECT_EQ(log.Lines().size(), 2);
    }
}

// -9007199254740993 lies one beyond -2^53 and has no exact double, so the row fails if integers
// take a detour through floating point. The largest 64-bit value is accepted both as a number and
// as text, and one more than it is refused in both forms.
TEST(JsonLong, KeepsEvery64BitDigitAndRejectsWhatIsOutOfRange) {
    CheckCases<std::int64_t>({{nullptr, 0},
                              {"123456789012345678", 123456789012345678LL},
                              {"-9007199254740993", -9007199254740993LL},
                              {"5000000000.5", 5000000000LL},
                              {"true", 1},
                              {"\"9223372036854775807\"", std::numeric_limits<std::int64_t>::max()},
                              {"\"-9223372036854775808\"", std::numeric_limits<std::int64_t>::min()},
                              {"\"9223372036854775808\"", 0, true},
                              {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                              {"9223372036854775808", 0, true},
                              {"9.3e18", 0, true},
                              {"-1e19", 0, true},
                              {"\"12x\"", 0, true}},
                             [](const auto& o) { return Long(o, u"k"); });
}

// Text goes through decimal parsing with outer spaces and exponents allowed, but the word "nan" is
// refused like any other non-number.
TEST(JsonFloat, NarrowsNumbersAndParsesDecimalText) {
    CheckCases<float>({{nullptr, 0.0f},
                       {"0.1", 0.1f},
                       {"-2.75", -2.75f},
                       {"true", 1.0f},
                       {"\"2.5\"", 2.5f},
                       {"\" 1e3 \"", 1000.0f},
                       {"\"abc\"", 0.0f, true},
                       {"\"nan\"", 0.0f, true},
                       {"[]", 0.0f, true}},
                      [](const auto& o) { return Float(o, u"k"); });
    // A number too large for 32 bits becomes infinity, not the zero given for unreadable input, so
    // callers can receive a non-finite float.
    EXPECT_TRUE(std::isinf(Float(With("1e300"), u"k")));
}

// Numbers and text follow different rules: the number 1 is true, but the text "1" is an error that
// reads as false. Text matches true or false in any letter case, with outer spaces ignored.
TEST(JsonBool, ReadsNumbersAsNonZeroAndOnlyTrueOrFalseText) {
    CheckCases<bool>({{nullptr, false},
                      {"null", false},
                      {"true", true},
                      {"1", true},
                      {"0", false},
                      {"0.5", true},
                      {"-3", true},
                      {"\"True\"", true},
                      {"\"tRuE\"", true},
                      {"\"FALSE\"", false},
                      {"\" false \"", false},
                      {"\"yes\"", false, true},
                      {"\"1\"", false, true},
                      {"{}", false, true}},
                     [](const auto& o) { return Bool(o, u"k"); });
}

// Rounding to 15 digits comes before the choice of notation: 999999999999999.9 rounds up to 1E+15
// and so switches to exponent form, while 999999999999999 stays plain. At the small end 0.0001 is
// still plain and 0.00001 becomes 1E-05. Negative zero loses its sign, and booleans are written
// with a capital letter.
TEST(JsonString, WritesNumbersWithUpTo15SignificantDigits) {
    CheckCases<QString>({{nullptr, ""},
                         {"null", ""},
                         {"\"abc\"", "abc"},
                         {"\"\"", ""},
                         {"3", "3"},
                         {"0.5", "0.5"},
                         {"-1.5", "-1.5"},
                         {"1e20", "1E+20"},
                         {"1e15", "1E+15"},
                         {"1e14", "100000000000000"},
                         {"999999999999999", "999999999999999"},
                         {"999999999999999.9", "1E+15"},
                         {"123456789012345678", "1.23456789012346E+17"},
                         {"1234567.891", "1234567.891"},
                         {"0.30000000000000004", "0.3"},
                         {"0.3333333333333333", "0.333333333333333"},
                         {"0.0001", "0.0001"},
                         {"0.00001", "1E-05"},
                         {"-1.5e-7", "-1.5E-07"},
                         {"1e100", "1E+100"},
                         {"-0.0", "0"},
                         {"true", "True"},
                         {"false", "False"},
                         {"{\"a\": 1}", "", true},
                         {"[\"a\"]", "", true}},
                        [](const auto& o) { return String(o, u"k"); });
}

// A null QString compares equal to an empty one, so the tables above cannot tell them apart;
// isNull has to be asked directly.
TEST(JsonString, AnAbsentKeyIsAnEmptyTextNotANullOne) {
    EXPECT_FALSE(String(QJsonObject{}, u"missing").isNull());
    EXPECT_FALSE(ToString(QJsonValue()).isNull());
}

// The limit counts UTF-16 units. With "abc" plus an emoji and a limit of 4, the fourth unit would
// be half of the emoji, so the whole emoji goes and three units remain.
TEST(JsonBoundedString, CutsLongTextsWithALogLineAndNeverSplitsACharacter) {
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    const struct {
        QString text;
        qsizetype max;
        QString kept;
    } rows[] = {
        {"小明", 2, "小明"},
        {"abcdef", 4, "abcd"},
        {"abc" + emoji, 4, "abc"},
        {emoji + emoji, 3, emoji},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BoundedString(QJsonObject{{"name", row.text}}, u"name", row.max), row.kept) << row.text.toStdString();
    brivane::test::LogCapture log;
    // Leaving the limit out applies kMaxNameLength, which the log line below shows to be 64.
    EXPECT_EQ(BoundedString(QJsonObject{{"name", QString(100000, 'x')}}, u"name").size(), kMaxNameLength);
    EXPECT_TRUE(log.Contains("\"name\" holds 100000 characters, cut to 64"));
}

TEST(JsonContainers, OtherKindsOfValueGiveNewEmptyContainersThatAreNotStoredBack) {
    const QJsonObject o = QJsonDocument::fromJson(R"({"list": [1, 2], "obj": {"seat": 3}, "n": 5})").object();
    test::LogCapture log;

    // Asking for an object where a list is stored gives an empty object that can be read on as
    // usual, so chained reads fall through to their defaults.
    const QJsonObject fromList = Dict(o, u"list");
    EXPECT_TRUE(fromList.isEmpty());
    EXPECT_EQ(Int(fromList, u"seat"), 0);
    EXPECT_EQ(String(fromList, u"name"), "");
    EXPECT_TRUE(log.Contains(QStringLiteral("\"list\"")));

    EXPECT_EQ(Int(Dict(o, u"obj"), u"seat"), 3);
    EXPECT_TRUE(List(o, u"obj").isEmpty());
    EXPECT_EQ(List(o, u"list").size(), 2);
    EXPECT_TRUE(List(o, u"n").isEmpty());

    // Drops the lines left by the wrong-kind reads above, so the silence checked below belongs to
    // the absent keys alone.
    log.Clear();
    EXPECT_TRUE(Dict(o, u"absent").isEmpty());
    EXPECT_TRUE(List(o, u"absent").isEmpty());
    EXPECT_TRUE(log.Lines().isEmpty());
    // None of the reads may add a key to the source; "absent" in particular must not show up here.
    EXPECT_EQ(o.keys(), (QStringList{"list", "n", "obj"}));
}

// A list keeps its length whatever its elements are: an unreadable element becomes the default at
// its own position, so indexes still line up with the JSON.
TEST(JsonLists, ConvertEveryElementByTheScalarRules) {
    const QJsonObject o = QJsonDocument::fromJson(
                              R"({"ints": [1, 2.5, "3", true, "x", null], "texts": [1, "a", true, 0.5, null],
                                  "dicts": [{"a": 1}, 5, null], "obj": {"a": 1}})")
                              .object();
    test::LogCapture log;
    EXPECT_EQ(IL(o, u"ints"), (QList<int>{1, 2, 3, 1, 0, 0}));
    // The log names the key and the zero-based position, here the "x" at index 4. The null at
    // index 5 gives 0 silently, hence a single line in all.
    EXPECT_TRUE(log.Contains(QStringLiteral("\"ints\"[4]")));
    EXPECT_EQ(log.Lines().size(), 1);

    EXPECT_EQ(SL(o, u"texts"), (QStringList{"1", "a", "True", "0.5", ""}));

    // The 5 and the null each become an empty object instead of being skipped, so the size stays
    // 3.
    const QList<QJsonObject> dicts = DL(o, u"dicts");
    ASSERT_EQ(dicts.size(), 3);
    EXPECT_EQ(Int(dicts[0], u"a"), 1);
    EXPECT_TRUE(dicts[1].isEmpty());
    EXPECT_TRUE(dicts[2].isEmpty());

    EXPECT_TRUE(IL(o, u"obj").isEmpty());
    EXPECT_TRUE(SL(o, u"obj").isEmpty());
    EXPECT_TRUE(DL(o, u"absent").isEmpty());
    // GetIL works on a value already taken out of its object, and a value that is not a list gives
    // an empty one.
    EXPECT_EQ(GetIL(o.value(u"ints")).size(), 6);
    EXPECT_TRUE(GetIL(QJsonValue(7)).isEmpty());
}

// The map is const, so the lookup has to report 0 for a missing key without inserting it.
TEST(JsonIntMap, AnAbsentKeyReadsZero) {
    const std::map<QString, int> counts{{"fold", 3}};
    EXPECT_EQ(Int(counts, "fold"), 3);
    EXPECT_EQ(Int(counts, "raise"), 0);
}

// QJsonObject keeps its keys sorted, so "a" is written before "b" whatever the input order, and
// Chinese text stays as it is instead of turning into escapes.
TEST(JsonSerialize, WritesCompactJsonText) {
    const QJsonObject o = QJsonDocument::fromJson(R"({"b": [true, null], "a": "中文"})").object();
    EXPECT_EQ(Serialize(o), R"({"a":"中文","b":[true,null]})");
    EXPECT_EQ(Serialize(QJsonArray{1, "x"}), R"([1,"x"])");
}

namespace {

// The defaults of uid, seat and in_room differ from what the readers give for missing data ("", 0
// and false), so a field that was wrongly overwritten can be told from one left alone.
struct Profile {
    QString uid = "none";
    int seat = -1;
    std::int64_t coins = 0;
    float rate = 0;
    bool in_room = true;

    // Ties each JSON key to the member it fills. The table is built on the first call and then
    // shared, so the returned reference stays valid.
    static const std::vector<Field<Profile>>& Fields() {
        static const std::vector<Field<Profile>> fields = {
            StringField<Profile>("uid", &Profile::uid),       IntField<Profile>("seat", &Profile::seat),
            LongField<Profile>("coins", &Profile::coins),     FloatField<Profile>("rate", &Profile::rate),
            BoolField<Profile>("in_room", &Profile::in_room),
        };
        return fields;
    }
};

} // namespace

// Fields convert by the scalar rules: the number 1234 becomes the text "1234" and the text "4"
// becomes 4. Coins exceed 32 bits on purpose, and a key without a field is ignored.
TEST(JsonToObject, FillsPresentFieldsAndKeepsDefaultsForTheRest) {
    const auto full = ToObject<Profile>(QJsonDocument::fromJson(
                                            R"({"uid": 1234, "seat": "4", "coins": 8000000000, "rate": 0.25,
                                                "in_room": false, "unknown": [1]})")
                                            .object());
    EXPECT_EQ(full.uid, "1234");
    EXPECT_EQ(full.seat, 4);
    EXPECT_EQ(full.coins, 8000000000LL);
    EXPECT_FLOAT_EQ(full.rate, 0.25f);
    EXPECT_FALSE(full.in_room);

    // A null counts as not present, so seat keeps -1 where a direct Int read would give 0.
    const auto partial = ToObject<Profile>(QJsonDocument::fromJson(R"({"seat": null, "rate": 2})").object());
    EXPECT_EQ(partial.uid, "none");
    EXPECT_EQ(partial.seat, -1);
    EXPECT_FLOAT_EQ(partial.rate, 2.0f);
    EXPECT_TRUE(partial.in_room);
}

// Seven items in threes give chunks of 3, 3 and 1. A size beyond the length gives one chunk
// holding everything, while empty input or a size of zero gives no chunks at all.
TEST(ChunkBy, SplitsInOrderWithTheRemainderLast) {
    const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(ChunkBy(seven, 3), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
    EXPECT_EQ(ChunkBy(std::vector<int>{1, 2, 3, 4}, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(ChunkBy(seven, 10), (std::vector<std::vector<int>>{seven}));
    EXPECT_TRUE(ChunkBy(std::vector<int>{}, 3).empty());
    EXPECT_TRUE(ChunkBy(seven, 0).empty());
}

// With step 5, 7.5 lies midway between 5 and 10 and goes up to 10. A step of zero or less turns
// snapping off and just drops the fraction, so 7.9 gives 7. Results too large for an int are held
// at its maximum, and NaN gives 0.
TEST(StepValue, SnapsToTheNearerMultipleWithTiesUpward) {
    struct StepCase {
        double value;
        int step;
        int expected;
    };
    const std::vector<StepCase> cases = {
        {7, 5, 5},
        {7.5, 5, 10},
        {8, 5, 10},
        {10, 5, 10},
        {12.5, 5, 15},
        {-1, 5, 0},
        {0, 5, 0},
        {std::numeric_limits<double>::quiet_NaN(), 5, 0},
        {7.9, 0, 7},
        {7.9, -2, 7},
        // 7.4999999999 is 7.5 in 32-bit floating point: a tie, so the upper multiple.
        {7.4999999999, 5, 10},
        {1e12, 5, std::numeric_limits<int>::max()},
        {1e12, 0, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step);
        EXPECT_EQ(StepValue(c.value, c.step), c.expected);
    }
}

// The second argument is a floor under the first: 10 is raised to 15, while 20 passes unchanged.
TEST(GetThinkTime, NeverShorterThanTheRoomThinkTime) {
    EXPECT_EQ(GetThinkTime(10, 15), 15);
    EXPECT_EQ(GetThinkTime(20, 15), 20);
}

// Width is summed over UTF-16 units: "中文a" is 2 + 2 + 1. The boundary lies between é (233, one)
// and Ā (256, two), and an emoji counts 4 because each of its two surrogates counts 2.
TEST(CnCount, CountsUnitsFrom256AsTwo) {
    EXPECT_EQ(CnCount(QStringLiteral("中文a")), 5);
    EXPECT_EQ(CnCount(QString()), 0);
    EXPECT_EQ(CnCount(QStringLiteral("é")), 1);
    EXPECT_EQ(CnCount(QStringLiteral("Ā")), 2);
    EXPECT_EQ(CnCount(QStringLiteral("😀")), 4);
}

// The limit uses the same widths as CnCount and may be left partly unused: at width 3, "中文a" keeps
// only 中, since 文 would bring it to 4.
TEST(CnCut, KeepsTheLongestPrefixThatFits) {
    struct CutCase {
        QString text;
        int width;
        QString expected;
    };
    const std::vector<CutCase> cases = {
        {QStringLiteral("中文a"), 4, QStringLiteral("中文")},
        {QStringLiteral("中文a"), 5, QStringLiteral("中文a")},
        {QStringLiteral("中文a"), 3, QStringLiteral("中")},
        {QStringLiteral("ab中"), 3, QStringLiteral("ab")},
        {QStringLiteral("abc"), 0, QString()},
        {QString(), 4, QString()},
        // The emoji's high surrogate would fit alone; it goes with its pair.
        {QStringLiteral("a😀b"), 4, QStringLiteral("a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.width));
        EXPECT_EQ(CnCut(c.text, c.width), c.expected);
    }
}
