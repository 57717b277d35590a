/*
 * Turns a lance to its riding angle or upright, in two ways. ChangeRotation and ChangeRotationBack
 * turn the object at once and are registered as operations, to be called by name. OnOverSocketHold
 * instead writes the angle into the lance's socket tags while it is held over a socket.
 */
#include "extensions/museum/armour.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {
// Searches upwards from the socket; none means that the socket is null or does not belong to a
// character.
Ref<MWECharacterController> CharacterOf(const Ref<MWSocket>& socket) {
    return socket ? socket->GetInParent<MWECharacterController>(true) : Ref<MWECharacterController>();
}
} // namespace

void MWEArmory::ChangeRotation(Ref<MWSocket> socket) {
    if (!IsLance() || !CharacterOf(socket))
        return;
    // A socket that matches neither hand's tag name leaves the angle as it is.
    if (socket->socketTag.name == leftHand.socketTag.name)
        GetTransform().SetLocalEulerAngles({0, 0, leftHand.rotate});
    else if (socket->socketTag.name == rightHand.socketTag.name)
        GetTransform().SetLocalEulerAngles({0, 0, rightHand.rotate});
}

void MWEArmory::ChangeRotationBack(Ref<MWSocket> socket) {
    if (IsLance() && CharacterOf(socket))
        GetTransform().SetLocalEulerAngles({0, 0, Upright});
}

// The angle is set on the lance's own tags before the hand takes it, so that the hand places it so.
void MWEArmory::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Both tags are written by index below, so fewer than two would run past the end.
    const Ref<Core::MWDraggableObject> lance = GetObject<Core::MWDraggableObject>();
    if (!IsLance() || !lance || lance->socketTags.size() < 2)
        return;
    const Ref<MWECharacterController> rider = CharacterOf(socket);
    if (rider && rider->charState() == CharState::Sitting) {
        // Only the tag of the hand under the lance changes; the other keeps its last angle.
        if (socket->socketTag.name == leftHand.socketTag.name)
            lance->socketTags[0].rotate = leftHand.rotate;
        if (socket->socketTag.name == rightHand.socketTag.name)
            lance->socketTags[1].rotate = rightHand.rotate;
        return;
    }
    // Reached for a standing character, for a socket without a character and for none. Both tags
    // are reset, so no riding angle lingers from an earlier hold.
    lance->socketTags[0].rotate = Upright;
    lance->socketTags[1].rotate = Upright;
}

MW_ENUM(MWEArmory::ArmoryType, armor, shield, lance);
MW_REGISTER(MWEArmory, Core::MWInteractive) {
    MW_FIELDS(MWEArmory, itemType, leftHand, rightHand);
    type.Operation<&MWEArmory::ChangeRotation>("ChangeRotation");
    type.Operation<&MWEArmory::ChangeRotationBack>("ChangeRotationBack");
}

} // namespace Mirrowen::Extensions
