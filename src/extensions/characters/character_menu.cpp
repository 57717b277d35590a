// The doll's side of the bottom menu's shelf: parking out of view, dropping onto the open shelf, and the marker and
// placeholder that go with them.
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"

namespace Mirrowen::Extensions {

using Core::IBottomMenu;

namespace {

Engine::Transform* SpritesOf(const Ref<MWDraggableObject>& d) {
    Ref<Core::MWSprites> s = d ? d->Sprites() : nullptr;
    return s ? &s->GetTransform() : nullptr;
}

} // namespace

// WhenStarted subscribes SocketUpdated to these sockets, so that a change in what they hold
// measures the marker again.
std::vector<Ref<MWSocket>> MWECharacterController::MarkerSockets() const {
    return {socketData.leftHand, socketData.rightHand, socketData.outfit, socketData.accesory};
}

void MWECharacterController::SetSorting(int order, Core::SpriteLayer layer) {
    if (draggableObject)
        draggableObject->UpdateSorting(order, layer);
}

// --- The marker.

Ref<MWEVisibility> MWECharacterController::Visibility() {
    // The marker is set up on first use. The early return also keeps the two subscriptions below
    // from being added twice.
    if (visibility)
        return visibility;
    Ref<MWEVisibility> marker = GetInChildren<MWEVisibility>(false);
    if (!marker) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Visibility", Owner().GetScene());
        marker = Ref<MWEVisibility>(&object->Add<MWEVisibility>());
    }
    marker->Owner().SetHideFlags(Engine::HideFlags::DontSave);
    // The field has to be set before PlaceMarkerAtBounds, which does nothing while it is empty.
    visibility = marker;
    PlaceMarkerAtBounds(true);
    marker->onVisibility.Add<&MWECharacterController::MarkerReport>(this);
    marker->onDestroy.Add<&MWECharacterController::DestroyVisibility>(this);
    return visibility;
}

// Brings the marker home: under the doll's sprites and at the measured bounds. As this changes the
// marker's parent, it must not run while the marker is standing in for a parked doll, unless the
// doll is being restored.
void MWECharacterController::PlaceMarkerAtBounds(bool refreshWidth) {
    if (!visibility)
        return;
    Engine::Transform* sprites = SpritesOf(draggableObject);
    Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr;
    const Core::Rectangle bounds =
        Core::MWUtilities::CalculateBoundsFromRenderers(Owner(), physics ? physics->customBounds.Get() : nullptr, {});
    Engine::Transform& marker = visibility->GetTransform();
    if (sprites && marker.Parent() != sprites)
        marker.SetParent(sprites, false);
    // Bounds that are not finite leave the marker's position and width as they were.
    if (std::isfinite(bounds.x) && std::isfinite(bounds.width)) {
        marker.SetPosition({bounds.x, bounds.y, GetTransform().Position().z});
        if (refreshWidth)
            visibility->width = bounds.width;
    }
}

void MWECharacterController::SetVisibilityParent() {
    if (Visibility())
        PlaceMarkerAtBounds(false);
}

// This is how a parked doll is told from one in place: parking moves the marker from the sprites
// to the doll's old parent.
bool MWECharacterController::MarkerUnderSprites() {
    Engine::Transform* sprites = SpritesOf(draggableObject);
    return visibility && sprites && visibility->GetTransform().IsChildOf(sprites);
}

void MWECharacterController::SocketUpdated() {
    // On the shelf the marker stays put, since placing it would pull it out of the spot it keeps
    // for a parked doll.
    if (!IsInMenu() && visibility)
        PlaceMarkerAtBounds(true);
}

void MWECharacterController::MarkerReport(bool visible) {
    VisibilityStatusChanged(visible, false);
}

void MWECharacterController::DestroyVisibility() {
    if (IsDestroyed())
        return;
    // Read before the field is cleared, because MarkerUnderSprites answers false without a marker.
    const bool parked = visibility && !MarkerUnderSprites();
    if (IBottomMenu* menu = IBottomMenu::Instance())
        menu->RemoveIfInMenu(GetGroupString(), Owner());
    visibility = nullptr;
    // A marker that stood in for a parked doll takes the doll with it: loads rely on that.
    if (parked)
        Engine::Destroy(Owner());
}

void MWECharacterController::ResetVisibility() {
    if (Ref<MWEVisibility> marker = Visibility())
        marker->isVisibleStatus = MWEVisibility::VisibleStatus::Unknown;
}

// --- Where the doll stands with respect to the shelf.

bool MWECharacterController::IsInMenu() const {
    return IBottomMenu::Holds(Owner());
}

// A parked doll is on the shelf too, but its marker stands elsewhere; this is true for a doll put
// there with its marker still on it.
bool MWECharacterController::OwnedByMenu() {
    return MarkerUnderSprites() && IsInMenu();
}

