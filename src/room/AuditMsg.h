#pragma once

#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"

#include <QString>

#include <functional>
#include <memory>

namespace brivane {

/// The owner's notice that audit requests are waiting, a pooled popup without a shade.
class AuditMsg : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("AuditMsg");
    explicit AuditMsg(QObject* owner);
    ~AuditMsg() override;

    static ui::PoolTemplate Template();
    /// Takes a notice from its pool whose press runs `click`; nullptr without a pool.
    static DOPopup* Make(std::function<void()> click);

    std::function<void()> Click;
    ui::Text Label;

protected:
    void OnSpawn() override;

private:
    std::unique_ptr<DOPopup> popup_;
    Disposable tap_;
};

} // namespace brivane
