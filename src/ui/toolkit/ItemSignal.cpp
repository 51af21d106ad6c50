/*
 * Connects signals known only by name to C++ functions without arguments. FindSignal picks the
 * signal from the meta-object, and a SignalRelay, made as a child of the sender, receives it in
 * Fire() and calls the handler. ConnectSignal returns a Disposable that ends the connection early,
 * ConnectForLifetime leaves that to the sender's destruction, and EmitSignal goes the other way
 * and raises a signal.
 */
#include "ui/toolkit/ItemSignal.h"

#include "core/Log.h"

#include <QMetaMethod>
#include <QPointer>

namespace brivane::ui {

namespace {

// Receives the signal and calls the function; owned by the sender so it dies with it.
class SignalRelay final : public QObject {
    Q_OBJECT
public:
    SignalRelay(QObject* sender, std::function<void()> handler) : QObject(sender), handler_(std::move(handler)) {}
    void Stop() { handler_ = nullptr; }

public slots:
    void Fire() {
        if (handler_) {
            auto keep = handler_; // the handler may dispose this relay
            keep();
        }
    }

private:
    std::function<void()> handler_;
};

// The signal of that name (the part of `signature` before "("), with the fewest arguments:
// QML's MouseArea sends clicked(mouse), a Button clicked(); the handler takes neither.
QMetaMethod FindSignal(const QObject* object, const char* signature) {
    if (!object)
        return {};
    const QByteArray sig(signature);
    const QByteArray name = sig.left(sig.indexOf('('));
    const QMetaObject* meta = object->metaObject();
    QMetaMethod best;
    // The count includes inherited methods. With clicked(mouse) alone that one is chosen; where
    // clicked() exists too, it wins with 0 parameters against 1.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name &&
            (!best.isValid() || m.parameterCount() < best.parameterCount()))
            best = m;
    }
    return best;
}

} // namespace

bool HasSignal(const QObject* object, const char* signature) {
    return FindSignal(object, signature).isValid();
}

Disposable ConnectSignal(QObject* sender, const char* signature, std::function<void()> handler) {
    const QMetaMethod signal = FindSignal(sender, signature);
    if (!signal.isValid()) {
        _::Log(QStringLiteral("Brivane: %1 has no signal %2")
                   .arg(sender ? sender->objectName() : QStringLiteral("(none)"), QLatin1String(signature)));
        return {};
    }
    auto* relay = new SignalRelay(sender, std::move(handler));
    const int slotIndex = relay->metaObject()->indexOfSlot("Fire()");
    // Qt lets a slot take fewer arguments than the signal sends, so Fire() also fits
    // clicked(mouse).
    const QMetaObject::Connection c = QObject::connect(sender, signal, relay, relay->metaObject()->method(slotIndex));
    // Turns null when the sender is destroyed and takes the relay with it, so a later dispose does
    // not touch a dead object.
    QPointer<SignalRelay> guard(relay);
    return Disposable([guard, c] {
        QObject::disconnect(c);
        if (guard) {
            // Fire() may be running on this relay right now, so it is emptied at once and deleted
            // later from the event loop.
            guard->Stop();
            guard->deleteLater();
        }
    });
}

void ConnectForLifetime(QObject* sender, const char* signature, std::function<void()> handler) {
    const QMetaMethod signal = FindSignal(sender, signature);
    // Unlike in ConnectSignal, a missing signal is passed over without a log line.
    if (!signal.isValid())
        return;
    auto* relay = new SignalRelay(sender, std::move(handler));
    QObject::connect(sender, signal, relay, relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()")));
}

bool EmitSignal(QObject* object, const char* signature) {
    const QMetaMethod signal = FindSignal(object, signature);
    // Signals with parameters are refused, since there are no values to send; the direct call
    // emits before this returns.
    return signal.isValid() && signal.parameterCount() == 0 && signal.invoke(object, Qt::DirectConnection);
}

} // namespace brivane::ui

#include "ItemSignal.moc"
