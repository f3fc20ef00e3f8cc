// A node kept for later. It owns nothing, and reads as null once the node is gone.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Node;

// Shared by a node and its handles; the node empties it when it goes.
using Lifeline = std::shared_ptr<Node*>;

template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* node) : node_(node), lifeline_(node ? node->lifeline() : nullptr) {}
    template <class Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return lifeline_ && *lifeline_ ? node_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // Takes the node off the screen, if it is still there, and forgets it.
    void remove() {
        if (T* node = get()) node->removeFromParent();
        *this = nullptr;
    }

private:
    T* node_ = nullptr;
    Lifeline lifeline_;
};

}  // namespace engine
