#pragma once

#include "ui/plugins/TablePlugins.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Image.h"
#include "ui/tween/Tween.h"

#include <QString>

namespace brivane {

/// A thrown emoticon: it flies from the thrower's seat to the target's, growing on the way
/// (mirrored when it must face a target on the left), lands with its sound and a bounce, stays
/// a moment and goes back to its pool. One pool per emoticon ("Emo" and its number).
class Emoticon : public ui::PooledView {
public:
    static constexpr int kCount = 15;
    static constexpr double kFlight = 0.6;
    static constexpr double kBounce = 0.15;
    static constexpr double kStay = 1.0;
    static constexpr double kFade = 0.3;
    /// Where it lands from the target seat's position: beside the local user's cards, else
    /// just over the seat.
    static constexpr QPointF kOnMe{195, -185};
    static constexpr QPointF kOnOther{0, 65};

    Emoticon(QObject* owner, int pid);
    ~Emoticon() override;
    static ui::PoolTemplate Template(int pid);
    /// The sound of emoticon `pid` ("mf_…"), empty for an unknown number.
    static QString SoundOf(int pid);
    /// Takes the emoticon of the throw from its pool and throws it over the table's seats; nothing
    /// (logged) for an unknown number.
    static Emoticon* Throw(const EmoticonThrow& emoticon);

    /// Starts the flight from `from` to the `target` seat.
    void Init(QPointF from, const ui::View& target, bool isToMe, bool mirrored);

    ui::Image Picture;

protected:
    void OnDespawn() override;

private:
    void Land(double sideScale);

    int pid_;
    ui::Tween move_, grow_, after_;
};

} // namespace brivane
