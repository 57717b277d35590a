// Which trees of interface widgets a change to the objects concerns: what lets a canvas keep what it worked out while
// nothing under it changes, however much changes elsewhere in the world.
//
// A change is told when a widget's transform (one marked by Transform::MarkWidget) lies at or above the changed
// object. Objects with none there concern no tree: a canvas below one hears of it being switched, made or destroyed
// through its own hooks.
#pragma once

#include "engine/object/transform.hpp"

namespace Mirrowen::Engine::WidgetTrees {

enum class Change {
    Place,      // an object's parent or its place among its parent's children
    Components, // a component added or destroyed
    Active,     // an object switched on or off
    Order,      // told with null alone: an object with no widget there, but objects below it, moved among its siblings,
                // which changes the order of what lies below it and nothing else
};

// Told of each such change with the changed object's transform, or with null when the change may concern every tree
// (an object with objects below it moved to another parent), or for Order. One listener at a time.
using Listener = void (*)(const Transform* changed, Change change);
void Listen(Listener listener);
void Tell(const Transform* changed, Change change);

// Whether a widget's transform lies at or above a transform: isWidget reads the mark, which only the object layer
// sees.
template <class IsWidget>
bool UnderWidget(const Transform* t, IsWidget isWidget) {
    for (; t; t = t->Parent())
        if (isWidget(*t))
            return true;
    return false;
}

} // namespace Mirrowen::Engine::WidgetTrees
