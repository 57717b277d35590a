/*
 * Keeps costumeIndex in step with two rows of children: the screens and the picture layers of the
 * bear in the seat. Starting up unlocks the ordinary costumes and hooks the buttons and the socket
 * to their handlers. An arriving bear sets the index from what it wears; a button press then looks
 * for the next unlocked costume and shows it in both rows. While isEmpty is set, the buttons do
 * nothing.
 */
#include "locations/mall/bear_store/costume_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCMallBearMachineFixed::WhenStarted() {
    // The count is signed because the bound may fall below zero: with three costumes it is -1 and
    // nothing is unlocked here. With ten, costumes 0 to 5 open and 6 to 9 stay as they are.
    const int count = static_cast<int>(costumes.size());
    for (int i = 0; i < count - GiftCostumes; ++i)
        costumes[static_cast<std::size_t>(i)].Unlock();
    if (Ref<MWClickableObject> button = rLeftButton.GetTarget<MWClickableObject>())
        button->OnPointerDown.Add<&MWCMallBearMachineFixed::HandleButtonLeft>(this);
    if (Ref<MWClickableObject> button = rRightButton.GetTarget<MWClickableObject>())
        button->OnPointerDown.Add<&MWCMallBearMachineFixed::HandleButtonRight>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCMallBearMachineFixed::HandleDraggableReceived>(this);
        socket->OnRemovedObject.Add<&MWCMallBearMachineFixed::HandleDraggableRemoved>(this);
    }
}

Engine::Transform* MWCMallBearMachineFixed::Screens() const {
    Engine::SceneObject* screens = rScreensParent;
    return screens ? &screens->GetTransform() : nullptr;
}

Engine::Transform* MWCMallBearMachineFixed::BearLayers() const {
    if (!currentItemInSocket)
        return nullptr;
    const Ref<Core::MWSprites> sprites = currentItemInSocket->Sprites();
    return sprites ? &sprites->GetTransform() : nullptr;
}

void MWCMallBearMachineFixed::SetChildren(Engine::Transform* parentToSet, int index, bool ignoreFirst) {
    if (!parentToSet)
        return;
    // With ignoreFirst the loop starts at child 1, so index 0 hides all the other layers and
    // leaves child 0 as it was.
    for (int i = ignoreFirst ? 1 : 0; i < parentToSet->ChildCount(); ++i)
        parentToSet->Child(i)->Owner().SetActive(i == index);
}

// Reads the bear itself, not costumeIndex. The first active layer from 1 on wins; 0 stands for the
// bare bear, no bear or no pictures.
int MWCMallBearMachineFixed::GetCurrentCostumeIndex() const {
    Engine::Transform* layers = BearLayers();
    if (!layers)
        return 0;
    for (int i = 1; i < layers->ChildCount(); ++i)
        if (layers->Child(i)->Owner().ActiveSelf())
            return i;
    return 0;
}

void MWCMallBearMachineFixed::HandleDraggableReceived(Ref<MWDraggableObject> bear) {
    isEmpty = false;
    currentItemInSocket = bear;
    // The lookup goes through currentItemInSocket, so that must be set first.
    costumeIndex = GetCurrentCostumeIndex();
    SetChildren(Screens(), costumeIndex, false);
}

void MWCMallBearMachineFixed::HandleDraggableRemoved() {
    currentItemInSocket = nullptr;
    isEmpty = true;
    SetChildren(Screens(), 0, false);
}

void MWCMallBearMachineFixed::HandleButtonLeft() {
    if (!isEmpty)
        SwitchCostume(false);
}

void MWCMallBearMachineFixed::HandleButtonRight() {
    if (!isEmpty)
        SwitchCostume(true);
}

void MWCMallBearMachineFixed::SwitchCostume(bool toRight) {
    const int count = static_cast<int>(costumes.size());
    int next = costumeIndex;
    bool found = false;
    // At most count steps, so a row with nothing unlocked still ends the search. With ten costumes
    // and 6 to 9 locked, going right from 5 passes 6, 7, 8 and 9 and settles on 0.
    for (int tries = 0; tries < count && !found; ++tries) {
        next = toRight ? (next + 1 >= count ? 0 : next + 1) : (next - 1 < 0 ? count - 1 : next - 1);
        found = costumes[static_cast<std::size_t>(next)].IsUnlocked();
    }
    if (!found)
        return;
    costumeIndex = next;
    SetChildren(Screens(), costumeIndex, false);
    SetChildren(BearLayers(), costumeIndex, true);
    if (psInst)
        if (Ref<Engine::ParticleSystem> system = psInst->ParticleSystem()) {
            system->Stop();
            system->Play();
        }
    PlayOnce(*this, sound);
}

MW_STRUCT(Costume, costumeSprite, _isUnlocked);
MW_COMPONENT(MWCMallBearMachineFixed, MWBehaviour, costumes, rScreensParent, rLeftButton, rRightButton, socket, psInst,
             sound, currentItemInSocket, isEmpty, costumeIndex);

} // namespace Mirrowen::Locations
