/*
 * The lid drives both directions of the box. A tap plays the lid frames, and when that play ends
 * with the box open and something inside, LidEnded calls TakeOut. A thing received while the box
 * is open goes through PutIn, which plays the lid again to shut it. The tap colliders go off at
 * each lid move and come back GiftLidPause later; isAnim holds back further taps until LetFall has
 * finished with a thing coming out.
 */
#include "extensions/bags/gift_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/timed_calls.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/bags/container_refusal.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float GiftLidPause = 1; // seconds before the lid takes taps again
constexpr float GiftShrinkTime = 0.5f;
constexpr float GiftInsideScale = 0.1f;
constexpr float GiftThrowImpulse = 12;
constexpr float GiftLandBeside = 1.3f; // how far to the right of the box a thing thrown out lands

void SetFrameCollider(const Ref<Engine::SceneObject>& frame, bool on) {
    if (frame)
        if (const Ref<Engine::BoxCollider2D> c = frame->Get<Engine::BoxCollider2D>())
            c->SetEnabled(on);
}

int GiftOrderOf(Engine::SceneObject& o) {
    const Ref<Engine::SortingGroup> g = o.Get<Engine::SortingGroup>();
    return g ? g->SortingOrder() : 0;
}

void SetGiftDragCollider(MWDraggableObject& thing, bool on) {
    if (const Ref<Core::MWPhysics> physics = thing.Physics())
        if (const Ref<Engine::Collider2D> c = physics->DraggableCollider())
            c->SetEnabled(on);
}

} // namespace

// Starts closed even when things are already inside; they come out at a later opening. The lid is
// rewound before LidEnded is subscribed, so the reset cannot count as a lid move.
void MWEMallGiftBox::WhenStarted() {
    isAnim = false;
    draggable = Get<MWDraggableObject>();
    SetTapColliders(true);
    RewindLid();
    if (anim)
        anim->onEndAnimReached.Add<&MWEMallGiftBox::LidEnded>(this);
    if (click)
        click->OnPointerDown.Add<&MWEMallGiftBox::LidTapped>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWEMallGiftBox::Received>(this);
        socket->draggableIgnoreInterogations.Add<&MWEMallGiftBox::Refuses>(this);
    }
    if (draggable)
        draggable->OnDestroyEvent.Add<&MWEMallGiftBox::BoxPooled>(this);
}

void MWEMallGiftBox::WhenDestroyed() {
    Engine::Tween::Stop(Owner(), true);
}

bool MWEMallGiftBox::Refuses(Ref<MWDraggableObject> thing, Vec2) {
    return thing && ContainerRefuses(*thing);
}

// Open means that the last lid frame is the active one. Without frames the box counts as closed,
// so Received never shrinks a thing and LidEnded never throws one out.
bool MWEMallGiftBox::IsOpen() const {
    if (!anim || anim->objects.empty() || !anim->objects.back())
        return false;
    return anim->objects.back()->ActiveSelf();
}

// Only the end frames take taps, so the frames between them are left alone. With a single frame
// both calls reach the same collider.
void MWEMallGiftBox::SetTapColliders(bool on) {
    if (!anim || anim->objects.empty())
        return;
    SetFrameCollider(anim->objects.front(), on);
    SetFrameCollider(anim->objects.back(), on);
}

void MWEMallGiftBox::SetEnabled() {
    SetTapColliders(true);
}

void MWEMallGiftBox::RewindLid() {
    if (!anim)
        return;
    anim->StopAnimation(false);
    anim->index = 0;
    anim->ActivateAt(0);
}

void MWEMallGiftBox::MoveLid() {
    SetTapColliders(false);
    const Ref<MWSocket> holder = GetInParent<MWSocket>(true);
    const Ref<MWECharacterController> doll = holder ? holder->GetInParent<MWECharacterController>(true) : nullptr;
    // In a doll that is in the menu the lid stays still, but the colliders still pause and return.
    if (anim && !(doll && doll->IsInMenu()))
        anim->PlayAnimation(true);
    After(*this, GiftLidPause, &MWEMallGiftBox::SetEnabled);
}

void MWEMallGiftBox::LidTapped() {
    if (isAnim)
        return;
    MoveLid();
}

// Runs after closing as well as opening, hence the IsOpen test: the lid shut by PutIn must not
// throw the new thing straight out.
void MWEMallGiftBox::LidEnded() {
    if (socket && socket->Count() > 0 && IsOpen())
        TakeOut();
}

