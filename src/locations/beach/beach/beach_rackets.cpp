/*
 * Keeps at most one pair of rackets in step through the ball that hops between them. Each racket
 * finds the pair at start and listens to its own press and release. A press clears its hand state
 * and the balls; a release works out who is held and starts a routine that makes the ball once the
 * racket has settled. The routine runs in the slot of the racket let go, but the ball is recorded
 * on the racket it was made for, which may be the partner, so clearing has to look at both.
 */
#include "locations/beach/beach/beach_rackets.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
// The tag names must match exactly; a racket released into another kind of socket counts as put
// down.
bool IsHand(const MWSocket& socket) {
    return socket.socketTag.name == "Default\\CharRightHand" || socket.socketTag.name == "Default\\CharLeftHand";
}
} // namespace

void MWCBeachRacket::WhenStarted() {
    rackets = Core::MWUtilities::FindAllComponentsOfType<MWCBeachRacket>();
    SetRackets();
    draggable = Get<MWDraggableObject>();
    if (ball)
        ball->SetActive(false);
    if (draggable) {
        draggable->OnPointerDown.Add<&MWCBeachRacket::HandleOnPointerDown>(this);
        draggable->OnPointerUp.Add<&MWCBeachRacket::HandleOnPointerUp>(this);
    }
}

// Tells the pair apart by the names of their owners. With more than two rackets both references
// stay empty, so PartnerInHand is false and a release makes no ball.
void MWCBeachRacket::SetRackets() {
    if (rackets.empty() || rackets.size() > 2)
        return;
    for (const Ref<MWCBeachRacket>& racket : rackets) {
        if (!racket)
            continue;
        if (racket->Owner().Name() == Owner().Name())
            thisRacket = racket;
        else
            otherRacket = racket;
    }
}

// A sorting group decides the draw order of everything under it, so it is asked before a single
// sprite. With neither, the order is 0 and the ball gets 1.
int MWCBeachRacket::Order() const {
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        return group->SortingOrder();
    if (Ref<Engine::SpriteRenderer> sprite = GetInChildren<Engine::SpriteRenderer>(true))
        return sprite->SortingOrder();
    return 0;
}

void MWCBeachRacket::HandleOnPointerDown() {
    // Cleared at the press, so that a release of the partner meanwhile does not count this racket
    // as held.
    inHand = false;
    DestroyBall();
    NullifyCharacter();
}

void MWCBeachRacket::HandleOnPointerUp() {
    if (draggable && draggable->HaveASocketParent())
        if (Ref<MWSocket> in = draggable->CurrentSocketParent(); in && IsHand(*in)) {
            inHand = true;
            // The search for the doll starts two levels up, above the racket's direct parent; with
            // fewer levels there is no doll to listen to, but the racket still counts as in hand.
            Engine::Transform* grand = GetTransform().Parent() ? GetTransform().Parent()->Parent() : nullptr;
            character = grand ? grand->Owner().GetInParent<Extensions::MWECharacterController>(true) : nullptr;
            if (character)
                character->OnPointerDownEvent.Add<&MWCBeachRacket::HandleCharacterOnPointerDown>(this);
        }
    // Four outcomes: both held sends the ball across, only this one held gives it a ball, only the
    // partner held gives the partner one, and neither held starts nothing.
    if (inHand && PartnerInHand())
        bounce.Restart(this, YBounceBetween(thisRacket, otherRacket));
    else if (inHand)
        bounce.Restart(this, YBounce(thisRacket));
    else if (PartnerInHand())
        // Put down while the other is held: the ball goes back onto the held racket, not where this one lies.
        bounce.Restart(this, YBounce(otherRacket));
}

void MWCBeachRacket::HandleCharacterOnPointerDown() {
    DestroyBall();
}

