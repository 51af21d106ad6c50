/*
 * Checks how the JSON of an Engine.IO open packet becomes a handshake: which fields are required,
 * which get a default, and which values are adjusted instead of refused. Parsing yields an empty
 * optional for anything unusable, so the tests assert on the result before reading its fields.
 */
#include "net/socketio/Handshake.h"

#include <gtest/gtest.h>

using brivane::socketio::Handshake;

TEST(Handshake, ReadsProtocol4And3OpenPackets) {
    const auto v4 = Handshake::Parse(
        uR"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->sid, QStringLiteral("lv_VI97HAXpY6yYWAAAC"));
    EXPECT_EQ(v4->pingIntervalMs, 25000);
    EXPECT_EQ(v4->pingTimeoutMs, 20000);
    EXPECT_EQ(v4->maxPayload, 1000000);

    const auto v3 = Handshake::Parse(uR"({"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})");
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->pingTimeoutMs, 5000);
    // This packet has no maxPayload, so its absence is accepted and the default fills in, whereas
    // a present but unusable value is refused.
    EXPECT_EQ(v3->maxPayload, Handshake::kDefaultMaxPayload);
}

TEST(Handshake, HeartbeatsShorterThanTheFloorAreRaisedToIt) {
    // Both values are positive but too short, and each is raised on its own. Zero and negative
    // values are refused instead, as the cases of the next test show.
    const auto h = Handshake::Parse(uR"({"sid":"a","pingInterval":1,"pingTimeout":99})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->pingIntervalMs, Handshake::kMinHeartbeatMs);
    EXPECT_EQ(h->pingTimeoutMs, Handshake::kMinHeartbeatMs);
}

// Each case breaks one thing, so a failure points at one check. The heartbeat times must be whole
// positive numbers that fit a timer, given as JSON numbers and not as text.
TEST(Handshake, RefusesOpenPacketsItCannotUse) {
    const char16_t* cases[] = {
        u"",
        u"not json",
        u"[]",
        uR"({"pingInterval":25000,"pingTimeout":20000})",                              // no sid
        uR"({"sid":"","pingInterval":25000,"pingTimeout":20000})",                     // empty sid
        uR"({"sid":7,"pingInterval":25000,"pingTimeout":20000})",                      // sid not a string
        uR"({"sid":"a","pingTimeout":20000})",                                         // no interval
        uR"({"sid":"a","pingInterval":"25000","pingTimeout":20000})",                  // interval as text
        uR"({"sid":"a","pingInterval":0,"pingTimeout":20000})",                        // zero
        uR"({"sid":"a","pingInterval":-5,"pingTimeout":20000})",                       // negative
        uR"({"sid":"a","pingInterval":25000.5,"pingTimeout":20000})",                  // fractional
        uR"({"sid":"a","pingInterval":1e12,"pingTimeout":20000})",                     // would overflow a timer
        uR"({"sid":"a","pingInterval":25000,"pingTimeout":20000,"maxPayload":0})",     // no room at all
        uR"({"sid":"a","pingInterval":25000,"pingTimeout":20000,"maxPayload":"big"})", // not a number
    };
    for (const auto* text : cases)
        EXPECT_FALSE(Handshake::Parse(QStringView(text))) << QString::fromUtf16(text).toStdString();
}
