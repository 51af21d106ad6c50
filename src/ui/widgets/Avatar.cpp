/*
 * Shows a player's picture on an item and keeps track of the pool entry it uses. SetImage
 * normalizes the address, gives back the one held, records the new one in `url` and spawns it; the
 * callback then points the picture at the provider's URL for that address. Reset and the
 * destructor use the same record to give the entry back.
 */
#include "ui/widgets/Avatar.h"

#include "core/Log.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/AvatarPictures.h"
#include "ui/widgets/TexturePool.h"

#include <QRegularExpression>

namespace brivane {

using namespace ui;

Avatar::Avatar(const View& root) : root_(root) {
    // The avatar may be drawn inside another view's template: its root keeps that view's name.
    NameTable::Report(QStringLiteral("Avatar"), NameTable::TemplateOf(root.Item()),
                      NameTable(root.Name()).Add(QStringLiteral("Picture"), picture_).Bind(root.Item()));
    // Taken before any SetImage, so Reset can return to the template's own picture.
    default_ = picture_.Source();
    ClickObject = root.Find(QStringLiteral("ClickObject"));
    if (!ClickObject) {
        // The tap object gets a button when it has none.
        ClickObject = View(Templates::Shared().Create(Templates::UiUrl(QStringLiteral("widgets/ClickObject.qml")),
                                                      root.Item(), root.Item()));
        ClickObject.FillParent();
    }
    tap_ = Button(ClickObject.Item()).OnClick([this] { OnClick(); });
    // The provider must be registered before the picture is given one of its URLs.
    AvatarPictures::Install(Templates::Shared().Engine());
}

Avatar::~Avatar() {
    *alive_ = false;
    // At program exit the pooled views may outlive the picture pool: nothing to give back then.
    if (!url.isEmpty() && TexturePool::HasShared())
        TexturePool::Shared().Despawn(url);
}

std::unique_ptr<Avatar> Avatar::Create(const View& parent) {
    QQuickItem* item = Templates::Shared().Create(Templates::UiUrl(QStringLiteral("widgets/Avatar.qml")), parent.Item(),
                                                  parent.Item());
    return std::make_unique<Avatar>(View(item));
}

QString Avatar::Normalize(const QString& address) {
    // A part such as /w/64/h/64/format/jpg becomes /w/124/h/124/format/png; an address without
    // such a part stays as it is.
    static const QRegularExpression size(QStringLiteral("/w/(\\d)+/h/(\\d)+/format/jpg"));
    QString out = address;
    return out.replace(size, QStringLiteral("/w/124/h/124/format/png"));
}

void Avatar::SetImage(const QString& address) {
    if (address.isEmpty())
        return;
    const QString next = Normalize(address);
    TexturePool& pool = TexturePool::Instance();
    if (!url.isEmpty())
        pool.Despawn(url);
    // Set before Spawn, so the callback's comparison holds even if it runs during that call.
    url = next;
    // Expires with the avatar, so the callback can tell that `this` is gone before touching it.
    std::weak_ptr<bool> alive = alive_;
    pool.Spawn(url, [this, alive, next](const QImage&) {
        if (alive.expired() || url != next)
            return; // destroyed, or showing another address by now
        picture_.SetSource(AvatarPictures::Url(next));
    });
}

void Avatar::Reset() {
    if (!url.isEmpty())
        TexturePool::Instance().Despawn(url);
    url.clear();
    picture_.SetSource(default_);
}

void Avatar::SetAlpha(bool isInRoom) {
    picture_.SetAlpha(isInRoom ? 1.0 : kAwayAlpha);
}

void Avatar::OnClick() const {
    const auto& open = TablePlugins::Installed().OpenProfile;
    // A tap does nothing while no player is set or no profile page is plugged in.
    if (!Uid.isEmpty() && open)
        open(Uid);
}

} // namespace brivane
