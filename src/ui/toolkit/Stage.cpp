/*
 * Loads the stage template under the window's content item, binds its layers by name and keeps the
 * canvas fitted to the window. Each width or height change of the content runs the same fitting
 * step, which scales by width alone and lets the canvas height take up the difference in shape.
 */
#include "ui/toolkit/Stage.h"

#include "ui/toolkit/Templates.h"

namespace brivane::ui {

Stage::Stage(QQuickItem* windowContent) : content_(windowContent) {
    Load(Templates::UiUrl(QStringLiteral("toolkit/Stage.qml")),
         NameTable(QStringLiteral("Stage"))
             .Add(QStringLiteral("Canvas"), canvas_)
             .Add(QStringLiteral("UICanvas"), uiCanvas_)
             .Add(QStringLiteral("DialogCanvas"), dialogCanvas_)
             .Add(QStringLiteral("MaterialCanvas"), materialCanvas_)
             .Add(QStringLiteral("MaterialUI"), materialUI_)
             .Add(QStringLiteral("ToastStack"), toastStack_),
         windowContent);
    if (content_) {
        widthConnection_ = QObject::connect(content_, &QQuickItem::widthChanged, [this] { Fit(); });
        heightConnection_ = QObject::connect(content_, &QQuickItem::heightChanged, [this] { Fit(); });
    }
    // Must follow Load, since Fit returns early until the root and canvas are bound.
    Fit();
}

Stage::~Stage() {
    // The connections have no context object and their lambdas hold `this`, so they must end with
    // the stage.
    QObject::disconnect(widthConnection_);
    QObject::disconnect(heightConnection_);
}

double Stage::ScaleFactor() const {
    return content_ && content_->width() > 0 ? content_->width() / kCanvasWidth : 1.0;
}

void Stage::Fit() {
    QQuickItem* root = Root().Item();
    QQuickItem* canvas = canvas_.Item();
    if (!root || !canvas)
        return;
    const double w = content_ ? content_->width() : 0;
    const double h = content_ ? content_->height() : 0;
    root->setSize({w, h});
    const double scale = ScaleFactor();
    canvas->setPosition({0, 0});
    // Dividing by the scale turns pixels into canvas units: a 375 × 800 window has scale 0.5 and a
    // canvas of 750 × 1600.
    canvas->setSize({kCanvasWidth, w > 0 && h > 0 ? h / scale : kDefaultCanvasHeight});
    canvas->setScale(scale);
}

} // namespace brivane::ui
