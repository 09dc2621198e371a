#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ironwake {

// Holds a borrowed object and gives it back when disposed, at the end of its scope at the latest.
template <class T>
class ObjectScopeGuard {
public:
    using Remover = std::function<void(T&)>;

    ObjectScopeGuard(T object, Remover removeObject)
        : _removeObject(std::move(removeObject)), _obj(std::move(object)) {}
    ObjectScopeGuard(const std::function<T()>& createObject, Remover removeObject)
        : ObjectScopeGuard(createObject(), std::move(removeObject)) {}
    ObjectScopeGuard(const ObjectScopeGuard&) = delete;
    ObjectScopeGuard& operator=(const ObjectScopeGuard&) = delete;
    ~ObjectScopeGuard() { Dispose(); }

    T& Obj() {
        if (!_obj) throw std::logic_error("The guarded object has been disposed");
        return *_obj;
    }

    void Dispose() {
        if (_obj && _removeObject) _removeObject(*_obj);
        _obj.reset();
    }

private:
    Remover _removeObject;
    std::optional<T> _obj;
};

}  // namespace ironwake
