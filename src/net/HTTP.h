#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

namespace brivane {

/// The small client of the REST API server. Parameters go out as a query (GET) or an
/// URL-encoded form (POST); every request carries the header "x-req-from: brivane" and the
/// session cookie "connect.sid" (the host's session id), for the API host only. The
/// callback receives the answer body as text, whatever the status code; a request that
/// gets no answer at all (connection failure, time-out) calls nothing.
///
/// One instance per program (`HTTP::Shared()`, created by the program's start); tests
/// install their own. Answers are delivered on the UI thread.
class HTTP : public SharedInstance<HTTP> {
public:
    /// Parameter list: key and value (sent as the value's text form), in this order.
    using Params = QList<QPair<QString, QVariant>>;
    using Callback = std::function<void(const QString& body)>;
    enum class Method { Get, Post };

    /// A request still unanswered after this long is abandoned (its callback never runs).
    static constexpr int kTimeoutMs = 15000;

    HTTP();
    ~HTTP();
    HTTP(const HTTP&) = delete;
    HTTP& operator=(const HTTP&) = delete;

    /// GET `APIDomain` + `path` with `data` as the query, through the shared instance.
    static void Get(const QString& path, const Params& data, Callback cb);
    /// POST `APIDomain` + `path` with `data` as an URL-encoded form, through the shared instance.
    static void Post(const QString& path, const Params& data, Callback cb);
    /// The common implementation of Get and Post.
    void Request(const QString& path, Method method, const Params& data, Callback cb);

    /// `data` as "key=value&..." with key and value URL-escaped (UTF-8 bytes, a space as
    /// "+", everything outside the unreserved characters as "%" and two hex digits).
    static QByteArray EncodeForm(const Params& data);

    /// Base URL of the REST API ("SetAPIDomain"); read at every request.
    QString APIDomain = QStringLiteral("http://127.0.0.1:3000");

    /// Requests sent and not yet answered or abandoned.
    std::size_t PendingCount() const { return pending_.size(); }

private:
    void Finish(QNetworkReply* reply, const Callback& cb);

    QNetworkAccessManager manager_;
    std::map<QNetworkReply*, Disposable> pending_;
};

} // namespace brivane
