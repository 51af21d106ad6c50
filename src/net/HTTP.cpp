/*
 * Sends form-style GET and POST requests through one network manager and hands the answer's body
 * to a callback as text. The static calls forward to the shared instance's `Request`, which builds
 * the URL, adds the session cookie and records the reply in `pending_` with its time-out timer.
 * Answer, failure and time-out all come back through the reply's finished signal to `Finish`,
 * which clears that record before it decides whether the callback runs.
 */
#include "net/HTTP.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "state/GameData.h"

#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace brivane {

namespace {

QByteArray Escape(const QString& text) {
    // Percent-encode everything outside the unreserved set; the form encoding writes a
    // space as "+" (a literal "+" is already "%2B" at this point).
    return QUrl::toPercentEncoding(text).replace("%20", "+");
}

} // namespace

HTTP::HTTP() {
    // The session cookie must never follow a redirect to another host.
    manager_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HTTP::~HTTP() {
    // Abandon what is still running: no callback may outlive the client.
    auto pending = std::move(pending_);
    for (auto& [reply, timer] : pending) {
        timer.Dispose();
        // Must come before `abort`, which emits finished at once and would run `Finish` on a
        // client being destroyed.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void HTTP::Get(const QString& path, const Params& data, Callback cb) {
    Shared().Request(path, Method::Get, data, std::move(cb));
}

void HTTP::Post(const QString& path, const Params& data, Callback cb) {
    Shared().Request(path, Method::Post, data, std::move(cb));
}

// Keeps the order of `data` and repeated keys: ("a b", "1+1"), ("c", "") gives "a+b=1%2B1&c=".
QByteArray HTTP::EncodeForm(const Params& data) {
    QByteArray out;
    for (const auto& [key, value] : data) {
        if (!out.isEmpty())
            out += '&';
        out += Escape(key) + '=' + Escape(value.toString());
    }
    return out;
}

void HTTP::Request(const QString& path, Method method, const Params& data, Callback cb) {
    QUrl url(APIDomain + path);
    // `cb` is dropped here without a call, so callers can't count on it running.
    if (!url.isValid() || url.host().isEmpty()) {
        _::Log(QStringLiteral("Brivane: HTTP 地址无效：") + APIDomain + path);
        return;
    }
    if (method == Method::Get && !data.isEmpty())
        url.setQuery(QString::fromLatin1(EncodeForm(data)), QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setRawHeader("x-req-from", "brivane");
    const QString sid = GameData::HasShared() ? GameData::Shared().Sid : QString();
    request.setHeader(QNetworkRequest::CookieHeader,
                      QVariant::fromValue(QList<QNetworkCookie>{QNetworkCookie("connect.sid", sid.toUtf8())}));

    QNetworkReply* reply = nullptr;
    if (method == Method::Post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = manager_.post(request, EncodeForm(data));
    } else {
        reply = manager_.get(request);
    }
    // Aborting emits finished, so a time-out is cleaned up by `Finish` as well.
    pending_[reply] = Scheduler::Shared().After(kTimeoutMs, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [path](const QList<QSslError>& errors) {
        // Certificates are verified: a failing one ends the request without an answer.
        _::Log(QStringLiteral("Brivane: HTTP 证书校验失败 ") + path + QStringLiteral(": ") +
               (errors.isEmpty() ? QString() : errors.first().errorString()));
    });
    QObject::connect(reply, &QNetworkReply::finished, &manager_,
                     [this, reply, cb = std::move(cb)] { Finish(reply, cb); });
}

void HTTP::Finish(QNetworkReply* reply, const Callback& cb) {
    if (auto it = pending_.find(reply); it != pending_.end()) {
        // The timer holds the bare reply pointer; left running, it would abort a deleted object.
        it->second.Dispose();
        pending_.erase(it);
    }
    // Deletion is deferred because the reply is still emitting the signal that led here.
    reply->deleteLater();
    // A 404 or 500 has a status code and so counts as answered; a refused connection has none.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered) {
        _::Log(QStringLiteral("Brivane: HTTP 请求失败 ") + reply->url().path() + QStringLiteral(": ") +
               reply->errorString());
        return;
    }
    if (cb)
        cb(QString::fromUtf8(reply->readAll()));
}

} // namespace brivane
