/*
 * Builds tweens for views and plain values and hands them to the shared engine. Move, Fade, Scale
 * and Color give Of a reader, a writer and an interpolation; Of turns them into a state whose
 * `begin` stores the start value and whose `apply` writes the blend. Kill, Pause and Play reach
 * running tweens by tag.
 */
#include "ui/tween/Tweens.h"

#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/tween/TweenEngine.h"

namespace brivane::ui::Tweens {

namespace {

// t is not clamped, so an ease may overshoot: t = 1.1 between 0 and 10 gives 11.
template <typename T> T Lerp(const T& a, const T& b, double t) {
    return a + (b - a) * t;
}

QColor LerpColor(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(Lerp(a.redF(), b.redF(), t)), float(Lerp(a.greenF(), b.greenF(), t)),
                            float(Lerp(a.blueF(), b.blueF(), t)), float(Lerp(a.alphaF(), b.alphaF(), t)));
}

// A tween of one value of `view`: `read` takes the start value, `write` sets a value.
template <typename T>
Tween Of(const View& view, T to, double seconds, std::function<T()> read, std::function<void(const T&)> write,
         std::function<T(const T&, const T&, double)> lerp) {
    auto s = std::make_shared<TweenState>();
    s->target = view.Item();
    s->duration = seconds;
    // Shared by `begin` and `apply`, because the start value is read only after this function has
    // returned.
    auto from = std::make_shared<T>();
    s->begin = [from, read] { *from = read(); };
    s->apply = [from, to, write, lerp](double t) { write(lerp(*from, to, t)); };
    return TweenEngine::Shared().Start(std::move(s));
}

} // namespace

Tween Move(const View& view, QPointF to, double seconds) {
    return Of<QPointF>(
        view, to, seconds, [view] { return view.AnchoredPosition(); },
        [view](const QPointF& p) { view.SetAnchoredPosition(p); }, Lerp<QPointF>);
}

Tween Fade(const View& view, double to, double seconds) {
    return Of<double>(
        view, to, seconds, [view] { return view.Alpha(); }, [view](const double& a) { view.SetAlpha(a); },
        Lerp<double>);
}

Tween Scale(const View& view, QPointF to, double seconds) {
    return Of<QPointF>(
        view, to, seconds, [view] { return view.Scale(); }, [view](const QPointF& s) { view.SetScale(s); },
        Lerp<QPointF>);
}

Tween Color(const View& view, const QColor& to, double seconds) {
    // Decided once, so that reading and writing use the same wrapper for the whole tween.
    const bool isText = Text::Accepts(view.Item());
    return Of<QColor>(
        view, to, seconds, [view, isText] { return isText ? Text(view.Item()).Color() : Image(view.Item()).Color(); },
        [view, isText](const QColor& c) {
            if (isText)
                Text(view.Item()).SetColor(c);
            else
                Image(view.Item()).SetColor(c);
        },
        LerpColor);
}

Tween Value(double from, double to, double seconds, std::function<void(double)> apply) {
    auto s = std::make_shared<TweenState>();
    s->duration = seconds;
    // Without a target the engine cannot notice that something captured by `apply` is gone: the
    // caller must keep it alive or kill the tween.
    s->apply = [from, to, apply = std::move(apply)](double t) { apply(Lerp(from, to, t)); };
    return TweenEngine::Shared().Start(std::move(s));
}

void Kill(TweenTag tag, bool complete) {
    // Tag 0 matches just the untagged tweens here, while Count takes it as all tweens.
    TweenEngine::Shared().KillTag(tag, complete);
}

void Pause(TweenTag tag) {
    TweenEngine::Shared().PauseTag(tag, true);
}

void Play(TweenTag tag) {
    TweenEngine::Shared().PauseTag(tag, false);
}

} // namespace brivane::ui::Tweens
