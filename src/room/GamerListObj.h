#pragma once

#include "core/Disposable.h"
#include "room/GamerRow.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QColor>
#include <QJsonObject>

#include <memory>

class QQuickItem;

namespace brivane {

class Avatar;

/// One row of the owner's players list: the player's picture and name, where they are now
/// and their entry, seat and talk limits; a tap opens the player's options (`GamerOption`).
class GamerListObj : public ui::ViewBase {
public:
    /// The icon colour of a limit that is off.
    static inline const QColor unlimitCol = QColor::fromRgbF(0.5411765f, 0.5411765f, 0.5411765f, 1.0f);
    static inline const QString Playing = QStringLiteral("游戏中");
    static inline const QString Watching = QStringLiteral("旁观中");

    /// A row made from GamerListObj.qml under `parent`.
    GamerListObj(QQuickItem* parent, QObject* owner);
    ~GamerListObj() override;

    void Init(const QJsonObject& row);
    /// Opens the options of this row's player, coming back to the list.
    void OnGamerOptionClick();

    ui::Text Name, State;
    ui::Image EnterLimitImg, SeatLimitImg, TalkLimitImg;
    ui::View GamerAvatar;
    GamerRow row;

private:
    std::unique_ptr<Avatar> picture_;
    Disposable tap_;
};

} // namespace brivane
