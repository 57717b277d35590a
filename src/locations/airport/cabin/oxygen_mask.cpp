#include "locations/airport/cabin/oxygen_mask.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/airport/cabin/oxygen_panel.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
constexpr const char* maskTag = "Default\\CharMask";

void SetOrder(const Ref<Engine::SceneObject>& o, int order) {
    if (!o)
        return;
    if (auto group = o->Get<Engine::SortingGroup>())
        group->SetSortingOrder(order);
}
} // namespace

void MWCAirportOxygenDraggable::WhenCreated() {
    draggable->socketIgnoreInterogations.Add<&MWCAirportOxygenDraggable::IgnoreSocketInCase>(this);
    draggable->OnPointerHold.Add<&MWCAirportOxygenDraggable::KeepInReach>(this);
}

// The held mask rides with the finger as far as the tube reaches: a square around the panel's socket.
void MWCAirportOxygenDraggable::KeepInReach() {
    if (!ownerSocket)
        return;
    const Vec2 centre = ownerSocket->WorldPosition(), at = WorldPosition();
    GetTransform().SetPosition({std::clamp(at.x, centre.x - reach, centre.x + reach),
                                std::clamp(at.y, centre.y - reach, centre.y + reach), 0});
}

// The mask goes only on a seated passenger close below its panel; it is never put into its own panel by hand.
bool MWCAirportOxygenDraggable::IgnoreSocketInCase(Ref<MWSocket> socket) {
    if (socket && ownerSocket && std::abs(socket->WorldPositionX() - ownerSocket->WorldPositionX()) > seatReach)
        return true;
    if (!socket)
        return true;
    auto character = socket->GetInParent<MWECharacterController>(true);
    return !(character && character->GetInParent<MWSocket>(true));
}

void MWCAirportOxygenDraggable::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket->socketTag.name == maskTag) {
        auto character = socket->GetInParent<MWECharacterController>(true);
        Ref<MWSocket> seat = character ? character->GetInParent<MWSocket>(true) : Ref<MWSocket>();
        if (character && seat && backline) {
            auto group = seat->Get<Engine::SortingGroup>();
            SetOrder(backline, (group ? group->SortingOrder() : 0) - 1);
            Follow(character);
            return;
        }
        socket->Discard(*draggable);
        return;
    }
    if (socket == ownerSocket)
        return;
    socket->Discard(*draggable);
}

void MWCAirportOxygenDraggable::Follow(Ref<MWECharacterController> wearer) {
    if (lastWearer && lastWearer != wearer)
        Forget();
    lastWearer = wearer;
    wearer->OnBecameInvisible.Add<&MWCAirportOxygenDraggable::CurrentWearerIsOffScreen>(this);
    wearer->OnBecameVisible.Add<&MWCAirportOxygenDraggable::CurrentWearerIsOnScreen>(this);
}

void MWCAirportOxygenDraggable::Forget() {
    if (lastWearer) {
        lastWearer->OnBecameInvisible.Remove<&MWCAirportOxygenDraggable::CurrentWearerIsOffScreen>(this);
        lastWearer->OnBecameVisible.Remove<&MWCAirportOxygenDraggable::CurrentWearerIsOnScreen>(this);
    }
    lastWearer = {};
}

void MWCAirportOxygenDraggable::CurrentWearerIsOffScreen() {
    if (lastWearer && lastWearer->socketData.mask)
        lastWearer->socketData.mask->DiscardAll();
}

void MWCAirportOxygenDraggable::CurrentWearerIsOnScreen() {
    if (!lastWearer || !ownerSocket)
        return;
    if (std::abs(lastWearer->WorldPositionX() - ownerSocket->WorldPositionX()) <= seatReach) {
        PutOn();
        return;
    }
    Forget();
}

void MWCAirportOxygenDraggable::PutOn() {
    if (lastWearer && lastWearer->socketData.mask && !lastWearer->socketData.mask->Contains(*draggable))
        lastWearer->socketData.mask->Receive(*draggable, false, true);
}

void MWCAirportOxygenDraggable::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (lastWearer) {
        Ref<Extensions::MWEVisibility> marker = lastWearer->PlaceMarker();
        if (!marker || marker->isVisibleStatus == Extensions::MWEVisibility::VisibleStatus::Visible) {
            Forget(); // taken off by hand
        } else if (ownerSocket) {
            // The wearer left the view: the mask drops below its panel and waits for the wearer to come back.
            const float z = WorldPositionZ();
            GetTransform().SetPosition({ownerSocket->WorldPositionX(), 0, z});
        }
    }
    SetOrder(backline, lineSortingOrder);
    if (auto physics = draggable->Physics())
        if (auto collider = physics->DraggableCollider())
            collider->SetEnabled(true);
}

void MWCAirportOxygenDraggable::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (maxPoints && WorldPositionY() >= maxPoints->GetTransform().Position().y)
        stowing.Restart(this, PrepareMaskForStorage());
}

// The mask holds still while it is farther from the stowing point than the marker, then glides in a straight line
// to it and is stowed. A marker straight above the stowing point gives no measure: the mask is stowed at once.
Routine MWCAirportOxygenDraggable::PrepareMaskForStorage() {
    if (auto physics = draggable->Physics()) {
        physics->SetKinematic(true);
        if (auto collider = physics->DraggableCollider())
            collider->SetEnabled(false);
    }
    const Vec2 start = WorldPosition();
    const Vec2 marker = maxPoints ? Vec2(maxPoints->GetTransform().Position()) : start;
    const Vec2 stow{ownerSocket ? ownerSocket->WorldPositionX() : start.x, marker.y};
    const float unit = std::abs(marker.x - stow.x);
    float t = unit > 1e-6f ? std::abs((start.x - stow.x) / unit) : 0.f;
    while (t >= 0) {
        t -= Engine::DeltaTime();
        const float k = std::clamp(t, 0.f, 1.f);
        const float z = WorldPositionZ();
        const Vec2 at = stow + (start - stow) * k;
        GetTransform().SetPosition({at.x, at.y, z});
        co_await NextFrame();
    }
    if (!ownerSocket)
        co_return;
    if (auto panel = ownerSocket->Get<MWCAirportOxygenMask>())
        panel->OpenForStowing();
    ownerSocket->Receive(*draggable);
}

// A save keeps the mask on its wearer, like any other worn thing; after a load the mask follows whoever wears it.
void MWCAirportOxygenDraggable::WhenLoaded() {
    Forget();
    Ref<MWSocket> holder = draggable->CurrentSocketParent();
    if (!holder || holder->socketTag.name != maskTag)
        return;
    if (auto wearer = holder->GetInParent<MWECharacterController>(true))
        Follow(wearer);
}

void MWCAirportOxygenMaskRemover::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    auto character = object->Get<MWECharacterController>();
    if (!character || !character->socketData.mask)
        return;
    if (auto mask = character->socketData.mask->GetInChildren<MWCAirportOxygenDraggable>(true))
        if (auto d = mask->Get<MWDraggableObject>())
            character->socketData.mask->Discard(*d);
}

MW_COMPONENT(MWCAirportOxygenDraggable, MWInteractive, ownerSocket, maxPoints, backline, lineSortingOrder);
MW_COMPONENT(MWCAirportOxygenMaskRemover, MWResponse);

} // namespace Mirrowen::Locations
