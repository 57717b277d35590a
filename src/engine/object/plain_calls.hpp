// Between the frame and late lists and the few classes whose frame or late call they make as a plain call.
#pragma once

#include <cstdint>
#include <typeinfo>

namespace Mirrowen::Engine {

class Behaviour;

namespace Detail {
// A final class may hand the frame list or the late list the call it makes for each of its objects, so that the
// list calls it without reading the object's class table: a call made every frame for many objects that mostly have
// nothing to do, which then reads only the lines of the object that its test needs. Entries go on the list marked
// with the class's number beside them, and keep their place among the others. Registered before the first world
// runs, at most fifteen for each list.
using PlainCall = void (*)(Behaviour&);
// Each returns the class's number on its list, from 1.
std::uint8_t AddPlainFrameCall(const std::type_info& type, PlainCall call);
std::uint8_t AddPlainLateCall(const std::type_info& type, PlainCall call);
} // namespace Detail

} // namespace Mirrowen::Engine
