/*
 * Reads the proxy setting and holds the one in force for connections to pick up. Set() parses
 * first and stores after, so a bad URL changes nothing; a good one goes both into the local copy
 * that Current() returns and into Qt's application proxy.
 */
#include "net/socketio/ProxySettings.h"

#include "core/Log.h"

#include <QUrl>

namespace brivane::socketio {

namespace {
constexpr int kDefaultHttpProxyPort = 8080;
constexpr int kDefaultSocksPort = 1080;

QNetworkProxy& Installed() {
    static QNetworkProxy proxy(QNetworkProxy::NoProxy);
    return proxy;
}
} // namespace

std::optional<QNetworkProxy> ProxySettings::Parse(const QString& url) {
    const QString text = url.trimmed();
    if (text.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QUrl parsed(text, QUrl::StrictMode);
    // The host check catches text without a scheme: "localhost:3128" parses as scheme "localhost"
    // with path "3128" and no host, so it is refused.
    if (!parsed.isValid() || parsed.host().isEmpty())
        return std::nullopt;
    const QString scheme = parsed.scheme().toLower();
    QNetworkProxy proxy;
    if (scheme == u"http" || scheme == u"https") {
        proxy.setType(QNetworkProxy::HttpProxy);
        proxy.setPort(static_cast<quint16>(parsed.port(kDefaultHttpProxyPort)));
    } else if (scheme == u"socks5" || scheme == u"socks5h") {
        proxy.setType(QNetworkProxy::Socks5Proxy);
        proxy.setPort(static_cast<quint16>(parsed.port(kDefaultSocksPort)));
    } else {
        return std::nullopt;
    }
    proxy.setHostName(parsed.host());
    proxy.setUser(parsed.userName());
    proxy.setPassword(parsed.password());
    return proxy;
}

bool ProxySettings::Set(const QString& url) {
    // Empty text parses to NoProxy, which is a value and gets installed; only nullopt keeps the
    // old setting.
    const auto proxy = Parse(url);
    if (!proxy) {
        // The URL may carry a password: name the problem, not the text.
        _::Log(QStringLiteral("Brivane: proxy setting not understood, kept the previous one"));
        return false;
    }
    Installed() = *proxy;
    QNetworkProxy::setApplicationProxy(*proxy);
    if (proxy->type() == QNetworkProxy::NoProxy)
        _::Log(QStringLiteral("Brivane: no proxy"));
    else
        _::Log(QStringLiteral("Brivane: proxy %1:%2").arg(proxy->hostName()).arg(proxy->port()));
    return true;
}

QNetworkProxy ProxySettings::Current() {
    return Installed();
}

} // namespace brivane::socketio
