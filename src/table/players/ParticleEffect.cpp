/*
 * Runs a spark effect in two ways. Play lets the template animate while a timer ends or repeats
 * each burst; StepTo instead places the sparks for a given moment and touches neither the timer
 * nor the playing state.
 */
#include "table/players/ParticleEffect.h"

#include "core/Scheduler.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivane {

void ParticleEffect::Play(bool loop) {
    loop_ = loop;
    Burst();
}

void ParticleEffect::MakeSparks() const {
    if (item_.Property("sparks").toInt() != Sparks)
        item_.SetProperty("sparks", Sparks);
}

void ParticleEffect::Burst() {
    MakeSparks();
    playing_ = true;
    item_.Show();
    item_.SetProperty("running", true);
    end_ = Scheduler::Shared().After(BurstMs, [this] {
        // Burst sets the next timer itself, so a loop goes on until Stop disposes of it.
        if (loop_) {
            Burst();
            return;
        }
        Stop();
    });
}

void ParticleEffect::StepTo(double seconds, double turnDegrees) {
    QQuickItem* effect = item_.Item();
    if (!effect)
        return;
    if (sparks_.empty()) {
        MakeSparks();
        for (QQuickItem* child : effect->childItems())
            if (child->objectName() == QLatin1String("Spark"))
                sparks_.push_back(child);
        // A spark's place in the list decides its angle, so the order must follow the template's
        // index: index 2 flies at 90 degrees, which is downwards on the screen.
        std::sort(sparks_.begin(), sparks_.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
    }
    // The flight repeats: 0.75 s is 750 ms, 150 ms into the second flight, so a quarter of the
    // reach.
    const double flight = std::fmod(seconds * 1000, FlightMs) / FlightMs;
    const double reach = effect->property("reach").toDouble() * flight;
    const QPointF middle(effect->width() / 2, effect->height() / 2);
    // The template's eight directions, a spark every 45 degrees clockwise from three o'clock.
    const double step = std::numbers::pi / 4, turn = turnDegrees * std::numbers::pi / 180;
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        const double angle = static_cast<double>(i) * step + turn;
        const QPointF centre = middle + reach * QPointF(std::cos(angle), std::sin(angle));
        sparks_[i]->setPosition(centre - QPointF(sparks_[i]->width() / 2, sparks_[i]->height() / 2));
    }
}

void ParticleEffect::Stop() {
    end_.Dispose();
    playing_ = false;
    loop_ = false;
    item_.SetProperty("running", false);
    item_.Hide();
}

} // namespace brivane
