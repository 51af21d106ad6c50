#pragma once

#include "core/LifeToken.h"
#include "net/HTTP.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace brivane {

/// The REST requests of a pooled page: an answer reaches the page only while it is still the
/// opening that asked (a page back in its pool, or opened anew, drops the late ones).
class PageRequests {
public:
    /// GETs `path` with `query`; `onAnswer` gets the body unless the requests were reset or
    /// the page has gone since.
    void Get(const QString& path, const HTTP::Params& query, std::function<void(const QString& body)> onAnswer);
    /// Drops every answer still on its way.
    void Reset() { ++generation_; }

    /// An answer body as a JSON object; anything else is logged with `what` and gives nothing.
    static std::optional<QJsonObject> ParseBody(const QString& body, const char* what);

private:
    int generation_ = 0;
    LifeToken life_;
};

} // namespace brivane
