#pragma once

#include "ui/card/CardContainer.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Toggle.h"

#include <memory>

namespace brivane {

/// One out as a pooled toggle: the card's face, darkened while it is not insured.
class InsureCard : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("InsureCard");

    explicit InsureCard(QObject* owner);
    static ui::PoolTemplate Template();

    /// Shows card `number` (no flip) and follows the toggle with the darkening.
    void SetCard(int number);
    int Number() const { return number_; }

    ui::Toggle toggle;

protected:
    void OnSpawn() override;

private:
    void Shade(bool on) const;

    ui::View place_;
    std::unique_ptr<CardContainer> container_;
    int number_ = 0;
};

} // namespace brivane
