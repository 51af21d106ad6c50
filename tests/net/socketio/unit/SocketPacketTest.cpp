#include "net/socketio/SocketPacket.h"
#include "../QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using brivane::socketio::SocketPacket;
using Type = SocketPacket::Type;

namespace {

QString Json(const QJsonValue& v) {
    if (v.isUndefined())
        return QStringLiteral("<none>");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

} // namespace

TEST(SocketPacket, ReadsTheProtocolsPackets) {
    struct Case {
        const char* text;
        Type type;
        const char* nsp;
        qint64 ackId;         // -1: none
        const char* dataJson; // the data wrapped in an array, or "<none>"
    };
    const Case cases[] = {
        {"0", Type::Connect, "/", -1, "<none>"},
        {R"(0{"sid":"abc"})", Type::Connect, "/", -1, R"([{"sid":"abc"}])"},
        {"1", Type::Disconnect, "/", -1, "<none>"},
        {R"(2["rpc_ret",{"seq":1,"err":0}])", Type::Event, "/", -1, R"([["rpc_ret",{"err":0,"seq":1}]])"},
        {R"(217["push",1])", Type::Event, "/", 17, R"([["push",1]])"},
        {R"(2/admin,["x"])", Type::Event, "/admin", -1, R"([["x"]])"},
        {R"(2/admin,5["x"])", Type::Event, "/admin", 5, R"([["x"]])"},
        {R"(317[])", Type::Ack, "/", 17, "[[]]"},
        {R"(4{"message":"Not authorized","data":{"code":1}})", Type::ConnectError, "/", -1,
         R"([{"data":{"code":1},"message":"Not authorized"}])"},
        {R"(4"Not authorized")", Type::ConnectError, "/", -1, R"(["Not authorized"])"},
        {R"(51-["up",{"_placeholder":true,"num":0}])", Type::BinaryEvent, "/", -1,
         R"([["up",{"_placeholder":true,"num":0}]])"},
        {"2[\"\u724c\u5c40\",\"\u4e07\"]", Type::Event, "/", -1, "[[\"\u724c\u5c40\",\"\u4e07\"]]"},
    };
    for (const auto& c : cases) {
        SocketPacket p;
        QString error;
        ASSERT_TRUE(SocketPacket::Parse(QString::fromUtf8(c.text), p, error)) << c.text << ": " << error.toStdString();
        EXPECT_EQ(p.type, c.type) << c.text;
        EXPECT_EQ(p.nsp, QString::fromUtf8(c.nsp)) << c.text;
        EXPECT_EQ(p.ackId.value_or(-1), c.ackId) << c.text;
        EXPECT_EQ(Json(p.data.ToQt()), QString::fromUtf8(c.dataJson)) << c.text;
    }
}

TEST(SocketPacket, RefusesMalformedPacketsWithoutThrowing) {
    const char* cases[] = {
        "",                           // nothing
        "7",                          // unknown type
        "x[\"a\"]",                   // not a type digit
        "2{}",                        // an event must be an array
        "2[]",                        // ... with a name
        "2[1,2]",                     // ... that is a string
        "2[\"connect\"]",             // ... and not reserved
        "2[\"disconnect\",1]",        //
        "2[\"a\"",                    // truncated JSON
        "2[abc]",                     // not JSON
        "2[\"a\"] trailing",          // garbage after the JSON
        "2123456789012345678[\"a\"]", // absurd ack id
        "1{}",                        // a disconnect carries nothing
        "0[]",                        // a connect carries an object or nothing
        "4",                          // a refusal needs a reason
        "41",                         // ... of string or object type
        "5[\"a\"]",                   // binary event without attachment count
        "5x-[\"a\"]",                 //
        "3{}",                        // an ack is an array
        "2\"a\",\"b\"",               // two scalars
    };
    for (const char* text : cases) {
        SocketPacket p;
        QString error;
        EXPECT_FALSE(SocketPacket::Parse(QString::fromUtf8(text), p, error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(SocketPacket, EncodedEventsParseBackToTheSameArguments) {
    const QJsonObject call{{"f", "login"}, {"args", QJsonObject{{"sid", "s\"1\\\u4e07"}}}, {"seq", 1}};
    const QByteArray encoded = SocketPacket::EncodeEvent(QStringLiteral("rpc"), QJsonArray{call, 2, "x"});
    EXPECT_TRUE(encoded.startsWith("2[\"rpc\","));

    SocketPacket p;
    QString error;
    ASSERT_TRUE(SocketPacket::Parse(QString::fromUtf8(encoded), p, error)) << error.toStdString();
    EXPECT_EQ(p.data.toArray(), (QJsonArray{"rpc", call, 2, "x"}));

    EXPECT_EQ(SocketPacket::EncodeEvent(QStringLiteral("a\"名"), {}), QByteArray("2[\"a\\\"名\"]"));
}
