#pragma once

#include <QNetworkProxy>
#include <QString>

#include <optional>

namespace brivane::socketio {

/// The process-wide proxy of every connection (the socket, REST calls, image loads).
/// Written from a proxy URL such as "http://host:port" or "socks5://host:port" (optionally
/// with "user:password@"); empty means no proxy. Only touched on the UI thread.
class ProxySettings {
public:
    /// Reads a proxy URL: schemes http, https (an HTTP proxy), socks5 and socks5h; a missing
    /// port defaults to 8080 for HTTP and 1080 for SOCKS. Empty gives NoProxy; anything else
    /// unreadable gives nullopt.
    static std::optional<QNetworkProxy> Parse(const QString& url);

    /// Installs the proxy of `url` for the whole process (also as Qt's application proxy).
    /// An unreadable URL is logged and leaves the current setting as it was; returns false.
    static bool Set(const QString& url);

    /// The proxy in force (NoProxy until Set is called).
    static QNetworkProxy Current();
};

} // namespace brivane::socketio
