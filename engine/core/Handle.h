#pragma once

#include <memory>

namespace motolane {

// A weak reference to an object or component: get() reads as none once the
// target has been removed, so "is it still there?" is always safe to ask.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::weak_ptr<int> token) : target_(target), token_(std::move(token)) {}
    template <class U>
    Handle(const Handle<U>& other) : target_(other.rawPointer()), token_(other.token()) {}

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    T* rawPointer() const { return target_; }
    const std::weak_ptr<int>& token() const { return token_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<int> token_;
};

}  // namespace motolane