bool MWECharacterController::IsReadyToGoInMenu() const {
    return empty && IBottomMenu::Holds(*empty);
}

bool MWECharacterController::FeetsBelowGround() {
    return FeetBelowGround(draggableObject.Get());
}

Vec2 MWECharacterController::GetOffsetInMenu() {
    // Worked out once and then kept, while 0 means not yet known. A body sprite 4 high at a scale
    // of 1 gives 4 / 2 * 1 + 0.5 = 2.5.
    if (supportColliderOffset == 0 && visualData.bodyRenderer && visualData.bodyRenderer->GetSprite()) {
        const float height = visualData.bodyRenderer->GetSprite()->GetBounds().Size().y;
        supportColliderOffset = height / 2 * visualData.bodyRenderer->GetTransform().LocalScale().y + 0.5f;
    }
    return {0, supportColliderOffset};
}

// --- Parking and returning.

void MWECharacterController::SaveState() {
    // Position, scale and rotation are local, so they have meaning only together with savedParent.
    // The kinematic flag is saved separately by the caller.
    Engine::Transform* parent = GetTransform().Parent();
    savedParent = parent ? Ref<Engine::Transform>(parent) : nullptr;
    savedPos = GetTransform().LocalPosition();
    savedScale = GetTransform().LocalScale();
    savedRotation = GetTransform().LocalRotation();
    savedState = _charState;
    lastOrder = draggableObject ? draggableObject->SortingOrder() : 0;
}

// Carries out a marker report (pull false) or a request to take the doll off the shelf (pull
// true). Out of view, the doll is parked: its place is saved, the marker takes that place and the
// doll goes on the shelf. In view, a marker found away from the sprites means a parked doll, which
// is restored; with the marker at home only a pull can change the doll's place.
void MWECharacterController::VisibilityStatusChanged(bool status, bool pull) {
    if (IsDestroyed() || forcedHidden || !addToMenu)
        return;
    IBottomMenu* menu = IBottomMenu::Instance();
    if (!status) {
        // A doll already on the shelf is skipped, or a second report would overwrite the saved
        // place with its place on the shelf.
        if (!menu || IsInMenu() || !Visibility())
            return;
        // Saving comes before the steps below, which change the pose, transform and sorting order
        // that are to be given back.
        SaveState();
        Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr;
        if (physics) {
            savedKinematic = physics->Kinematic();
            physics->SetKinematic(true);
        }
        ChangeState(CharState::Standing, false);
        Engine::Transform& marker = visibility->GetTransform();
        Engine::Transform* parent = GetTransform().Parent();
        // The marker takes over the doll's sibling index while the doll still has its parent.
        // RestoreState reads the index back from the marker, so the doll returns to its old rank
        // even if siblings came or went meanwhile.
        const int index = parent ? GetTransform().SiblingIndex() : 0;
        marker.SetParent(parent, true);
        if (parent)
            marker.SetSiblingIndex(index);
        Core::MWUtilities::FreeTransform(*this);
        GetTransform().SetLocalRotation({});
        GetTransform().SetLocalScale({1, 1, 1});
        SetSorting(menuOrder, Core::SpriteLayer::S_DRAGGABLE);
        menu->AddObjectToMenu(GetGroupString(), Owner(), false, true);
        OnBecameInvisible.Raise(Ref<MWBehaviour>(this));
        if (hasShampooPS() && _shampooAudio)
            _shampooAudio->Stop();
        return;
    }
    if (!Visibility())
        return;
    if (!MarkerUnderSprites()) {
        // The doll is restored only if it was really taken off the shelf; otherwise its saved
        // place is left unused.
        if (menu && menu->RemoveIfInMenu(GetGroupString(), Owner()))
            RestoreState(true);
    } else if (pull) {
        visibility->isVisibleStatus = MWEVisibility::VisibleStatus::Visible;
        Ref<Core::MWShareItem> share = Get<Core::MWShareItem>();
        // A doll with a parent that is not on the shelf stays where it is. The others go under the
        // save hierarchy of a room whose name lacks "GPS", if one is found.
        if (share && share->IsFromThisGame() && (IsInMenu() || !GetTransform().Parent())) {
            if (menu)
                menu->RemoveObjectFromMenu(GetGroupString(), Owner());
            Ref<Core::MWRoom> room;
            if (Core::MWRoom::TryGet(room, [](const Core::MWRoom& r) {
                    return r.SaveHierarchy && r.RoomTag.RoomName.find("GPS") == std::string::npos;
                })) {
                GetTransform().SetParent(&room->SaveHierarchy->GetTransform(), false);
                GetTransform().SetLocalPosition({-999, -999, 0});
            }
        }
    }
    if (hasShampooPS() && _shampooAudio)
        _shampooAudio->Play();
}

