#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace brivane::ui {

/// Where the picture of a sprite name comes from. The artwork library installs its resolver;
/// without one (or for a name it does not know) a sprite has no picture and the template's
/// plain shape shows instead.
class Sprites {
public:
    using Resolver = std::function<QUrl(const QString& name)>;

    /// The picture of `name`, or an empty URL.
    static QUrl Url(const QString& name);
    /// Installs the resolver for the process; returns the previous one.
    static Resolver SetResolver(Resolver resolver);
};

} // namespace brivane::ui
