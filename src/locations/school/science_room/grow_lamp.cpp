/*
 * Keeps a seed hole's colliders and preview sprites in step with a lamp and with the pot on a
 * socket. A tap switches the lamp and the hole of the pot standing there; a pot arriving under a
 * lit lamp is switched on, and one leaving is switched off whatever the lamp does. EnableSeedHole
 * does the switching in all three cases, on components alone, so the objects themselves are not
 * deactivated.
 */
#include "locations/school/science_room/grow_lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

using Extensions::MWESeedHole;

void MWCSchoolPlantGrowing::WhenStarted() {
    if (potSocket) {
        potSocket->OnReceivedObject.Add<&MWCSchoolPlantGrowing::PotSocket_OnReceivedObject>(this);
        potSocket->OnRemovedObject.Add<&MWCSchoolPlantGrowing::PotSocket_OnRemovedObject>(this);
    }
}

// The hole takes seed through its own box and taps through its dig area: both go with the light.
void MWCSchoolPlantGrowing::EnableSeedHole(MWESeedHole& hole, bool enabled) {
    if (const Ref<Engine::BoxCollider2D> box = hole.Get<Engine::BoxCollider2D>())
        box->SetEnabled(enabled);
    if (hole.clickable)
        if (const Ref<Engine::BoxCollider2D> tapArea = hole.clickable->Get<Engine::BoxCollider2D>())
            tapArea->SetEnabled(enabled);
    if (hole.plantPreview)
        for (const Ref<Engine::SpriteRenderer>& sprite :
             hole.plantPreview->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            sprite->SetEnabled(enabled);
}

void MWCSchoolPlantGrowing::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // isOn holds the old state until the last line, so !isOn is the state to come. From off, the
    // light gets true, the off sign false and the hole true, and then isOn becomes true.
    if (lightray)
        lightray->SetActive(!isOn);
    if (offIndicator)
        offIndicator->SetActive(isOn);
    if (potSocket)
        if (const Ref<MWESeedHole> hole = potSocket->GetInChildren<MWESeedHole>())
            EnableSeedHole(*hole, !isOn);
    isOn = !isOn;
}

void MWCSchoolPlantGrowing::PotSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // With the lamp off the hole keeps whatever state it came in.
    if (isOn)
        if (const Ref<MWESeedHole> hole = draggable->GetInChildren<MWESeedHole>())
            EnableSeedHole(*hole, true);
}

void MWCSchoolPlantGrowing::PotSocket_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWESeedHole> hole = draggable->GetInChildren<MWESeedHole>())
        EnableSeedHole(*hole, false);
}

MW_COMPONENT(MWCSchoolPlantGrowing, MWInteractive, offIndicator, lightray, potSocket, isOn);

} // namespace Mirrowen::Locations
