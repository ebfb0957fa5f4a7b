#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Vesk {

// A broken rule of the pools. Making one logs it.
class ObjectPoolException : public Error {
public:
    explicit ObjectPoolException(std::string_view message) : Error("{}", message) {
        Log::Write(Log::Level::Error, message);
    }
};

// How a pool makes and handles its objects. T is a Ref or a shared pointer.
template <typename T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    // None when it cannot.
    virtual T CreateObject(bool isActive) = 0;
    virtual void DestroyObject(const T& t) = 0;
    virtual void ActiveObject(const T& t) = 0;
    virtual void DisActiveObject(const T& t) = 0;
};

// Hands out the object that has been idle longest, and destroys what it has no room for. The
// factory may run scripts that use the pool in turn, so the list is never in use during a call to
// it.
template <typename T>
class ObjectPool {
public:
    ObjectPool(std::unique_ptr<IObjectFactory<T>> factory, int maxIdleNum, int lifeTime)
        : ObjectPool(maxIdleNum, lifeTime) {
        if (!factory) {
            throw ObjectPoolException("factory can not be null");
        }
        _factory = std::move(factory);
    }
    virtual ~ObjectPool() = default;

    // None when the factory could not make one, which counts as in use all the same.
    virtual T Take() {
        Renew();
        ForgetDestroyed();
        T taken;
        if (_pool.empty()) {
            taken = _factory->CreateObject(true);
        } else if ((taken = TakeOldest())) {
            _factory->ActiveObject(taken);
        }
        ++_activeNum;
        return taken;
    }

    // Does nothing for none, or for an object that is idle already.
    virtual void Restor(const T& t) {
        if (!t) {
            return;
        }
        Renew();
        ForgetDestroyed();
        if (IsIdle(t)) {
            return;
        }
        if (HasRoom()) {
            _factory->DisActiveObject(t);
            if (IsIdle(t)) {
                return; // it gave itself back on being deactivated
            }
            _pool.push_back(t);
        } else {
            _factory->DestroyObject(t);
        }
        --_activeNum;
    }

    // Makes one idle object ahead of need. A failure takes the place too, and is what Take gives.
    virtual void AddObjec() {
        Renew();
        if (HasRoom()) {
            const T made = _factory->CreateObject(false);
            _pool.push_back(made);
        }
    }

    virtual void Clear() {
        _activeNum = std::max(0, _activeNum - IdleNum());
        for (const T& idle : std::exchange(_pool, {})) {
            if (idle) {
                _factory->DestroyObject(idle);
            }
        }
    }

    int IdleNum() const { return static_cast<int>(_pool.size()); }
    int ActiveNum() const { return _activeNum; }
    // The game time since the pool was last used.
    double GetRelaxTime() const { return Clock::PreciseTime() - _operatTime; }
    bool CheckAvalible() const { return GetRelaxTime() < _lifeTime; }
    IObjectFactory<T>& Factory() const { return *_factory; }

protected:
    // For a pool that makes and destroys its objects itself.
    ObjectPool(int maxIdleNum, int lifeTime) : _maxIdleNum(maxIdleNum), _lifeTime(lifeTime) {}

    void Renew() { _operatTime = Clock::PreciseTime(); }
    bool HasRoom() const { return IdleNum() < _maxIdleNum; }
    bool IsIdle(const T& t) const { return std::ranges::count(_pool, t) > 0; }

    T TakeOldest() {
        T oldest = std::move(_pool.front());
        _pool.erase(_pool.begin());
        return oldest;
    }

    std::vector<T> _pool; // oldest first
    int _activeNum = 0;

private:
    void ForgetDestroyed() {
        if constexpr (requires(T t) { t.GetHandle(); }) {
            std::erase_if(_pool, [](const T& t) { return !t && t.GetHandle() != Handle{}; });
        }
    }

    std::unique_ptr<IObjectFactory<T>> _factory;
    int _maxIdleNum;
    int _lifeTime;
    double _operatTime = Clock::PreciseTime();
};

} // namespace Vesk
