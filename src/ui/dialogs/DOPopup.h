#pragma once

#include "ui/dialogs/AnimType.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/tween/Tween.h"

#include <QColor>
#include <QPointF>

#include <functional>

namespace brivane {

/// The behaviour of every sliding or popping panel: it moves the panel onto the dialog
/// layer, animates it in and out, and puts a modal layer behind it. A panel view holds one as
/// a member (`DOPopup popup{*this};`) and sets its fields. Closing releases the panel:
/// back to the pool when the pool manages it, otherwise its item is destroyed (and
/// `OnReleased` runs, so a panel's owner can let go of it).
class DOPopup {
public:
    /// Drives the root item of `panel` (read when needed, so it may be loaded later).
    explicit DOPopup(const ui::ViewBase& panel);
    ~DOPopup();
    DOPopup(const DOPopup&) = delete;
    DOPopup& operator=(const DOPopup&) = delete;

    AnimType Animate = AnimType::Up2Down;
    double duration = 0.15;
    /// The computed slide ends.
    QPointF startPosition, endPosition;
    /// The configured slide ends of `Custom`.
    QPointF StartPosition, EndPosition;
    bool modal = true;
    bool singleton = true;
    bool closeOnClick = true;
    QColor modalColor = ModalHelper::DefaultColor;
    /// The panel's size follows its content: an Up2Down entry waits two frames for it to settle.
    bool fitsContent = false;
    std::function<void()> onClickModal;
    std::function<void()> OnReleased;
    ModalHelper* modalHelper = nullptr;
    bool hasShow = false;

    /// The singleton panel shown now, or nullptr.
    static DOPopup* instance();

    /// Shows the panel with these options; without `configModalColor` the modal colour is the
    /// default. A singleton panel closes the singleton shown before it.
    void Show(std::function<void()> onClickModal = {}, bool modal = true, bool singleton = true,
              bool closeOnClick = true, bool configModalColor = false);
    /// `modalColor` = `color`, then a modal singleton Show.
    void ShowModal(const QColor& color, std::function<void()> onClickModal = {}, bool closeOnClick = true);
    /// Starts the exit animation (the modal layer goes first) and returns it; nothing when not
    /// shown.
    ui::Tween Hide();
    /// Hides and releases the panel once the exit animation ends; nothing when not shown.
    void Close();

    ui::View Panel() const { return panel_.Root(); }

private:
    void ShowPanel();
    void AnimateIn();
    void AutoFit();
    void HideModal();
    void Release();

    const ui::ViewBase& panel_;
    ui::View modalRoot_; ///< the modal layer's item: safe to look up after the layer is gone
    ui::Tween anim_;
    Disposable settle_;
};

} // namespace brivane
