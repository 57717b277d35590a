// The four-button remote-control pad of a remote-controlled toy. It has no behaviour of its own: the toy it drives
// shows it, hides it and listens to its buttons. The pad's object also carries its picture (a sprite renderer) and a
// clickable of its own, the pad's background, so that a touch between the buttons neither slides the room nor
// reaches what lies behind the pad.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"

namespace Mirrowen::Extensions {

class MWEToyController : public Core::MWBehaviour {
public:
    Engine::Ref<Core::MWClickableObject> up, down, left, right; // children of the pad's object
};

} // namespace Mirrowen::Extensions
