/*
 * Checks that an RpcEnvelope written as text gives byte for byte what Qt writes once the
 * envelope's members are inserted into the call's own object. Each call is paired with each
 * envelope and checked twice: the text from AppendTo against the compact JSON, and the object from
 * MergedInto against that JSON parsed back.
 */
#include "net/RpcEnvelope.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace brivane;

namespace {

// How a call went out before the envelope was written as text: its members and the
// envelope's in one QJsonObject, written by Qt.
QByteArray AsQtWroteIt(QJsonObject call, int seq, const QString& pin, const QString& uid, const QString& ver) {
    // QJsonObject keeps its keys sorted and insert replaces a key already there, so a call holding
    // "seq": 99 goes out with the envelope's number, in sorted place.
    call.insert("seq", seq);
    call.insert("pin", pin);
    call.insert("uid", uid);
    call.insert("ver", ver);
    return QJsonDocument(call).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(RpcEnvelope, WritesTheBytesTheServerWasAlwaysSent) {
    const QJsonObject calls[] = {
        {},
        {{"f", "check"}},
        {{"f", "bet"}, {"args", QJsonObject{{"amount", 2000}, {"roomid", "r-1"}, {"ratio", 0.5}}}},
        {{"f", "chat"}, {"args", QJsonObject{{"text", "老张：\"你好\"\n😀"}, {"to", QJsonArray{}}}}},
        {{"f", "buy"}, {"args", QJsonArray{QJsonObject{}, QJsonArray{QJsonArray{}}, QJsonValue(), true, -1e21}}},
        // members sorting before, between and after the envelope's, and ones it replaces
        {{"a", 1}, {"pim", 2}, {"pinz", 3}, {"r", 4}, {"seq0", 5}, {"u", 6}, {"uid", "old"}, {"vez", 7}, {"w", 8}},
        {{"seq", 99}, {"pin", "caller's"}, {"ver", 0}},
        {{"Z", 1}, {"_", 2}, {"键", 3}, {"", 4}, {"pi", 5}},
    };
    const struct {
        int seq;
        QString pin, uid, ver;
    } envelopes[] = {
        {1, "bench-pin", "1000381", "3.2.0"},
        {2147483647, "", "", ""},
        {-7, "p\\i\"n", "玩家", "3.2.0-β"},
    };
    for (const auto& e : envelopes) {
        for (const QJsonObject& call : calls) {
            // Starts with a prefix to show that AppendTo adds at the end and leaves earlier bytes
            // alone.
            QByteArray out = "42[\"rpc\",";
            RpcEnvelope{e.seq, e.pin, e.uid, e.ver}.AppendTo(out, call);
            const QByteArray expected = AsQtWroteIt(call, e.seq, e.pin, e.uid, e.ver);
            EXPECT_EQ(out, "42[\"rpc\"," + expected) << expected.toStdString();
            EXPECT_EQ(RpcEnvelope({e.seq, e.pin, e.uid, e.ver}).MergedInto(call),
                      QJsonDocument::fromJson(expected).object());
        }
    }
}
