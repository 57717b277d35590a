// A socket that admits nothing while two carried things crowd it.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// The socket admits nothing while more than one carried thing is over it: two dolls held at one hand.
class MWELimitSocketInteractionToOne : public Engine::Behaviour {
public:
    bool limiting = false; // the last answer

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWELimitSocketInteractionToOne);
    bool Ignore(Ref<MWDraggableObject> draggable, Vec2 position);
    void BeforeReceive(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Extensions
