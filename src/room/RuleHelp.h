#pragma once

#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/widgets/ExplainEvent.h"

#include <QString>

#include <memory>

namespace brivane {

/// The rules help of the table menu: the table's rule pages (which follow the room's game) in
/// a pooled sheet from the bottom edge.
class RuleHelp : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("RuleHelp");

    explicit RuleHelp(QObject* owner);
    ~RuleHelp() override;

    static ui::PoolTemplate Template();
    /// Takes the sheet from its pool and shows it as a modal singleton.
    static void Open();

    DOPopup& Popup() { return *popup_; }

private:
    std::unique_ptr<ExplainEvent> pages_;
    std::unique_ptr<DOPopup> popup_;
    Disposable closeTap_;
};

} // namespace brivane
