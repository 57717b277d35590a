/*
 * Sets the z angle of an object's sprites as it enters and leaves a socket, and flips a group of
 * lights on a tap. The beforeReceive flag lets just one of the two receiving callbacks turn the
 * object.
 */
#include "locations/airport/baggage_room/turning_holder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"

namespace Mirrowen::Locations {

void MWCAirportRotateInSocket::Turn(MWDraggableObject& object, float degrees) {
    if (const Ref<MWSprites> sprites = object.Sprites()) {
        Engine::Transform& t = sprites->GetTransform();
        const Vec3 e = t.LocalEulerAngles();
        // The angle is set, not added, so with rotation at 90 a thing placed twice stands at 90
        // both times. Its x and y angles are kept.
        t.SetLocalEulerAngles({e.x, e.y, degrees});
    }
}

void MWCAirportRotateInSocket::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (beforeReceive)
        Turn(*object, rotation);
}

void MWCAirportRotateInSocket::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!beforeReceive)
        Turn(*object, rotation);
}

void MWCAirportRotateInSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Turn(*object, 0);
}

void MWCAiportLightSwitch::Switch() {
    isOn = !isOn;
    if (lightSprites)
        lightSprites->SetActive(isOn);
}

MW_COMPONENT(MWCAirportRotateInSocket, MWResponse, rotation, beforeReceive);
MW_COMPONENT(MWCAiportLightSwitch, MWInteractive, lightSprites, isOn);

} // namespace Mirrowen::Locations
