/*
 * Ties a lock socket to a door. SetUp waits for the door, binds the handlers and brings pictures,
 * lock position and collider into line with what is already there; from then on the socket's
 * events choose the pictures and the door's animation events move the lock. Unlocking is nothing
 * more than enabling the door's collider, so that it takes taps, and Unlocked reads the same flag.
 */
#include "locations/hotel/hallway/room_door.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEDataHolder;

void MWCHotelDoor::WhenStarted() {
    if (!rdoor.IsAssigned() && rdoor.ID() == 0)
        return;
    setUp.Restart(this, SetUp());
}

Routine MWCHotelDoor::SetUp() {
    // At most 8 waits of 0.5 s, 4 s in all; a door not found by then leaves the lock unbound.
    for (int step = 0; !rdoor.Target() && step < BindSteps; ++step)
        co_await Seconds(BindStep);
    const Ref<Engine::SceneObject> door = rdoor.Target();
    if (!door || !socket)
        co_return;
    clickanim = door->Get<Extensions::MWEClickObjectAnimation>();
    click = door->GetInChildren<Engine::BoxCollider2D>(true);
    if (clickanim) {
        clickanim->onStartAnimReached.Add<&MWCHotelDoor::HandleClosed>(this);
        clickanim->onEndAnimReached.Add<&MWCHotelDoor::HandleOpen>(this);
        // The events report only later changes, so the state the door starts in is applied by
        // hand.
        clickanim->index != 0 ? HandleOpen() : HandleClosed();
    }
    socket->OnReceivedObject.Add<&MWCHotelDoor::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCHotelDoor::HandleRemove>(this);
    socket->draggableIgnoreInterogations.Add<&MWCHotelDoor::IgnoreDraggable>(this);
    SetSprites(NoPictures, false);
    // Things already in the lock did not pass through HandleRecieve, so their pictures are set
    // here.
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList()) {
        const Ref<MWEDataHolder> data = d ? d->Get<MWEDataHolder>() : Ref<MWEDataHolder>();
        if (!data)
            continue;
        const auto k = std::find(keyIDs.begin(), keyIDs.end(), data->ints);
        if (k != keyIDs.end())
            SetSprites(static_cast<int>(k - keyIDs.begin()), true);
        if (data->ints == cardtype)
            SetSprites(CardPictures, true);
        // The room's key still in its lock after a restart keeps the door open to taps.
        if (data->ints == keytype && click)
            click->SetEnabled(true);
    }
}

bool MWCHotelDoor::Unlocked() const {
    return click && click->Enabled();
}

// With keyIDs 7, 8 and 9 the value 8 gives 1. A value not listed counts as the card, since
// IgnoreDraggable refuses other values.
int MWCHotelDoor::KindOf(int value) const {
    const auto k = std::find(keyIDs.begin(), keyIDs.end(), value);
    return k == keyIDs.end() ? CardPictures : static_cast<int>(k - keyIDs.begin());
}

bool MWCHotelDoor::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<MWEDataHolder> data = draggable->Get<MWEDataHolder>();
    if (!data)
        return true;
    // True refuses. A keytype that is neither in keyIDs nor equal to cardtype would be turned away
    // here, so the two fields must agree.
    return data->ints != cardtype && std::find(keyIDs.begin(), keyIDs.end(), data->ints) == keyIDs.end();
}

void MWCHotelDoor::HandleRecieve(Ref<MWDraggableObject> draggable) {
    const Ref<MWEDataHolder> data = draggable->GetInChildren<MWEDataHolder>(true);
    if (!data)
        return;
    SetSprites(KindOf(data->ints), true);
    if (data->ints == keytype && click)
        click->SetEnabled(true);
}

// Only the picture goes: the collider stays enabled, so the door remains unlocked without its key.
void MWCHotelDoor::HandleRemove(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWEDataHolder> data = draggable->GetInChildren<MWEDataHolder>(true))
        SetSprites(KindOf(data->ints), false);
}

void MWCHotelDoor::HandleOpen() {
    if (socket)
        socket->SetLocalPositionX(-1);
}

void MWCHotelDoor::HandleClosed() {
    if (socket)
        socket->SetLocalPositionX(0);
}

// The length of cardSprite bounds all four lists, so pictures past it are never touched.
// SetSprites(1, true) shows keySprite2, hides the other two keys and leaves the card as it is;
// with false all three keys are hidden.
void MWCHotelDoor::SetSprites(int type, bool shown) {
    const std::size_t count = cardSprite.size();
    const auto show = [count](std::vector<Ref<Engine::SceneObject>>& pictures, bool on) {
        for (std::size_t i = 0; i < count && i < pictures.size(); ++i)
            if (pictures[i])
                pictures[i]->SetActive(on);
    };
    std::vector<Ref<Engine::SceneObject>>* keys[] = {&keySprite1, &keySprite2, &keySprite3};
    if (type >= 0 && type <= 2) {
        for (int k = 0; k < 3; ++k)
            show(*keys[k], k == type && shown);
    } else if (type == 3 || type == CardPictures) {
        show(cardSprite, shown);
    } else {
        for (auto* pictures : keys)
            show(*pictures, false);
        show(cardSprite, false);
    }
}

MW_COMPONENT(MWCHotelDoor, MWBehaviour, socket, keySprite1, keySprite2, keySprite3, cardSprite, keytype, keyIDs,
             cardtype, rdoor);

} // namespace Mirrowen::Locations
