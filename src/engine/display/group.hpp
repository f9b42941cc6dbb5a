// A display object that owns others and draws them in order, the last one on top. Games derive
// from it to give a part of the screen fields of its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/object.hpp"

namespace engine {

class Group : public Object {
public:
    struct Mask {
        std::string file;
        Size size;
    };

    ~Group() override;

    /// In the group's own units. Outside it, the children are neither seen nor touched.
    std::optional<Box> clip;
    /// Centred on the group's origin.
    std::optional<Mask> mask;
    /// Its children show one at a time, as the frames of an animation, so the hidden ones are
    /// read ahead.
    bool showsChildrenInTurn = false;
    /// Hidden, it is what a tap shows next, as a panel that waits to slide in: its pictures near
    /// the screen are read ahead all the same.
    bool showsNext = false;

    /// Makes a child, on top of the others.
    template <class T = Group, class... Arguments>
    Handle<T> add(Arguments&&... arguments) {
        Handle<T> child(std::make_shared<T>(std::forward<Arguments>(arguments)...));
        insert(child);
        return child;
    }

    /// Takes an object from its parent and puts it on top, keeping its x and y. A removed group
    /// removes what it is given.
    void insert(const Handle<Object>& object);
    void removeChildren();

    /// From back to front. Copy the list before a loop that adds, removes or raises children.
    const std::vector<Handle<Object>>& children() const { return children_; }

    /// Shifts the children so that the box around them is centred on the group's origin.
    void centreChildren();

    /// Calls `visit` with every descendant, from back to front, parents before their children.
    void forEachDescendant(const std::function<void(const Handle<Object>&)>& visit) const;

    /// The box around all children, hidden ones included, cut to the clip.
    Box localBounds() const override;
    Group* asGroup() override { return this; }

protected:
    void end() override;

private:
    friend class Object;

    void detach(const Object& child);
    std::optional<Box> childBounds() const;

    std::vector<Handle<Object>> children_;
};

}  // namespace engine
