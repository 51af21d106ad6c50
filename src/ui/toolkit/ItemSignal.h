#pragma once

#include "core/Disposable.h"

#include <QObject>

#include <functional>

namespace brivane::ui {

/// Connects a signal of a QML item to a function that takes no arguments. QML types have no
/// public C++ headers, so the signal is looked up by its name in the item's meta-object (once,
/// when connecting; "clicked()" also finds MouseArea's clicked(mouse)); a missing signal is
/// logged and nothing is connected. Disposing disconnects;
/// it is safe from inside the handler.
[[nodiscard]] Disposable ConnectSignal(QObject* sender, const char* signature, std::function<void()> handler);

/// Like ConnectSignal, for as long as `sender` lives.
void ConnectForLifetime(QObject* sender, const char* signature, std::function<void()> handler);

/// True when `object` has a signal of this name (for example "clicked()").
bool HasSignal(const QObject* object, const char* signature);

/// Emits a no-argument signal of `object` as its own code would (the automation channel and
/// tests use it to stand for user input that has no pointer position, such as a slider drag).
bool EmitSignal(QObject* object, const char* signature);

} // namespace brivane::ui
