#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Vesk {

class SceneObject;

// What the pool controller drives.
class IPoolManager {
public:
    // Once after every frame.
    virtual void OnUpdate() = 0;
    // Empties and drops every pool.
    virtual void OnDestroy() = 0;

protected:
    ~IPoolManager() = default;
};

// Pools by name, of which those that are no longer worth keeping are dropped now and then.
template <typename Pool>
class PoolManager : public IPoolManager {
public:
    static constexpr float fUpdateRate = 20;

    Pool* GetPool(std::string_view name) {
        const auto found = _poolSet.find(name);
        return found != _poolSet.end() ? &found->second : nullptr;
    }

    // Drops the pools that have been idle for their lifetime.
    virtual void AvailabilityCheck() {
        DropPools([](const Pool& pool) { return !pool.CheckAvalible(); });
    }

    void OnUpdate() override {
        m_IntevalTime += Clock::Delta();
        if (m_IntevalTime >= fUpdateRate) {
            m_IntevalTime = 0;
            AvailabilityCheck();
        }
    }

    void OnDestroy() override {
        DropPools([](const Pool&) { return true; });
    }

protected:
    ~PoolManager() = default;

    template <typename... Args>
    Pool& FilePool(std::string_view name, Args&&... args) {
        return _poolSet.try_emplace(std::string(name), std::forward<Args>(args)...).first->second;
    }

private:
    using PoolSet = std::map<std::string, Pool, std::less<>>;

    // They leave the set first, since clearing one may run scripts that use the set.
    template <typename Predicate>
    void DropPools(Predicate shouldDrop) {
        std::vector<typename PoolSet::node_type> dropped;
        for (auto next = _poolSet.begin(); next != _poolSet.end();) {
            const auto entry = next++;
            if (shouldDrop(entry->second)) {
                dropped.push_back(_poolSet.extract(entry));
            }
        }
        for (auto& entry : dropped) {
            entry.mapped().Clear();
        }
    }

    PoolSet _poolSet;
    double m_IntevalTime = 0;
};

// The out-of-the-way object under which a manager parks its idle objects, across levels.
class CacheRoot {
public:
    explicit CacheRoot(std::string_view name);

    // Made anew when it has been destroyed.
    SceneObject& Get();

private:
    std::string _name;
    Ref<SceneObject> _object;
};

} // namespace Vesk
