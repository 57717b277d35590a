/*
 * Keeps a lock button in step with its unlock tag by switching between two poses. WhenStarted
 * subscribes to the tag, the camera's room changes and the taps, then takes the first pose without
 * effects. Later tag changes run through RefreshState, which picks Unlock or Lock, and these call
 * the pose methods. The two Held members carry the collider state: each pose lets go of what the
 * other one held.
 */
#include "features/rewards/unlock_button.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BaseUnlockButton, MWBehaviour, _initialGame, isUnlocked, objectTag, shouldMoveToMenu, availableSprite,
             grayedSprite, isAtCharacterFeetPosition, customLocalPosition, characterUnlockSound, spriteState,
             isInteractable, clickable, box2D, OnUnlockedStateChanged);

namespace {

Ref<Engine::Collider2D> DragColliderOf(Core::MWDraggableObject& draggable) {
    Ref<Core::MWPhysics> physics = draggable.Physics();
    return physics ? physics->DraggableCollider() : Ref<Engine::Collider2D>();
}

Engine::SceneObject* ParentObject(const Engine::Component& c) {
    Engine::Transform* parent = c.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

} // namespace

const std::string& BaseUnlockButton::InitialGame() {
    // An empty string means unset. A fresh button therefore passes CheckInitialGame, and the check
    // fails only when the stored identifier came from another app.
    if (_initialGame.empty())
        _initialGame = Engine::App::Identifier();
    return _initialGame;
}

bool BaseUnlockButton::CheckInitialGame() {
    return InitialGame() == Engine::App::Identifier();
}

void BaseUnlockButton::WhenCreated() {
    InitialGame();
}

void BaseUnlockButton::WhenStarted() {
    // Without a tag the button shrinks to nothing and makes none of the subscriptions below.
    if (!objectTag) {
        Engine::LogError("Null objectTag, destroying!");
        GetTransform().SetLocalScale(Vec3::Zero());
        return;
    }
    clickable = Get<MWClickableObject>();
    spriteState = Get<Engine::SpriteRenderer>();
    objectTag->OnUnlockedStatusChanged.Add<&BaseUnlockButton::DoRefresh>(this);
    isUnlocked = ShouldBeUnlocked();
    RefreshInteractState();
    if (auto& camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&BaseUnlockButton::Instance_onRoomChanged>(this);
    // The pose is applied directly instead of through Unlock, so a thing that is already unlocked
    // at the start brings no particles or sound.
    if (isUnlocked)
        MoveButtonBackAndUnlock();
    else
        MoveButtonAndLock(true);
    box2D = FindBox();
    if (clickable)
        clickable->OnPointerDown.Add<&BaseUnlockButton::HandleTap>(this);
}

Ref<Engine::BoxCollider2D> BaseUnlockButton::FindBox() const {
    return GetInChildren<Engine::BoxCollider2D>(true);
}

bool BaseUnlockButton::ShouldBeUnlocked() {
    return objectTag && objectTag->IsUnlocked();
}

// Compares the tag with the old isUnlocked, which is why the field is written last. Locked to
// unlocked calls Unlock(true); unlocked to unlocked calls Unlock(false), which only repeats the
// pose; unlocked to locked calls Lock; locked to locked changes nothing. Listeners are told before
// the pose changes.
void BaseUnlockButton::RefreshState() {
    const bool now = ShouldBeUnlocked();
    OnUnlockedStateChanged.Raise(now);
    if (now)
        Unlock(!isUnlocked);
    else if (isUnlocked)
        Lock();
    isUnlocked = now;
}

// The base rule asks only for a network connection. This class reads it at the start and on room
// changes, so a connection lost in between shows at the next of these.
bool BaseUnlockButton::CanInteract() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

void BaseUnlockButton::RefreshInteractState() {
    isInteractable = CanInteract();
    if (spriteState)
        spriteState->SetSprite(isInteractable ? availableSprite : grayedSprite);
}

Ref<Extensions::MWECharacterController> BaseUnlockButton::CharacterOnParent() const {
    Engine::SceneObject* parent = ParentObject(*this);
    return parent ? parent->Get<Extensions::MWECharacterController>() : Ref<Extensions::MWECharacterController>();
}

// The base version ignores the parameter. It looks for the collider to hold on a figure first,
// then on a draggable parent, and last on the button itself.
void BaseUnlockButton::MoveButtonAndLock(bool) {
    Ref<Extensions::MWECharacterController> character = CharacterOnParent();
    box2D = FindBox();
    Ref<Engine::Collider2D> toHold;
    if (character) {
        auto& visual = character->visualData;
        auto& sockets = character->socketData;
        // Takes x from the body and y from the shoes, in world space: a body at x 2 and shoes at y
        // 1 give (2, 1, 0). If either is missing, the local position is used instead.
        if (isAtCharacterFeetPosition && visual.bodyRenderer && sockets.shoes)
            GetTransform().SetPosition(
                {visual.bodyRenderer->GetTransform().Position().x, sockets.shoes->GetTransform().Position().y, 0});
        else
            GetTransform().SetLocalPosition(customLocalPosition);
        if (Ref<MWDraggableObject> draggable = character->DraggableObject())
            toHold = DragColliderOf(*draggable);
    } else {
        GetTransform().SetLocalPosition(customLocalPosition);
        Engine::SceneObject* parent = ParentObject(*this);
        Ref<MWDraggableObject> draggable = parent ? parent->Get<MWDraggableObject>() : Ref<MWDraggableObject>();
        if (draggable)
            toHold = DragColliderOf(*draggable);
        else if (Ref<MWClickableObject> own = Get<MWClickableObject>()) {
            // The button's own box is its tap target when it is also the first box below it: it stays on.
            Ref<Engine::BoxCollider2D> ownBox = own->Get<Engine::BoxCollider2D>();
            if (ownBox.Get() != box2D.Get())
                toHold = ownBox;
        } else
            return;
    }
    _parentClickable = {};
    _lockedCollider = toHold ? Hold(toHold) : Held{};
    GetTransform().SetLocalScale(Vec3::One());
    if (box2D)
        box2D->SetEnabled(true);
}

void BaseUnlockButton::MoveButtonBackAndUnlock() {
    box2D = FindBox();
    if (box2D)
        box2D->SetEnabled(false);
    // Scaled to zero rather than switched off or destroyed, so the button keeps its subscriptions
    // and can return when the tag locks again.
    GetTransform().SetLocalScale(Vec3::Zero());
    _lockedCollider = {};
    if (Ref<Extensions::MWECharacterController> character = CharacterOnParent()) {
        if (shouldMoveToMenu) {
            shouldMoveToMenu = false;
            if (Ref<Core::MWShareItem> share = character->GetInChildren<Core::MWShareItem>(true))
                share->UpdateCurrentGame();
        }
        return;
    }
    Engine::SceneObject* parent = ParentObject(*this);
    if (!parent || parent->Get<MWDraggableObject>())
        return;
    // A tappable thing under a lock stays deaf once unlocked, as it always has.
    if (Ref<MWClickableObject> tappable = parent->Get<MWClickableObject>())
        if (Ref<Engine::BoxCollider2D> box = tappable->Get<Engine::BoxCollider2D>())
            _parentClickable = Hold(Ref<Engine::Collider2D>(box));
}

void BaseUnlockButton::Unlock(bool showParticle) {
    if (showParticle) {
        PlayParticleEffect();
        // The controller is shared by all locks, so several that open together give one sound
        // instead of a pile of them.
        if (!_controller || !_controller->IsPlaying())
            _controller = PlayOnce(*this, characterUnlockSound);
    }
    MoveButtonBackAndUnlock();
    isUnlocked = true;
}

void BaseUnlockButton::Lock() {
    MoveButtonAndLock(true);
}

void BaseUnlockButton::PlayParticleEffect() {
    Ref<Extensions::MWEInstantiateParticleSystem> effect = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
    if (!effect)
        return;
    Ref<Engine::ParticleSystem> system = effect->ParticleSystem();
    if (!system)
        return;
    system->GetTransform().SetPosition(GetTransform().Position());
    Engine::Transform* parent = GetTransform().Parent();
    // The system leaves the button for the button's parent, because Unlock scales the button to
    // zero right afterwards and children take on that scale.
    Core::MWUtilities::SetParent(*system, parent);
    effect->Play();
}

// Searches up through the parents, while CharacterOnParent looks at the direct parent only.
// Without a figure it does nothing.
void BaseUnlockButton::MoveToMenu() {
    if (Ref<Extensions::MWECharacterController> character = GetInParent<Extensions::MWECharacterController>())
        character->ForceAddToMenu(true, false, false);
}

} // namespace Mirrowen::Features
