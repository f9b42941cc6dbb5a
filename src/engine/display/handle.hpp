// How everyone but its group refers to a display object.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Is true while its object has not been removed. A removed object stays safe to read and change
/// through its handles, to no effect; only a handle that never had an object must not be followed.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->isRemoved(); }
    /// It had an object, and that has been removed.
    bool isStale() const { return object_ && object_->isRemoved(); }

    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }

    /// Removes the object, if there is one.
    void remove() const {
        if (object_) object_->remove();
    }

    /// An empty handle when the object is of another kind.
    template <class Other>
    Handle<Other> as() const {
        return Handle<Other>(std::dynamic_pointer_cast<Other>(object_));
    }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return object_ == other.object_;
    }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

/// A handle that removes its object when it is given another, and when it goes itself. For things
/// that are replaced as a whole, and for what a screen puts on the stage outside its own view.
template <class T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    Owned(Handle<T> object) : Handle<T>(std::move(object)) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { this->remove(); }

    Owned& operator=(Handle<T> object) {
        if (!(object == *this)) this->remove();
        Handle<T>::operator=(std::move(object));
        return *this;
    }
};

}  // namespace engine
