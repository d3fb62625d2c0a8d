#pragma once

namespace vantorel {

/// Base of the engine's one-of-a-kind objects: while one lives it is reached as `T::I`.
template <class T>
class Service {
public:
    static inline T* I = nullptr;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    /// The derived class passes `this`.
    explicit Service(T* self) { I = self; }
    ~Service() { I = nullptr; }
};

}  // namespace vantorel
