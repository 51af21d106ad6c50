#pragma once

#include "core/Disposable.h"

class QObject;

namespace brivane::ui {

/// Keeps `d` (a subscription, a timer) until `owner` is destroyed, then disposes it: what a
/// view item owns ends with the item. With no owner, `d` is disposed at once.
void TieTo(QObject* owner, Disposable d);

} // namespace brivane::ui
