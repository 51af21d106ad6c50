/*
 * Parks the Disposable in a child QObject of the owner, so Qt's parent-child deletion destroys it
 * together with the owner.
 */
#include "ui/toolkit/Lifetime.h"

#include <QObject>

namespace brivane::ui {

namespace {
class DisposableHolder final : public QObject {
public:
    DisposableHolder(QObject* owner, Disposable d) : QObject(owner), d_(std::move(d)) {}

private:
    Disposable d_;
};
} // namespace

void TieTo(QObject* owner, Disposable d) {
    if (!owner) {
        d.Dispose();
        return;
    }
    new DisposableHolder(owner, std::move(d));
}

} // namespace brivane::ui
