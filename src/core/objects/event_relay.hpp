// What MWInteractive (a carried or tapped object's events) and MWResponse (a socket's events) share: finding the
// event source on their own scene object, binding each of its events to a hook, and handing the source out as the
// type a caller asks for.
#pragma once

#include <stdexcept>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core::EventRelay {

// Adds or removes one handler, so that one list of events serves both binding and unbinding.
template <bool Subscribe, auto Handler, class E, class C>
void Hook(E& event, C* self) {
    if constexpr (Subscribe)
        event.template Add<Handler>(self);
    else
        event.template Remove<Handler>(self);
}

// The first live component of the object that implements the source interface I, or none.
template <class I>
Ref<MWBehaviour> FindSource(const Engine::SceneObject& object) {
    if (I* source = MWUtilities::FindInterface<I>(object))
        return Ref<MWBehaviour>(dynamic_cast<MWBehaviour*>(source));
    return {};
}

// The source as a T; none for none. A source of another type is a scene mistake and throws, naming the object and
// what the source is to it ("input object", "socket").
template <class T>
Ref<T> SourceAs(const Ref<MWBehaviour>& source, const char* role) {
    if (!source)
        return {};
    T* t = dynamic_cast<T*>(source.Get());
    if (!t)
        throw std::invalid_argument(std::string("the ") + role + " of " + source->Owner().Name() +
                                    " is of another type");
    return Ref<T>(t);
}

} // namespace Mirrowen::Core::EventRelay
