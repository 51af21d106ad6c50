#include "core/JsonWriter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace brivane;

namespace {

QByteArray QtWrites(const QJsonValue& v) {
    // A document holds only a container: the value is written as the one element of a list.
    const QByteArray list = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

QByteArray OursWrites(const QJsonValue& v) {
    QByteArray out = "prefix";
    json::AppendJson(out, v);
    EXPECT_TRUE(out.startsWith("prefix")) << "what was in the buffer must stay";
    return out.mid(6);
}

QString Text(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(std::data(units)), static_cast<qsizetype>(units.size()));
}

} // namespace

// Every value is written by Qt and by us: the bytes must be the same, since the server has
// always been sent Qt's.
TEST(JsonWriter, WritesTheBytesQtWrites) {
    const double inf = std::numeric_limits<double>::infinity();
    const QJsonValue values[] = {
        // numbers as Qt tells integers from doubles
        0,
        -1,
        42,
        qint64(9007199254740993LL),
        std::numeric_limits<qint64>::min(),
        std::numeric_limits<qint64>::max(),
        0.0,
        -0.0,
        1.0,
        0.1,
        -1.5e-3,
        1e15,
        1e20,
        1e21,
        123456789.125,
        5e-324,
        1.7976931348623157e308,
        inf,
        -inf,
        std::numeric_limits<double>::quiet_NaN(),
        // text: escapes, control characters, non-ASCII, pairs and lone surrogates
        QString(),
        QStringLiteral("check"),
        QStringLiteral("a\"b\\c/d"),
        QStringLiteral("\b\f\n\r\t"),
        Text({0x01, 0x1f, 0x7f, 0x80}),
        QStringLiteral("老张的房间"),
        QStringLiteral("é ß ¥ €"),
        Text({0xd83c, 0xdca1}),
        Text({0xd800}),
        Text({0xdc00, 'x'}),
        Text({0xd800, 0xd800, 0xdc00}),
        Text({'a', 0xdbff}),
        Text({0xfffe, 0xffff}),
        // the rest
        true,
        false,
        QJsonValue(),
        QJsonValue(QJsonValue::Undefined),
        QJsonArray{},
        QJsonObject{},
        QJsonArray{QJsonArray{}, QJsonObject{}, QJsonValue(), 1, 1.5, "x"},
        QJsonObject{{"zeta", 1}, {"alpha", QJsonObject{{"b", QJsonArray{1, 2}}, {"a", "老"}}}, {"Beta", true}},
        QJsonObject{{"键", 1}, {"k\"ey", 2}, {"", 3}, {Text({0xd83c, 0xdca1}), 4}, {Text({0xe000}), 5}},
        QJsonObject{{"f", "bet"}, {"args", QJsonObject{{"amount", 2000}, {"roomid", "r-1"}, {"seat", 3}}}},
    };
    for (const QJsonValue& v : values)
        EXPECT_EQ(OursWrites(v), QtWrites(v)) << QtWrites(v).toStdString();
}

TEST(JsonWriter, AppendsNumbersAndTextsToWhatIsThere) {
    QByteArray out = "[";
    json::AppendJsonInteger(out, -9223372036854775807LL - 1);
    out += ',';
    json::AppendJsonString(out, u"\"老\"");
    EXPECT_EQ(out, QByteArray("[-9223372036854775808,\"\\\"老\\\"\""));
}
