/*
 * Checks the project's JSON decoder and its json::Value against Qt's own reading of the same
 * bytes. The first tests compare what Document::Parse accepts, the values it yields and how deep
 * it lets a text nest. The later ones read through Value itself and through the Int, String, IL,
 * SL, DL, Dict and List helpers, which take both a json::Value and a QJsonObject, so one call can
 * be made on each and the results compared. The last test also compares the log lines the two
 * kinds of read leave behind.
 */
#include "core/JsonDocument.h"
#include "core/CShapeExtensions.h"

#include "support/JsonSame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace brivane;
using namespace brivane::CShapeExtensions;

namespace {

// A refused text becomes a default Value, which reads as undefined, so a failed parse shows up as
// wrong values in the caller's expectations. The result is used after `doc` has gone out of scope,
// so callers rely on a Value staying readable without the document handle.
json::Value Decode(const QByteArray& text) {
    const auto doc = json::Document::Parse(text);
    return doc ? doc->Root() : json::Value();
}

// `open` is a string because an object level needs its key as well as the brace, while a level
// closes with one character. Nested(2, "[", "", ']') gives [[]], and the object form with inner
// "1" gives {"a":{"a":1}}.
QByteArray Nested(int depth, const char* open, const char* inner, char close) {
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += open;
    return text + inner + QByteArray(depth, close);
}

} // namespace

// Every input is read by Qt and by the decoder: both accept it or both refuse it, and what
// they read is the same value, integers and doubles told apart.
TEST(JsonDocument, AcceptsAndReadsExactlyWhatQtDoes) {
    // Parse takes or refuses a text as a whole, so a refused token hides whatever shares its text;
    // a new case that should be refused needs an entry of its own. Some literals are split in two
    // because a \x escape swallows every hex digit after it: "\xbf" followed directly by "a" would
    // be one escape. The entry ending in a NUL passes its length, since a plain C string would
    // stop before that byte.
    const QByteArray inputs[] = {
        // numbers: whole numbers in any notation stay integers, overflow and underflow refused
        "[1, -0, 1.0, 1e2, 1.5e18, -0.0e0, 0.1, -1.5e-3, 1E5, 1e05, 2.5e-324]",
        "[9223372036854775807, -9223372036854775808, -9223372036854775809]",
        "[9223372036854775808, 123456789012345678901234567890, 1e19, 9.2233720368547758e18]",
        "[1., .5, -.5, 1.e5, 0., -1.]",
        "[1e400]",
        "[1e-400]",
        "[1e-324]",
        "[0e-400]",
        "[-]",
        "[.]",
        "[1e]",
        "[1e+]",
        "[+1]",
        "[01]",
        "[-01]",
        "[0x10]",
        "[1.5.]",
        "[1.0e]",
        "[00]",
        // texts: escapes, surrogates, raw control characters, byte-order marks
        R"(["\ud83d\ude00", "\uD83D\uDE00", "\ud83d", "\ude00", "\ud83dx", "\u0000", "\u00e9"])",
        R"(["\x", "\U0041", "\/", "\b\f\n\r\t\"\\"])",
        "[\"a\tb\", \"a\x01\", \"\x7f\", \"\\\x01\", \"\\\t\"]",
        "[\"\xc3\xa9\", \"\xf0\x9f\x98\x80\", \"\xef\xbf\xbf\", \"\xef\xbf\xbe\"]",
        "[\"\xef\xbb\xbf\", \"\xef\xbb\xbf"
        "a\", \"a\xef\xbb\xbf"
        "b\", \"\xef\xbb\xbf\\n\", \"\\ufeff"
        "a\"]",
        "{\"\xef\xbb\xbf"
        "a\": 1, \"\\u0062\": 2, \"\\u0062\": 3}",
        "[\"\xff\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xc0\x80\"]",
        "[\"\xe0\x80\x80\"]",
        "[\"\x80\"]",
        "[\"\xc3\"]",
        "[\"\\\xc3\xa9\"]",
        "[\"\\\xff"
        "feff\"]",
        R"(["\u12"])",
        R"(["\u12g4"])",
        R"(["abc)",
        R"(["\"])",
        // structure
        R"({"a": 1, "a": 2, "b": {"a": 3}})",
        " [1] ",
        "\t[1,\n2]\r\n",
        "[1]x",
        "[1,]",
        "[,1]",
        R"({"a":1,})",
        R"({"a"})",
        R"({"a" 1})",
        "{1:1}",
        "[tru]",
        "[nul]",
        "[true,false,null]",
        "[]",
        "{}",
        "",
        " ",
        "\xef\xbb\xbf[1]",
        "[1\x0b]",
        QByteArray("[1]\0", 4),
        // scalars at the top (a Socket.IO connect error may carry a bare text)
        "\"refused\"",
        "42",
        "-1.5",
        "true",
        "null",
        " 7 ",
        "\"a\" \"b\"",
    };
    for (const QByteArray& text : inputs) {
        // The inputs hold control bytes and broken UTF-8, so a failure names them percent-encoded,
        // a 0xff byte as %FF; the characters passed here stay as they are to keep the JSON
        // legible.
        SCOPED_TRACE(text.toPercentEncoding(" []{}\",:.-+").toStdString());
        const auto qt = test::QtReading(text);
        const auto doc = json::Document::Parse(text);
        // An assertion rather than an expectation: the comparison below dereferences both
        // readings, which is valid only once they agree on acceptance.
        ASSERT_EQ(bool(doc), bool(qt));
        if (qt) {
            EXPECT_TRUE(test::SameJson(doc->Root().ToQt(), *qt));
        }
    }
}