void MWCBeachRacket::DestroyBall() {
    // The ball may be recorded on the partner, as after YBounce(otherRacket), so each racket is
    // searched and its reference emptied.
    for (const Ref<MWCBeachRacket>& racket : rackets)
        if (racket && racket->spawnedBall) {
            bounce.Stop();
            Engine::Destroy(*racket->spawnedBall);
            racket->spawnedBall = {};
        }
}

void MWCBeachRacket::NullifyCharacter() {
    // Unhooked before the reference goes; otherwise pressing a doll that no longer holds this
    // racket would still take the balls away.
    if (character)
        character->OnPointerDownEvent.Remove<&MWCBeachRacket::HandleCharacterOnPointerDown>(this);
    character = {};
}

void MWCBeachRacket::SpawnBall(MWCBeachRacket& racket) {
    if (!racket.ball)
        return;
    // The ball hangs beside the racket under the same parent, not under the racket itself.
    Engine::Transform* hand = racket.GetTransform().Parent();
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*racket.ball, hand);
    if (!made)
        return;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->SetName(BALL_NAME);
    made->SetActive(true);
    Ref<Engine::SortingGroup> group = made->Get<Engine::SortingGroup>();
    if (!group)
        group = Ref<Engine::SortingGroup>(&made->Add<Engine::SortingGroup>());
    // One above the racket: a racket at order 7 gives its ball 8.
    Core::MWUtilities::QuickSort(group.Get(), racket.Order() + 1);
    racket.spawnedBall = Ref<Engine::SceneObject>(made);
}

// A racket just let go is drawn at the height of a held thing until it has gone into the hand: the ball waits for
// that, so that it is drawn just above the racket as it lies in the hand.
bool MWCBeachRacket::StillHeldHigh(const Ref<MWCBeachRacket>& racket) {
    const std::int32_t held = Core::IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[static_cast<std::size_t>(
        Core::SpriteLayer::S_DRAGGABLE)];
    return racket && racket->draggable && racket->draggable->SortingLayerID() == held;
}

Routine MWCBeachRacket::YBounce(Ref<MWCBeachRacket> racket) {
    co_await NextFrame();
    // The wait is bounded: after the first frame at most 120 more, two seconds at sixty a second,
    // and then the ball is made even if the racket is still drawn high.
    for (int frames = 0; frames < 120 && StillHeldHigh(racket); ++frames)
        co_await NextFrame();
    if (racket)
        SpawnBall(*racket);
}

// Makes the ball in the first hand, then moves it under the second racket's parent. It stays
// recorded on the first racket. If the second has no parent, the ball stays where it was made.
Routine MWCBeachRacket::YBounceBetween(Ref<MWCBeachRacket> startRacket, Ref<MWCBeachRacket> secondRacket) {
    co_await NextFrame();
    for (int frames = 0; frames < 120 && StillHeldHigh(startRacket); ++frames)
        co_await NextFrame();
    if (startRacket) {
        SpawnBall(*startRacket);
        if (startRacket->spawnedBall && secondRacket && secondRacket->GetTransform().Parent()) {
            startRacket->spawnedBall->GetTransform().SetParent(secondRacket->GetTransform().Parent(), true);
            // The order came from the first racket; in the other hand it must be taken from the
            // second, or the ball could be drawn behind it.
            if (Ref<Engine::SortingGroup> group = startRacket->spawnedBall->Get<Engine::SortingGroup>())
                group->SetSortingOrder(secondRacket->Order() + 1);
        }
    }
}

void MWCBeachRacket::WhenSaving() {
    // The ball is only ever made by a release into a hand: it is not written into the doll that holds the racket.
    if (spawnedBall) {
        bounce.Stop();
        // Removed at once rather than later, so that the ball is already gone when this returns.
        Engine::DestroyImmediate(*spawnedBall);
        spawnedBall = {};
    }
}

MW_REGISTER(MWCBeachRacket, Engine::Behaviour) {
    MW_FIELDS(MWCBeachRacket, ball)
}

} // namespace Mirrowen::Locations
