/*
 * Reduces two points to a length and a main direction; no minimum length is applied here.
 */
#include "navigation/Swipe.h"

#include <cmath>

namespace brivane {

Swipe Swipe::Between(QPointF from, QPointF to) {
    const QPointF d = to - from;
    Swipe s;
    s.Length = std::hypot(d.x(), d.y());
    if (s.Length == 0)
        return s;
    // A move of (-30, 30) is a tie and counts as Left.
    if (std::abs(d.x()) >= std::abs(d.y()))
        s.Dir = d.x() < 0 ? Direction::Left : Direction::Right;
    else
        s.Dir = d.y() < 0 ? Direction::Down : Direction::Up;
    return s;
}

} // namespace brivane
