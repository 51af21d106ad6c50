#pragma once

#include "core/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brivane {

/// The subscriber bookkeeping every observable kind shares. Subscribers are called
/// synchronously in subscription order; one added during a publication does not get that
/// publication; one removed during a publication is not called again, even by the
/// publication in progress. Publications may nest (a subscriber may publish again).
template <typename... Args> class SubscriberList {
public:
    using Handler = std::function<void(const Args&...)>;

    SubscriberList() : core_(std::make_shared<Core>()) {}
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    [[nodiscard]] Disposable Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        core_->entries.push_back(entry);
        std::weak_ptr<Core> weakCore = core_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable([weakCore, weakEntry] {
            auto c = weakCore.lock();
            auto e = weakEntry.lock();
            if (c && e)
                c->Remove(e.get());
        });
    }

    void Publish(const Args&... args) {
        auto core = core_; // a subscriber may destroy the observable that publishes
        const std::size_t count = core->entries.size();
        ++core->depth;
        for (std::size_t i = 0; i < count; ++i) {
            auto entry = core->entries[i]; // keep the handler alive while it runs
            if (entry->active)
                entry->handler(args...);
        }
        if (--core->depth == 0)
            core->Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : core_->entries)
            n += e->active ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Handler handler;
        bool active;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        int depth = 0;
        bool dirty = false;

        void Remove(Entry* e) {
            e->active = false;
            if (depth > 0) {
                dirty = true; // erasing now would shift the publication's indices
                return;
            }
            std::erase_if(entries, [e](const auto& p) { return p.get() == e; });
        }
        void Compact() {
            if (!dirty)
                return;
            dirty = false;
            std::erase_if(entries, [](const auto& p) { return !p->active; });
        }
    };
    std::shared_ptr<Core> core_;
};

} // namespace brivane