TEST(JsonDocument, RefusesNestingDeeperThanQtDoes) {
    // The limit is pinned from both sides, 1024 levels read and 1025 refused, for lists and for
    // objects. Qt is not called here, so the number itself is the rule.
    EXPECT_TRUE(json::Document::Parse(Nested(1024, "[", "", ']')));
    EXPECT_FALSE(json::Document::Parse(Nested(1025, "[", "", ']')));
    EXPECT_TRUE(json::Document::Parse(Nested(1024, R"({"a":)", "1", '}')));
    EXPECT_FALSE(json::Document::Parse(Nested(1025, R"({"a":)", "1", '}')));
}

TEST(JsonDocument, ReadsMembersInPlaceWithTheLastOfRepeatedKeys) {
    const QByteArray text = R"({"seat": 4, "uid": "10\u0030", "seat": 5, "name": "小明",
                                "cmds": {"raise": [2400, "18250", 1.5]}, "list": [1, {"a": 2}]})";
    const json::Value v = Decode(text);
    EXPECT_EQ(Int(v, u"seat"), 5);
    EXPECT_EQ(String(v, u"uid"), "100");
    EXPECT_TRUE(v.value(u"uid").textEquals(u"100"));
    EXPECT_TRUE(v.value(u"name").textEquals(u"小明"));
    // IL converts as it reads: 2400 stays, the text "18250" becomes a number, and 1.5 becomes 2,
    // so fractions are rounded and not cut off.
    EXPECT_EQ(IL(Dict(v, u"cmds"), u"raise"), (QList<int>{2400, 18250, 2}));
    EXPECT_TRUE(v.contains(u"list"));
    // A key has to match in full; the beginning of "list" is not enough.
    EXPECT_FALSE(v.contains(u"lis"));
    EXPECT_EQ(Int(DL(v, u"list").at(1), u"a"), 2);
    EXPECT_EQ(v.toObject(), test::QtReading(text)->toObject());
}

TEST(JsonDocument, TheArgumentsAfterAnEventNameAreATailOfItsList) {
    const json::Value packet = Decode(R"(["push", {"e": "deal"}, 3])");
    // Skipping one element leaves {"e": "deal"} and 3, hence the size of 2.
    const json::Value args = packet.tail(1);
    EXPECT_EQ(args.size(), 2);
    EXPECT_EQ(String(args.Elements().Element(), u"e"), "deal");
    EXPECT_EQ(args.toArray(), (QJsonArray{QJsonObject{{"e", "deal"}}, 3}));
    // Skipping more elements than the list of three has gives an empty value, not a read out of
    // range.
    EXPECT_TRUE(packet.tail(5).isEmpty());
    // Past the end there is nothing to read, not the node after the list.
    EXPECT_TRUE(Decode(R"([[], 1])").Elements().Element().Elements().Element().isUndefined());
    EXPECT_TRUE(packet.tail(3).Elements().Element().isUndefined());
    EXPECT_EQ(packet.toArray().size(), 3); // each tail is built and cached on its own
}

TEST(JsonDocument, AValueMadeFromQtReadsAndGivesBackTheSameObject) {
    const QJsonObject object{{"seat", 3}, {"rate", 0.5}, {"name", "小明"}, {"cards", QJsonArray{1, 2}}};
    const json::Value v = object;
    EXPECT_EQ(Int(v, u"seat"), 3);
    EXPECT_FLOAT_EQ(Float(v, u"rate"), 0.5f);
    EXPECT_EQ(IL(v, u"cards"), (QList<int>{1, 2}));
    EXPECT_EQ(QJsonObject(v), object);
    EXPECT_TRUE(json::Value().isUndefined());
    // Looking up a member of an undefined value yields the helper's zero, so callers need no check
    // first.
    EXPECT_EQ(Int(json::Value(), u"seat"), 0);
}

TEST(JsonDocument, ContainersOfAnotherKindReadAsEmptyWithTheSameLogLineAsQt) {
    const QByteArray text = R"({"ints": [1, 2.5, "3", true, "x", null], "texts": [1, "a", true, 0.5, null],
                                "dicts": [{"a": 1}, 5, null], "obj": {"a": 1}, "n": 5})";
    const QJsonObject qt = test::QtReading(text)->toObject();
    const json::Value v = Decode(text);
    // Capture starts after both texts are parsed, so the lines compared below come from the reads
    // alone.
    test::LogCapture log;
    EXPECT_EQ(IL(v, u"ints"), IL(qt, u"ints"));
    EXPECT_EQ(SL(v, u"texts"), SL(qt, u"texts"));
    EXPECT_EQ(DL(v, u"dicts").size(), DL(qt, u"dicts").size());
    EXPECT_TRUE(Dict(v, u"n").isEmpty());
    EXPECT_TRUE(Dict(qt, u"n").isEmpty());
    EXPECT_TRUE(List(v, u"obj").isEmpty());
    EXPECT_TRUE(List(qt, u"obj").isEmpty());
    // Each read is made once on `v` and once on `qt`, which puts matching lines next to each
    // other: 0 with 1, 2 with 3. The pairing breaks if one read writes two different lines, so
    // keep the reads in pairs when adding more.
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size() % 2, 0);
    const qsizetype half = lines.size() / 2;
    for (qsizetype i = 0; i < half; ++i)
        EXPECT_EQ(lines[2 * i], lines[2 * i + 1]);
    // Without this, two readers that both log nothing would pass the loop above.
    EXPECT_GE(half, 4);
}
