#pragma once

#include "core/Shared.h"
#include "ui/toolkit/ViewBase.h"

#include <QMetaObject>

namespace brivane {
class DOPopup;
} // namespace brivane

namespace brivane::ui {

/// The canvas of the table view and its three layers. The canvas is 750 units wide and as
/// tall as the window's shape allows (1334 on a 750 × 1334 window); it is scaled to the
/// window's width. One per program (`Stage::Shared()`), made over the window's content item;
/// views reach the layers through `G`.
class Stage : public ViewBase, public SharedInstance<Stage> {
public:
    static constexpr double kCanvasWidth = 750;
    static constexpr double kDefaultCanvasHeight = 1334;

    /// Makes the stage under `windowContent` (the window's content item) and follows its size.
    explicit Stage(QQuickItem* windowContent);
    ~Stage() override;

    /// The canvas: every layer's parent, in canvas units.
    View Canvas() const { return canvas_; }
    View UICanvas() const { return uiCanvas_; }
    View DialogCanvas() const { return dialogCanvas_; }
    View MaterialCanvas() const { return materialCanvas_; }
    /// The root of the toasts and alert dialogs, under the material layer.
    View MaterialUI() const { return materialUI_; }
    /// Where toasts stack, under MaterialUI.
    View ToastStack() const { return toastStack_; }
    /// Window pixels per canvas unit.
    double ScaleFactor() const;

    /// The singleton pop-up shown on the dialog layer now (`DOPopup`), or nullptr.
    DOPopup* SingletonPopup = nullptr;

private:
    void Fit();

    QPointer<QQuickItem> content_;
    View canvas_, uiCanvas_, dialogCanvas_, materialCanvas_, materialUI_, toastStack_;
    QMetaObject::Connection widthConnection_, heightConnection_;
};

} // namespace brivane::ui
