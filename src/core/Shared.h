#pragma once

#include <QtGlobal>

#include <typeinfo>

namespace brivane {

/// The process-wide instance of T (`GameData::Shared()`, `Connect::Shared()`, ...), as a
/// slot that a program or a test fills for a scope. Tests build a fresh set of instances and
/// install them, so no state leaks from one test into the next.
///
///   class GameData : public SharedInstance<GameData> { ... };
///   GameData data;  GameData::Scope scope(data);  GameData::Shared().Room ...
template <typename T> class SharedInstance {
public:
    /// The installed instance; aborts with a clear message when none is installed.
    static T& Shared() {
        if (!current_)
            qFatal("Brivane: no shared instance installed for %s", typeid(T).name());
        return *current_;
    }
    static bool HasShared() { return current_ != nullptr; }

    /// Installs an instance for the lifetime of the scope, restoring the previous one after.
    class Scope {
    public:
        explicit Scope(T& instance) : instance_(&instance), previous_(current_) { current_ = &instance; }
        ~Scope() {
            // Scopes nest: one that ends while a later one is still open would leave that one
            // restoring an instance that is gone.
            if (current_ != instance_)
                qFatal("Brivane: scopes of %s ended out of order", typeid(T).name());
            current_ = previous_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* instance_;
        T* previous_;
    };

private:
    static inline T* current_ = nullptr;
};

} // namespace brivane
