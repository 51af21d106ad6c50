#pragma once

#include "core/Disposable.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"

#include <QColor>

#include <functional>

namespace brivane {

/// The modal layer behind popups (the pooled view "Modal"): a full-screen tap catcher that
/// dims what lies under it. While any modal layer is taken from the pool, the host's floating
/// voice button is hidden; returning the last one shows it again when the local user is seated
/// and not talk-limited.
class ModalHelper : public ui::PooledView {
public:
    /// Black at alpha 40/255.
    static inline const QColor DefaultColor = QColor(0, 0, 0, 40);
    /// The pool's name of the modal layer.
    static inline const QString PoolName = QStringLiteral("Modal");

    explicit ModalHelper(QObject* owner);
    ~ModalHelper() override;

    /// Makes "Modal" known to the pool (ObjectsPool::Init does it).
    static void Register();
    /// Takes a modal layer from the pool (nullptr without a pool).
    static ModalHelper* Create();

    /// Puts the layer over `parent` (stretched over it, above its other children), tinted
    /// `modalColor`; a tap on it runs `onClick`. Hides the voice button.
    void Show(const ui::View& parent, std::function<void()> onClick, const QColor& modalColor = DefaultColor);
    void SetModalColor(const QColor& color);
    /// Returns the layer to the pool.
    void Despawn();

    static bool HasModal() { return ModalCount() > 0; }
    /// Modal layers currently taken from the pool.
    static int ModalCount();
    /// Shows (`state`) or hides the host's voice button; it stays hidden while a modal is open.
    static void VoiceToggle(bool state);

    std::function<void()> onClick;

protected:
    void OnDespawn() override;

private:
    ui::Image image_;
    ui::Button button_;
    Disposable tap_;
};

} // namespace brivane
