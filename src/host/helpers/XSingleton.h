#pragma once

namespace Vesk {

// The base of a manager that is made on first use and lives for the run.
template <typename T>
class XSingleton {
public:
    XSingleton(const XSingleton&) = delete;

    // Never destroyed: at exit, what it holds may have nothing left to be released to.
    static T& Instance() {
        static T* const instance = new T;
        return *instance;
    }

protected:
    XSingleton() = default;
    ~XSingleton() = default;
};

} // namespace Vesk
