// A reference to a node that the tree owns.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Behaves like a `T*` that turns null once the node, or an ancestor of it, has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& node) : Ref(&node) {}
    Ref(T* node) : node_(node), alive_(node ? node->lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Takes the node out of the tree, if it is still there.
    void remove() const {
        if (T* node = get())
            node->removeFromParent();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Gives a node class `sharedInstance()`: its newest instance, or null once that one has been removed.
template <class T>
class LiveInstance {
public:
    static T* sharedInstance() {
        auto* node = static_cast<T*>(newest);
        return node && !node->isGone() ? node : nullptr;
    }

protected:
    ~LiveInstance() { clearSharedInstance(); }

    void clearSharedInstance() {
        if (newest == this)
            newest = nullptr;
    }

private:
    friend T;

    LiveInstance() { newest = this; }

    static inline LiveInstance* newest = nullptr;
};

} // namespace engine
