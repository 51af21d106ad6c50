/*
 * Checks how proxy URLs become QNetworkProxy values and how one of them is installed for the whole
 * process. The first test runs Parse over a table of accepted and refused URLs. The second calls
 * Set three times in a row, each step relying on the proxy left by the one before, and reads the
 * result back through Current and Qt's application proxy.
 */
#include "net/socketio/ProxySettings.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using brivane::socketio::ProxySettings;

TEST(ProxySettings, ReadsProxyUrls) {
    struct Case {
        const char* url;
        QNetworkProxy::ProxyType type;
        const char* host;
        int port;
        const char* user;
        const char* password;
    };
    // Without a port the scheme decides: 8080 for http, 1080 for socks5h.
    const Case cases[] = {
        {"http://10.0.0.1:8888", QNetworkProxy::HttpProxy, "10.0.0.1", 8888, "", ""},
        {"HTTPS://proxy.lan:3128/", QNetworkProxy::HttpProxy, "proxy.lan", 3128, "", ""},
        {"http://proxy.lan", QNetworkProxy::HttpProxy, "proxy.lan", 8080, "", ""},
        {"socks5://127.0.0.1:1086", QNetworkProxy::Socks5Proxy, "127.0.0.1", 1086, "", ""},
        {"socks5h://gw", QNetworkProxy::Socks5Proxy, "gw", 1080, "", ""},
        {" http://u:p%40ss@gw:9 ", QNetworkProxy::HttpProxy, "gw", 9, "u", "p@ss"},
        {"", QNetworkProxy::NoProxy, "", 0, "", ""},
    };
    for (const auto& c : cases) {
        const auto proxy = ProxySettings::Parse(QString::fromUtf8(c.url));
        ASSERT_TRUE(proxy) << c.url;
        EXPECT_EQ(proxy->type(), c.type) << c.url;
        EXPECT_EQ(proxy->hostName().toStdString(), c.host) << c.url;
        // An empty URL parses to NoProxy, whose port has no meaning, so the 0 in that row is not
        // compared.
        if (c.type != QNetworkProxy::NoProxy) {
            EXPECT_EQ(proxy->port(), c.port) << c.url;
        }
        EXPECT_EQ(proxy->user().toStdString(), c.user) << c.url;
        EXPECT_EQ(proxy->password().toStdString(), c.password) << c.url;
    }
    for (const char* bad : {"proxy.lan:8080", "ftp://gw:21", "http://", "socks4://gw:1080", "http://gw:99999"})
        EXPECT_FALSE(ProxySettings::Parse(QString::fromUtf8(bad))) << bad;
}

TEST(ProxySettings, SetInstallsProcessWideAndKeepsThePreviousOnBadInput) {
    brivane::test::LogCapture log;
    ASSERT_TRUE(ProxySettings::Set(QStringLiteral("socks5://u:secret@gw:1086")));
    EXPECT_EQ(ProxySettings::Current().type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("gw"));

    EXPECT_FALSE(ProxySettings::Set(QStringLiteral("nonsense://secret@x")));
    EXPECT_EQ(ProxySettings::Current().hostName(), QStringLiteral("gw"));

    // An empty string clears the proxy, which also stops later tests in this process from
    // inheriting "gw".
    EXPECT_TRUE(ProxySettings::Set(QString()));
    EXPECT_EQ(ProxySettings::Current().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    // "secret" was a password in the accepted URL and a user name in the refused one, so both
    // paths are covered.
    for (const auto& line : log.Lines())
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
}
