/*
 * Reacts to the camera reaching a figure's head and deals out photos by two paths. On entering a
 * head socket, the head is remembered and the spawner is asked for an item, which Spawned lays out
 * and has photograph that head's surroundings. For a fixed set, setPics must first fill _pics from
 * the pool; generateDraggablePicture then deals the pictures at random and parks the oldest again.
 * Both paths share toggleItem, which lets a photo fall or hang.
 */
#include "extensions/music_and_media/photo_camera.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/music_and_media/photo_print.hpp"

namespace Mirrowen::Extensions {

namespace {
// How much of the room a print shows around the head: half its height, world units.
constexpr float PrintHalfHeight = 2.2f;

// The room the figure stands in, or the top of its hierarchy.
Engine::SceneObject& RoomOf(MWECharacterController& character) {
    if (const Ref<Core::MWRoom> room = character.GetInParent<Core::MWRoom>(true))
        return room->Owner();
    // A character outside any room is photographed with its topmost ancestor, which is the
    // character itself when it has no parent.
    Engine::Transform* t = &character.GetTransform();
    while (t->Parent())
        t = t->Parent();
    return t->Owner();
}
} // namespace

void MWEPhotoCamera::WhenStarted() {
    if (!spawner)
        spawner = GetInChildren<Core::MWClickSpawner>(false);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWEPhotoCamera::Spawned>(this);
    MWEOnOverHeadFlippingObjects::WhenStarted();
}

void MWEPhotoCamera::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != headSocket.socketTag.name)
        return;
    if (!socket->GetInParent<MWECharacterController>(true))
        return;
    MWEOnOverHeadFlippingObjects::OnOverSocketHold(sender, socket);
    // Set before the spawner is asked, because Spawned reads it to find the room and the point to
    // photograph.
    head = socket;
    if (spawner)
        spawner->GenerateNewItem();
}

void MWEPhotoCamera::OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket && socket->GetInParent<MWECharacterController>(true))
        MWEOnOverHeadFlippingObjects::OnOverSocketHold(sender, socket);
}

void MWEPhotoCamera::Spawned(Ref<Core::MWDraggableObject> photo) {
    toggleItem(*photo, false);
    // An item that is no print, or one spawned before any head was touched, gets no picture. The
    // view is 4.4 units high, centred on the head.
    if (const Ref<MWEPhotoPrint> print = photo->Get<MWEPhotoPrint>(); print && head)
        if (const Ref<MWECharacterController> character = head->GetInParent<MWECharacterController>(true))
            print->Capture(RoomOf(*character), head->WorldPosition(), PrintHalfHeight);
}

void MWEPhotoCamera::toggleItem(Core::MWDraggableObject& photo, bool onInit) {
    if (onInit)
        return;
    if (const Ref<Engine::SortingGroup> group = photo.Get<Engine::SortingGroup>()) {
        group->SetSortingLayerName("S_DRAGGABLE");
        // With the defaults, the first two pictures of a set of three get 31 and 32, so the newer
        // lies on top.
        group->SetSortingOrder(_counter + minimumLayerOrder);
    }
    if (photosStickToCamera) {
        Engine::Tween::MoveBy(photo.Owner(), {0, tweenPicsBy, 0}, 1);
        if (const Ref<Core::MWPhysics> physics = photo.Physics())
            physics->SetKinematic(true);
    } else {
        photo.BeginDrop();
    }
}

void MWEPhotoCamera::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWEOnOverHeadFlippingObjects::OnPointerUp(sender, position);
    DropParked();
}

// Drops the first active child of the pool, at most one per call. Parked pictures are inactive, so
// an active one is still hanging there.
void MWEPhotoCamera::DropParked() {
    if (!picturesPool)
        return;
    for (Engine::Transform* child : picturesPool->GetTransform().Children())
        if (const Ref<Core::MWDraggableObject> d = child->Owner().Get<Core::MWDraggableObject>();
            d && child->Owner().ActiveSelf()) {
            Core::MWUtilities::SetParent(*d, nullptr);
            d->BeginDrop();
            return;
        }
}

bool MWEPhotoCamera::setPics() {
    if (!picturesPool || !_pics.empty())
        return false;
    for (const Ref<Core::MWDraggableObject>& d : picturesPool->GetAllInChildren<Core::MWDraggableObject>(true))
        _pics.push_back(d);
    return true;
}

// Draws again until the index is not in _generated. That list must be shorter than _pics, or the
// loop never ends; generateDraggablePicture keeps it so by removing the oldest entry.
int MWEPhotoCamera::generateUniqueRandom() {
    const int count = static_cast<int>(_pics.size());
    int i = Engine::GameRandom().Range(0, count);
    while (std::find(_generated.begin(), _generated.end(), i) != _generated.end())
        i = Engine::GameRandom().Range(0, count);
    _generated.push_back(i);
    return i;
}

bool MWEPhotoCamera::generateDraggablePicture() {
    if (_pics.empty())
        return false;
    ++_counter;
    // Comes before the new picture is switched on, or the new one could be the one dropped.
    DropParked();
    const Ref<Core::MWDraggableObject> picture = _pics[static_cast<std::size_t>(generateUniqueRandom())];
    if (picture) {
        picture->Owner().SetActive(true);
        toggleItem(*picture, false);
    }
    // With three pictures the third call brings _counter to 3, so the first picture is parked and
    // _counter returns to 2. Only that picture's index is then free, so the fourth call deals it
    // again.
    if (_counter == static_cast<int>(_pics.size())) {
        const int oldest = _generated.front();
        _generated.erase(_generated.begin());
        if (const Ref<Core::MWDraggableObject> back = _pics[static_cast<std::size_t>(oldest)]) {
            back->GetTransform().SetParent(&picturesPool->GetTransform(), false);
            back->GetTransform().SetLocalPosition({0, 0, 0});
            back->Owner().SetActive(false);
            if (const Ref<Core::MWPhysics> physics = back->Physics())
                physics->SetKinematic(true);
        }
        --_counter;
    }
    return true;
}

bool MWEPhotoCamera::OnDestroyItem(Ref<MWBehaviour> item) {
    if (!item)
        return true;
    // Objects are compared, not behaviours, so any behaviour on a picture's object matches.
    for (const Ref<Core::MWDraggableObject>& p : _pics)
        if (p && &p->Owner() == &item->Owner()) {
            p->GetTransform().SetParent(picturesPool ? &picturesPool->GetTransform() : nullptr, false);
            p->Owner().SetActive(false);
            return false;
        }
    return true;
}

MW_REGISTER(MWEPhotoCamera, MWEOnOverHeadFlippingObjects) {
    MW_FIELDS(MWEPhotoCamera, picturesPool, minimumLayerOrder, photosStickToCamera, tweenPicsBy, spawner);
}

} // namespace Mirrowen::Extensions
