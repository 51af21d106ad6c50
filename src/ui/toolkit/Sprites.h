#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace brivane::ui {

/// Where the picture of a sprite name comes from: by default the app's artwork, where a sprite
/// name is a picture's file name ("table_green", "back", "figure_8"). For a name without a
/// picture the template's plain shape shows instead.
class Sprites {
public:
    using Resolver = std::function<QUrl(const QString& name)>;

    /// The picture of `name`, or an empty URL.
    static QUrl Url(const QString& name);
    /// Installs the resolver for the process; returns the previous one.
    static Resolver SetResolver(Resolver resolver);
};

} // namespace brivane::ui
