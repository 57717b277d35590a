// The pillow: flat while a head rests on it, plump otherwise.
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;

void MWEPillow::WhenStarted() {
    mwo = Get<Core::MWDraggableObject>();
}

// The sprite numbers run against the state: SetState(0) shows sprite1, while 1 or more shows
// sprite0. The bool is ignored. The collider is updated last, after the sprite has changed.
void MWEPillow::SetState(int state, bool) {
    if (!mwo)
        return;
    Ref<Core::MWSprites> sprites = mwo->Sprites();
    if (!sprites)
        return;
    // Brings the sprites back to the draggable's own origin, whatever offset they had.
    sprites->SetLocalPosition({0, 0});
    if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
        main->SetSprite(state < 1 ? sprite1 : sprite0);
    if (Ref<Core::MWPhysics> physics = mwo->Physics())
        physics->UpdateDragCollider(true, true);
}

// Picking the pillow up always gives state 1, so in the hand it shows sprite0.
void MWEPillow::OnPointerDown(Ref<Core::MWBehaviour>, Engine::Vec2) {
    SetState(1, false);
}

MW_REGISTER(MWEPillow, Core::MWInteractive) {
    MW_FIELDS(MWEPillow, sprite0, sprite1);
}

} // namespace Mirrowen::Extensions
