#pragma once

#include "core/Disposable.h"
#include "core/LifeToken.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/tween/Tween.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace brivane {

/// A face a player shows over their seat ("expression"): it pops up over the place, gives off
/// its little effect for a few seconds, fades, and goes back to its pool. The expressions
/// are known by name; their names are the wire names of the "expression" call.
class Expression : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("Expression");
    static constexpr int kShowMs = 4000;
    static constexpr double kFade = 0.3;
    static constexpr double kPop = 0.25;
    static constexpr double kEffectCycle = 1.0;

    /// Every expression, in the order of the expression page.
    static const QStringList& Names();
    /// The face picture of `name` ("rest" for the resting face).
    static QUrl FaceUrl(const QString& name);

    explicit Expression(QObject* owner);
    ~Expression() override;
    static ui::PoolTemplate Template();
    /// Takes an expression from its pool and plays `name` over `place`; `onDone` runs when
    /// it has gone by itself. The returned function takes it away at once, without `onDone`.
    /// An unknown name shows nothing (logged) and returns an empty function.
    static std::function<void()> Play(const QString& name, const ui::View& place, std::function<void()> onDone);

    /// Shows face `name` over `parent` (same anchors and pivot, on its screen position);
    /// `cb` runs once it has faded away.
    void SetTrigger(const QString& name, const ui::View& parent, std::function<void()> cb);
    /// The name showing, empty while in the pool.
    const QString& Showing() const { return name_; }

    /// The face; its children are the effect parts.
    ui::Image Face;
    /// The face's resting picture, shown while in the pool.
    QUrl FaceImage;

protected:
    void OnDespawn() override;

private:
    void StartEffect();
    void FadeAway();

    ui::Image effect_;
    QPointF effectStart_, drift_;
    QString name_;
    std::function<void()> cb_;
    Disposable timer_; // the 4-second showing
    ui::Tween pop_, rise_, fadeEffect_, fade_;
    std::unique_ptr<LifeToken> showing_;
};

} // namespace brivane
