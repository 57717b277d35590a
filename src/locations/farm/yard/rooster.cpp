/*
 * Answers a tap with the crow's sound and a routine that steps through the pictures. The crowing
 * slot turns away a tap while that routine runs, and Crow holds his collider until it ends.
 */
#include "locations/farm/yard/rooster.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseRooster::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (crowing.IsRunning())
        return;
    PlayOnce(*this, sound);
    crowing.Restart(this, Crow());
}

Routine MWCFarmHouseRooster::Crow() {
    // Deaf while he crows; a save writes him as he stands at rest.
    const Held deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    // Five pictures take 2 × 5 × 0.2 = 2 seconds; an empty list ends the crow at once.
    for (int round = 0; round < Rounds; ++round)
        for (const Ref<Engine::Sprite>& frame : states) {
            if (roosterSR)
                roosterSR->SetSprite(frame);
            co_await Seconds(FrameTime);
        }
    // Without this he would stay on the last picture.
    if (roosterSR && !states.empty())
        roosterSR->SetSprite(states.front());
}

MW_COMPONENT(MWCFarmHouseRooster, MWInteractive, states, roosterSR, sound);

} // namespace Mirrowen::Locations
