#pragma once

#include "core/Shared.h"
#include "ui/pool/PooledView.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace brivane::ui {

/// How a pooled view is made: the template's name (its sub-pool's key) and the function that
/// makes one instance, owned as a QObject by `owner` (the pool's holder).
struct PoolTemplate {
    using Factory = std::function<std::unique_ptr<PooledView>(QObject* owner)>;
    QString name;
    Factory factory;
};

/// The one pool of views, "Shared": one sub-pool per template name. Instances keep the
/// parent given when they are taken; returned ones stay hidden where they are. The pool and
/// its holder object live for the whole program (`ObjectsPool::Init()`); tests install a
/// fresh pool per test. Views use it through PoolMan.
class ObjectsPool : public SharedInstance<ObjectsPool> {
public:
    ObjectsPool();
    ~ObjectsPool();
    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    /// Creates the program's pool once (later calls do nothing); a pool already installed
    /// (by a test) is kept.
    static void Init();

    /// Makes `name` known with its factory (a later registration of the name replaces it).
    static void RegisterTemplate(const PoolTemplate& tmpl);
    static bool IsRegistered(const QString& name);
    /// The names of every template registered so far.
    static QStringList RegisteredNames();

    /// Takes an instance of the template named `name` under `parent`; nullptr (logged) for
    /// an unknown name.
    PooledView* Spawn(const QString& name, const View& parent);
    /// The same for a template held by the caller (registered under its name on first use).
    PooledView* Spawn(const PoolTemplate& tmpl, const View& parent);
    /// Makes instances of `tmpl`, not taken, until the pool holds `count` of them, so that
    /// the takes that follow find them made (a view made while the program waits).
    void Prepare(const PoolTemplate& tmpl, int count);
    /// Returns the instance when it is taken; otherwise nothing.
    void Despawn(PooledView* view);
    void DespawnAll();
    /// The pooled instance whose root item is `root`, or nullptr.
    PooledView* Find(const View& root) const;
    /// The first instance of `name` made (taken or not), or nullptr: the one instance of a
    /// view shown one at a time.
    PooledView* FirstInstance(const QString& name) const;
    /// Instances of `name` made so far (taken or not).
    int InstanceCount(const QString& name) const;
    /// Instances currently taken, of every template.
    int SpawnedCount() const;
    /// Instances of `name` currently taken.
    int SpawnedCount(const QString& name) const;

private:
    struct SubPool {
        PoolTemplate::Factory factory;
        std::vector<std::unique_ptr<PooledView>> instances;
    };
    SubPool& PoolOf(const PoolTemplate& tmpl);
    PooledView* Make(SubPool& pool, const QString& name);
    PooledView* Take(SubPool& pool, const QString& name, const View& parent);

    QObject holder_;
    std::map<QString, SubPool> pools_;
};

} // namespace brivane::ui
