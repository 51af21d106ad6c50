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

QMetaMethod FindSignal(const QObject* object, const char* signature) {
    if (!object)
        return {};
    const QByteArray normal = QMetaObject::normalizedSignature(signature);
    const int index = object->metaObject()->indexOfSignal(normal.constData());
    return index < 0 ? QMetaMethod() : object->metaObject()->method(index);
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
    const QMetaObject::Connection c = QObject::connect(sender, signal, relay, relay->metaObject()->method(slotIndex));
    QPointer<SignalRelay> guard(relay);
    return Disposable([guard, c] {
        QObject::disconnect(c);
        if (guard) {
            guard->Stop();
            guard->deleteLater();
        }
    });
}

void ConnectForLifetime(QObject* sender, const char* signature, std::function<void()> handler) {
    const QMetaMethod signal = FindSignal(sender, signature);
    if (!signal.isValid())
        return;
    auto* relay = new SignalRelay(sender, std::move(handler));
    QObject::connect(sender, signal, relay, relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()")));
}

bool EmitSignal(QObject* object, const char* signature) {
    const QMetaMethod signal = FindSignal(object, signature);
    return signal.isValid() && signal.invoke(object, Qt::DirectConnection);
}

} // namespace brivane::ui

#include "ItemSignal.moc"