void MWEMallGiftBox::Received(Ref<MWDraggableObject> thing) {
    // The box takes over the thing's flag, so a thing that may not be destroyed also protects the
    // box around it. LetFall lifts this again.
    if (draggable)
        draggable->canBeDestroyed = thing->canBeDestroyed;
    if (IsOpen())
        PutIn(thing);
}

void MWEMallGiftBox::PutIn(const Ref<MWDraggableObject>& thing) {
    isAnim = true;
    if (!socket->Owner().ActiveInHierarchy()) {
        isAnim = false; // a box whose inside is switched off must not lock its lid for good
        return;
    }
    PlayOnce(*this, putSound, {.at = this});
    SetGiftDragCollider(*thing, false);
    thing->SetSortingOrder(GiftOrderOf(socket->Owner()) + 1);
    if (const Ref<Core::MWSprites> sprites = thing->Sprites())
        Engine::Tween::Scale(*sprites, {GiftInsideScale, GiftInsideScale, 1}, GiftShrinkTime)
            .Ease(Engine::Ease::OutQuad);
    // Drops the SetEnabled still pending from an earlier lid move. With a tap at 0 s and a thing
    // dropped in at 0.8 s, the colliders would otherwise return at 1 s, in the middle of closing,
    // instead of at 1.8 s.
    Engine::CancelInvoke(*this);
    SetTapColliders(false);
    if (anim)
        anim->PlayAnimation(true);
    After(*this, GiftLidPause, &MWEMallGiftBox::SetEnabled);
    isAnim = false;
}

void MWEMallGiftBox::TakeOut() {
    isAnim = true;
    if (!socket->Owner().ActiveInHierarchy()) {
        isAnim = false;
        return;
    }
    const Ref<MWDraggableObject> thing = socket->FirstChild();
    if (!thing) {
        isAnim = false;
        return;
    }
    PlayOnce(*this, getSound, {.at = this});
    if (part)
        part->Play();
    if (const Ref<Core::MWSprites> sprites = thing->Sprites()) {
        // The shrinking tween must stop before the scale is reset, or it would go on pulling the
        // picture towards GiftInsideScale.
        Engine::Tween::Stop(*sprites);
        sprites->SetScale({1, 1});
    }
    socket->Remove(*thing);
    thing->SetSortingOrder(draggable ? draggable->SortingOrder() + 1 : GiftOrderOf(Owner()) + 1);
    if (const Ref<Core::MWPhysics> physics = thing->Physics()) {
        // The body must be simulated and not kinematic before the impulse, since a kinematic body
        // does not react to forces.
        physics->SetSimulated(true);
        physics->SetKinematic(false);
        physics->AddForce({0, GiftThrowImpulse}, Engine::ForceMode2D::Impulse);
    }
    Engine::StartRoutine(*this, LetFall(thing));
}

Engine::Routine MWEMallGiftBox::LetFall(Ref<MWDraggableObject> thing) {
    // The thing flies up for this time with its drag collider still off. It may be gone
    // afterwards, so it is tested again.
    co_await Engine::Seconds(0.2f);
    if (thing) {
        SetGiftDragCollider(*thing, true);
        // It comes down beside the box, where a finger can take it: caught by the open box again, or lying behind
        // its lid, it could not be taken out.
        if (draggable)
            thing->SetWorldPosition({draggable->WorldPositionX() + GiftLandBeside, draggable->WorldPositionY() + 0.3f});
        thing->BeginDrop();
    }
    // The box becomes destroyable only when nothing left inside forbids it; an empty box passes.
    // If one remaining thing has canBeDestroyed false, the box keeps its present flag.
    bool all = true;
    for (const Ref<MWDraggableObject>& inside : socket->DraggablesList())
        all = all && (!inside || inside->canBeDestroyed);
    if (all && draggable)
        draggable->canBeDestroyed = true;
    if (const Ref<Engine::Collider2D> c = socket->Collider())
        c->SetEnabled(true);
    isAnim = false;
}

void MWEMallGiftBox::BoxPooled() {
    SetTapColliders(true);
    RewindLid();
    isAnim = false;
    if (socket) {
        // The loop walks its own copy, so things leaving the socket as they are destroyed cannot
        // disturb it.
        const std::vector<Ref<MWDraggableObject>> inside = socket->DraggablesList();
        for (const Ref<MWDraggableObject>& thing : inside)
            if (thing)
                thing->DestroyMe();
    }
}

// isAnim and draggable are not listed because WhenStarted sets both anew.
MW_COMPONENT(MWEMallGiftBox, MWBehaviour, socket, anim, click, putSound, getSound, part);

} // namespace Mirrowen::Extensions