void MWECharacterController::RestoreState(bool fullRestore) {
    if (fullRestore) {
        // The index must be read first: SetVisibilityParent moves the marker back under the
        // sprites, and the rank it kept would be lost.
        const int index = visibility ? visibility->GetTransform().SiblingIndex() : 0;
        SetVisibilityParent();
        // If the old parent is gone the doll goes to the top level, where the saved local values
        // act as world ones.
        Engine::Transform* parent = savedParent ? savedParent.Get() : nullptr;
        GetTransform().SetParent(parent, false);
        if (parent)
            GetTransform().SetSiblingIndex(index);
        GetTransform().SetLocalPosition(savedPos);
        GetTransform().SetLocalScale(savedScale);
        GetTransform().SetLocalRotation(savedRotation);
        SetSorting(lastOrder, Core::SpriteLayer::S_INTERACTIVE);
        // Parking left the doll standing, so a saved standing pose changes nothing here, while a
        // saved sitting or sleeping pose is carried out again.
        ChangeState(savedState, false);
        if (Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr)
            physics->SetKinematic(savedKinematic);
    } else {
        SetVisibilityParent();
    }
    OnBecameVisible.Raise(Ref<MWBehaviour>(this));
}

void MWECharacterController::PullOutFromMenu() {
    VisibilityStatusChanged(true, true);
}

void MWECharacterController::RemoveFromMenu() {
    if (IBottomMenu* menu = IBottomMenu::Instance())
        menu->RemoveIfInMenu(GetGroupString(), Owner());
}

// --- Dropping onto the shelf.

void MWECharacterController::ForceAddToMenu(bool toClosest, bool snap, bool putInAnyCategory) {
    IBottomMenu* menu = IBottomMenu::Instance();
    if (!menu)
        return;
    // Unlike parking, nothing is saved and the marker stays with the doll, so there is no earlier
    // place to go back to.
    if (Visibility())
        PlaceMarkerAtBounds(true);
    Core::MWUtilities::FreeTransform(*this);
    // Through sitting, so that standing is carried out in full whatever the pose was.
    _charState = CharState::Sitting;
    ChangeState(CharState::Standing, false);
    if (Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr)
        physics->SetKinematic(true);
    SetSorting(menuOrder, Core::SpriteLayer::S_DRAGGABLE);
    menu->AddObjectToMenu(putInAnyCategory ? std::string() : GetGroupString(), Owner(), toClosest, snap);
}

void MWECharacterController::ForceAddToChar(bool toClosest, bool snap, bool putInAnyCategory) {
    if (!IsInMenu())
        ForceAddToMenu(toClosest, snap, putInAnyCategory);
}

void MWECharacterController::TakePlaceholderBack() {
    IBottomMenu* menu = IBottomMenu::Instance();
    if (!menu || !empty)
        return;
    // The empty group matches the one CheckMenu adds the placeholder with. A placeholder that was
    // not on the shelf is left as it is.
    if (menu->RemoveIfInMenu({}, *empty)) {
        empty->GetTransform().SetParent(&GetTransform(), false);
        empty->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

// Shows where the doll would land. While its feet are below the ground line the placeholder holds
// a slot on the shelf and moves along the row with the doll; once they are above it, the
// placeholder comes back to the doll.
void MWECharacterController::CheckMenu() {
    IBottomMenu* menu = IBottomMenu::Instance();
    if (!menu || !menu->IsVisible() || !empty)
        return;
    if (!FeetsBelowGround()) {
        TakePlaceholderBack();
        return;
    }
    if (!IBottomMenu::Holds(*empty)) {
        empty->GetTransform().SetLocalPosition({0, 0, 0});
        SetSorting(overMenuOrder, Core::SpriteLayer::S_DRAGGABLE);
        menu->AddObjectToMenu({}, *empty, true, false);
        return;
    }
    Engine::Transform* row = empty->GetTransform().Parent();
    // With the placeholder alone in the row there is nothing to order.
    if (!row || row->ChildCount() <= 1)
        return;
    const float x = WorldPositionX(), rowX = row->Position().x;
    Engine::Transform* nearest = nullptr;
    float best = 0;
    for (Engine::Transform* child : row->Children()) {
        const float d = std::abs(rowX + menu->SlotOffsetOf(child->Owner()) - x);
        // On a tie the later child wins: with slots at 0, 2 and 4 and the doll at 3, the last two
        // are both 1 away and the one at 4 is taken.
        if (!nearest || d <= best) {
            nearest = child;
            best = d;
        }
    }
    if (nearest && nearest != &empty->GetTransform()) {
        // The placeholder goes before the nearest child, or after it if that child lies to the
        // doll's left: a child of index 1 at 2 with the doll at 2.4 gives index 2.
        int index = nearest->SiblingIndex();
        if (nearest->Position().x < x)
            ++index;
        empty->GetTransform().SetSiblingIndex(index);
    }
}

} // namespace Mirrowen::Extensions
