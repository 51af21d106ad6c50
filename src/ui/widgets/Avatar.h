#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/View.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace brivane {

/// A player's picture, loaded by address through the shared, counted TexturePool, dimmed for
/// players who are not in the room, and opening the player's profile when tapped. It drives
/// an item that has an Image named "Picture" and, optionally, the tap target "ClickObject"
/// (the item itself when there is none) — the template widgets/Avatar.qml, or an avatar drawn
/// inside another view's template. A tap opens the profile page plugged in as
/// `TablePlugins::OpenProfile`.
class Avatar {
public:
    /// Alpha of the picture of a player who is not in the room.
    static constexpr double kAwayAlpha = 0.4;

    explicit Avatar(const ui::View& root);
    ~Avatar();
    Avatar(const Avatar&) = delete;
    Avatar& operator=(const Avatar&) = delete;

    /// An avatar made from widgets/Avatar.qml under `parent`.
    static std::unique_ptr<Avatar> Create(const ui::View& parent);

    /// Shows the picture at `address` (asked for as a 124 × 124 PNG); an empty address does
    /// nothing.
    void SetImage(const QString& address);
    /// Gives back the picture held and shows the one the avatar was made with (a reused view
    /// never shows the previous player).
    void Reset();
    /// Full look when `isInRoom`, dimmed otherwise.
    void SetAlpha(bool isInRoom);
    /// The address with the picture server's size and format set to 124 × 124 PNG.
    static QString Normalize(const QString& address);

    ui::View Root() const { return root_; }

    QString Uid;
    QString url;
    ui::View ClickObject;

private:
    void OnClick() const;

    ui::View root_;
    ui::Image picture_;
    QUrl default_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Disposable tap_;
};

} // namespace brivane
