/*
 * Folds a cabinet out into a bed and back, each tap running Fold in one slot. isOpen chooses the
 * direction, and the doors, shelf places, bed socket and tap area are changed to match. The
 * cabinet's collider is switched off for the length of a fold, so each way out of Fold has to
 * switch it on again. StartUp lays the bed down by another path when isOpen is already set.
 */
#include "locations/bakery/owners_room/cabinet_bed.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {
namespace {

Ref<Extensions::MWEClickObjectAnimation> AnimationOf(const Core::RGameObject& object) {
    Engine::SceneObject* o = object;
    return o ? o->Get<Extensions::MWEClickObjectAnimation>() : nullptr;
}

bool Bound(const Core::RGameObject& object) {
    return static_cast<Engine::SceneObject*>(object) != nullptr;
}

} // namespace

void MWCBakeryFoldableBedWithCabinet::WhenStarted() {
    // Runs outside the fold slot, so Folding() says nothing of it.
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCBakeryFoldableBedWithCabinet::StartUp() {
    ownBoxcol = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCBakeryFoldableBedWithCabinet::Tapped>(this);
    co_await Engine::EndOfFrame();
    if (Bound(cabinetBgWithBed)) {
        bedAnimation = AnimationOf(cabinetBgWithBed);
        if (bedAnimation)
            bedAnimation->onStartAnimReached.Add<&MWCBakeryFoldableBedWithCabinet::BedFolded>(this);
        // The doors are hidden only if the bed's animation is at frame 2, the bed down; without an
        // animation they show.
        ShowDoors(!(bedAnimation && bedAnimation->index == 2));
    }
    if (isOpen) {
        co_await Seconds(0.3f);
        co_await OpenTheBed();
    }
}

void MWCBakeryFoldableBedWithCabinet::Tapped() {
    // Shuts out taps until the fold is over; a second one would restart the routine halfway.
    if (ownBoxcol)
        ownBoxcol->SetEnabled(false);
    fold.Restart(this, Fold());
}

Routine MWCBakeryFoldableBedWithCabinet::CloseDoors() {
    const Core::RGameObject* doors[] = {&cabinetLeft, &cabinetRight};
    for (const Core::RGameObject* door : doors) {
        co_await Until([door] { return Bound(*door); });
        // Only a door away from frame 0 is played, as 0 means closed.
        if (Ref<Extensions::MWEClickObjectAnimation> anim = AnimationOf(*door); anim && anim->index != 0)
            anim->PlayAnimation(true);
    }
}

Routine MWCBakeryFoldableBedWithCabinet::Fold() {
    if (!isOpen) {
        co_await CloseDoors();
        co_await Seconds(0.2f);
        co_await Until([this] { return Bound(cabinetBgWithBed); });
        if (bedAnimation) {
            bedAnimation->PlayAnimation(true);
            co_await Seconds(0.1f);
            ShowDoors(false);
        }
        LaidDown();
        isOpen = true;
        co_await NextFrame();
        co_return;
    }
    // Nobody is tipped out of bed: an occupied bed stays down.
    if (bedSocket && bedSocket->Count() > 0) {
        // Tapped switched the collider off; without this the bed would take no tap even once it is
        // empty.
        if (ownBoxcol)
            ownBoxcol->SetEnabled(true);
        co_return;
    }
    co_await CloseTheBed();
    isOpen = false;
    co_await NextFrame();
}

Routine MWCBakeryFoldableBedWithCabinet::CloseTheBed() {
    // Emptied before the socket is switched off, and again around the wait below, so that nothing
    // put in meanwhile stays.
    EmptyBed();
    if (bedSocket)
        bedSocket->Owner().SetActive(false);
    co_await Until([this] { return Bound(cabinetBgWithBed); });
    if (bedAnimation) {
        bedAnimation->PlayAnimation(true);
        EmptyBed();
        co_await Seconds(0.2f);
        EmptyBed();
        ShowDoors(true);
        EmptyBed();
    }
    Shelves(0);
    TapArea(1);
}

// The bed laid out down at once, as a restart finds it: its last picture, no animation.
Routine MWCBakeryFoldableBedWithCabinet::OpenTheBed() {
    // Unlike CloseDoors, this does not wait for a door to be bound: AnimationOf gives null and the
    // door is skipped.
    for (const Core::RGameObject* door : {&cabinetLeft, &cabinetRight})
        if (Ref<Extensions::MWEClickObjectAnimation> anim = AnimationOf(*door); anim && anim->index != 0)
            anim->PlayAnimation(true);
    co_await Seconds(0.2f);
    if (Engine::SceneObject* bed = cabinetBgWithBed) {
        std::vector<Ref<Engine::SpriteRenderer>> pictures = bed->GetAllInChildren<Engine::SpriteRenderer>(true);
        // With three pictures only i = 2 stays on, as 2 + 1 == 3; an empty list changes nothing.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->Owner().SetActive(i + 1 == pictures.size());
        co_await Seconds(0.1f);
        ShowDoors(false);
    }
    LaidDown();
}

// The bed is down: the shelves out of reach, the bed's place shown and the bed's tap area.
void MWCBakeryFoldableBedWithCabinet::LaidDown() {
    Shelves(SHELVES_AWAY);
    if (bedSocket)
        bedSocket->Owner().SetActive(true);
    TapArea(0);
}

void MWCBakeryFoldableBedWithCabinet::BedFolded() {
    EmptyBed();
}

void MWCBakeryFoldableBedWithCabinet::EmptyBed() {
    if (bedSocket)
        bedSocket->DiscardAll();
}

// Only x is kept: y = 100 moves the places away, 0 brings them back, and z becomes 0.
void MWCBakeryFoldableBedWithCabinet::Shelves(float y) {
    for (const Ref<Engine::Transform>& place : cabinetSockets)
        if (place)
            place->SetLocalPosition({place->LocalPosition().x, y, 0});
}

void MWCBakeryFoldableBedWithCabinet::ShowDoors(bool shown) {
    for (const Core::RGameObject* door : {&cabinetLeft, &cabinetRight})
        if (Engine::SceneObject* o = *door)
            o->SetActive(shown);
}

// Copies size and offset from the child's collider. If the child or its collider is missing, the
// old area stays, but it is still switched on.
void MWCBakeryFoldableBedWithCabinet::TapArea(int child) {
    if (!ownBoxcol)
        return;
    Engine::Transform& t = GetTransform();
    if (child < t.ChildCount())
        if (Ref<Engine::BoxCollider2D> area = t.Child(child)->Owner().Get<Engine::BoxCollider2D>()) {
            ownBoxcol->SetSize(area->Size());
            ownBoxcol->SetOffset(area->Offset());
        }
    ownBoxcol->SetEnabled(true);
}

MW_COMPONENT(MWCBakeryFoldableBedWithCabinet, MWBehaviour, cabinetBgWithBed, cabinetLeft, cabinetRight, cabinetSockets,
             bedSocket, isOpen);

} // namespace Mirrowen::Locations
