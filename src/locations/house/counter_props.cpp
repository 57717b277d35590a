/*
 * Sockets and spawners on the counters report what arrives, leaves or is spawned, and the
 * components here react by passing the object on, switching a button, sending an event or changing
 * a collider. They hook those events when started, and those that define WhenDestroyed unhook
 * there what they hooked. Work that must wait, such as the drawing's event or a fruit's slide,
 * runs in routines that check their objects again after waiting. The drawing preview stands apart:
 * it has no events and is driven through its registered operations.
 */
#include "locations/house/counter_props.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/stacking/mwe_stackable.hpp"

namespace Mirrowen::Locations {


// --- To the nearest plate.

void MWCHomeAddToPlate::WhenStarted() {
    MWInteractive::WhenStarted();
    if (Fill(me))
        me->OnReceivedObject.Add<&MWCHomeAddToPlate::Me_OnReceivedObject>(this);
}

void MWCHomeAddToPlate::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    if (me)
        me->OnReceivedObject.Remove<&MWCHomeAddToPlate::Me_OnReceivedObject>(this);
}

// Hands a received object to the nearest socket below positions whose tag is in plateTags and
// which can take it. If plates lie 3 and 5 units away and the nearer one refuses, the one at 5 is
// chosen.
void MWCHomeAddToPlate::Me_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!object)
        return;
    Ref<Core::MWSocket> choice;
    // Also the limit of the search: a plate 10000 units away or farther is not considered.
    float best = 10000;
    const Vec2 at = object->WorldPosition();
    for (auto& place : positions) {
        if (!place)
            continue;
        for (auto& plate : place->GetAllInChildren<Core::MWSocket>()) {
            const bool isPlate = std::any_of(plateTags.begin(), plateTags.end(), [&](const Core::SensitiveType& t) {
                return t.name == plate->socketTag.name;
            });
            if (!isPlate)
                continue;
            const Vec2 d = plate->WorldPosition() - at;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            // The distance is compared first, so a plate is asked whether it can take the object
            // only when it would beat the best so far. On equal distances the one found earlier
            // stays.
            if (distance < best && plate->CanRecieve(*object)) {
                best = distance;
                choice = plate;
            }
        }
    }
    if (choice) {
        // The table only passes it on: it does not keep it on its own list as well.
        me->ForceRemove(*object);
        choice->Receive(*object, true);
    } else {
        // With no plate to take it, the object is discarded from this socket rather than kept.
        me->Discard(*object);
    }
}

// --- The coffee machine.

void MWCHomeCoffeeMaker::WhenStarted() {
    if (!coffeePotsocket)
        return;
    coffeePotsocket->OnReceivedObject.Add<&MWCHomeCoffeeMaker::HandleOnReceivedObject>(this);
    coffeePotsocket->OnRemovedObject.Add<&MWCHomeCoffeeMaker::HandleOnRemovedObject>(this);
}

void MWCHomeCoffeeMaker::WhenDestroyed() {
    if (!coffeePotsocket)
        return;
    coffeePotsocket->OnReceivedObject.Remove<&MWCHomeCoffeeMaker::HandleOnReceivedObject>(this);
    coffeePotsocket->OnRemovedObject.Remove<&MWCHomeCoffeeMaker::HandleOnRemovedObject>(this);
}

// The button can be pressed while its collider is on, so the pot's arrival switches it on and
// HandleOnRemovedObject switches it off again.
void MWCHomeCoffeeMaker::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (buttonClickable)
        if (auto c = buttonClickable->EventCollider())
            c->SetEnabled(true);
}

void MWCHomeCoffeeMaker::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (buttonClickable)
        if (auto c = buttonClickable->EventCollider())
            c->SetEnabled(false);
}

// --- The drawing corner.

void MWCHomeDrawingPreview::SetBackgrounds(Ref<Engine::Sprite> bgSprite, Ref<Engine::Sprite> fgSprite) {
    for (auto& r : backgroundSRs)
        if (r)
            r->SetSprite(bgSprite);
    for (auto& r : foregroundSRs)
        if (r)
            r->SetSprite(fgSprite);
}

// Takes the sprites by the order in which the renderers are found: the first is the background,
// the second the foreground, and later ones are ignored. A sample with a single renderer gives an
// empty foreground, which clears the old one. A null sample leaves the preview as it was.
void MWCHomeDrawingPreview::SetBackgroundsFrom(Ref<Engine::SceneObject> sample) {
    if (!sample)
        return;
    const std::vector<Ref<Engine::SpriteRenderer>> pictures = sample->GetAllInChildren<Engine::SpriteRenderer>(true);
    auto picture = [&](std::size_t i) {
        return i < pictures.size() ? pictures[i]->GetSprite() : Ref<Engine::Sprite>();
    };
    SetBackgrounds(picture(0), picture(1));
}

// Empty sprites clear both layers; the renderers themselves stay enabled.
void MWCHomeDrawingPreview::ResetPreviews() {
    SetBackgrounds({}, {});
}

void MWCHomeOnReceiveDrawing::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveDrawing::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveDrawing::HandleOnRemovedObject>(this);
}

void MWCHomeOnReceiveDrawing::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (auto machine = object ? object->Get<Engine::StateMachine>() : Ref<Engine::StateMachine>())
        Engine::StartRoutine(*this, SendFSMEvent(machine));
}

// Cancels an event still waiting for the end of the frame, so a drawing taken out again within
// that frame does not get it.
void MWCHomeOnReceiveDrawing::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    StopAllRoutines();
}

Engine::Routine MWCHomeOnReceiveDrawing::SendFSMEvent(Ref<Engine::StateMachine> machine) {
    co_await Engine::EndOfFrame();
    // The wait lets the rest of the frame's work finish first; the machine may have gone in that
    // time, hence the check.
    if (machine)
        machine->SendEvent("ev0");
}

// --- Stacks handed out by spawners.

void MWCHomeSpawnedStackable::WhenStarted() {
    for (auto& s : spawners)
        if (s)
            s->OnDraggableSpawned.Add<&MWCHomeSpawnedStackable::Item_OnDraggableSpawned>(this);
    // A stack's item laid out before the game was closed comes back still waiting to be picked up; heard again, it
    // is freed by its first pick-up, where otherwise it would never take anything on top again.
    for (auto& s : spawners)
        if (s)
            for (auto& target : s->spawnTargets)
                if (target)
                    for (auto& object : target->Owner().GetAllInChildren<MWDraggableObject>())
                        if (auto stackable = object->Get<Extensions::MWEStackable>();
                            stackable && !stackable->canStackOnTopOfThis)
                            HoldUntilPickedUp(object);
}

// Draggables still waiting for their first pick-up hold a handler of this object too, so they are
// unhooked along with the spawners.
void MWCHomeSpawnedStackable::WhenDestroyed() {
    for (auto& s : spawners)
        if (s)
            s->OnDraggableSpawned.Remove<&MWCHomeSpawnedStackable::Item_OnDraggableSpawned>(this);
    for (auto& object : draggables)
        if (object)
            object->OnPointerDown.Remove<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    draggables.clear();
}

void MWCHomeSpawnedStackable::Item_OnDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (object && object->Get<Extensions::MWEStackable>())
        HoldUntilPickedUp(object);
}

// Bars stacking on top of the object until its first pick-up. The object must have a stackable, as
// both callers check before calling.
void MWCHomeSpawnedStackable::HoldUntilPickedUp(Ref<MWDraggableObject> object) {
    object->Get<Extensions::MWEStackable>()->canStackOnTopOfThis = false;
    // Removing before adding leaves a single handler even if the object is already held, for
    // instance when it is reported twice. The search below keeps the list free of duplicates in
    // the same way.
    object->OnPointerDown.Remove<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    object->OnPointerDown.Add<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    if (std::find(draggables.begin(), draggables.end(), object) == draggables.end())
        draggables.push_back(object);
}

// Works once per hold: it allows stacking again, then unhooks itself and drops the object from the
// list, so later pick-ups pass without effect.
void MWCHomeSpawnedStackable::Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    auto object = sender ? sender->Get<MWDraggableObject>() : Ref<MWDraggableObject>();
    if (!object)
        return;
    if (auto stackable = object->Get<Extensions::MWEStackable>())
        stackable->canStackOnTopOfThis = true;
    object->OnPointerDown.Remove<&MWCHomeSpawnedStackable::Draggable_OnPointerDown>(this);
    std::erase(draggables, object);
}

// --- The fruit bowl.

void MWEHomeFruitBowlSocket::WhenStarted() {
    if (!Fill(sock))
        return;
    sock->draggableIgnoreInterogations.Add<&MWEHomeFruitBowlSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Add<&MWEHomeFruitBowlSocket::HandleReceive>(this);
    sock->OnRemovedObject.Add<&MWEHomeFruitBowlSocket::HandleRemove>(this);
    Engine::StartRoutine(*this, PlaceFruitsInBowl());
}

// Fruits already in the bowl (a room coming back from its save) take their places again, once the references are
// bound to their objects.
Engine::Routine MWEHomeFruitBowlSocket::PlaceFruitsInBowl() {
    // The first pair stands for the whole list: once its reference is bound, the others are taken
    // to be bound too. An empty list does not wait at all.
    while (!rmgList.empty() && !rmgList.front().receivedID)
        co_await Engine::NextFrame();
    // Runs the fruits through the same path as a fresh arrival, which gives them their place,
    // rotation, scale and touch box.
    if (sock && sock->GetTransform().ChildCount() > 0)
        for (auto& fruit : Owner().GetAllInChildren<MWDraggableObject>(true))
            HandleReceive(this, fruit);
}

void MWEHomeFruitBowlSocket::WhenDestroyed() {
    if (!sock)
        return;
    sock->draggableIgnoreInterogations.Remove<&MWEHomeFruitBowlSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Remove<&MWEHomeFruitBowlSocket::HandleReceive>(this);
    sock->OnRemovedObject.Remove<&MWEHomeFruitBowlSocket::HandleRemove>(this);
}

// Finds the pair by the identity of the owning object, not by name or type. On a miss, out is
// reset, so no values of an earlier pair linger in it.
bool MWEHomeFruitBowlSocket::GetFruitPairFromRGameObject(const MWDraggableObject& draggable,
                                                         RGameObjectFruitPair& out) const {
    for (const auto& pair : rmgList)
        if (pair.receivedID && pair.receivedID.Get() == &draggable.Owner()) {
            out = pair;
            return true;
        }
    out = {};
    return false;
}

// The bowl takes just the fruits that have a pair in rmgList, since it has no place or box size
// for others.
bool MWEHomeFruitBowlSocket::ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2) {
    RGameObjectFruitPair pair;
    return !draggable || !GetFruitPairFromRGameObject(*draggable, pair);
}

// Does nothing for an object without physics or whose collider is not a box.
void MWEHomeFruitBowlSocket::SetBox(MWDraggableObject& object, Vec2 offset, Vec2 size) {
    if (auto physics = object.Physics())
        if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(physics->DraggableCollider().Get())) {
            box->SetSize(size);
            box->SetOffset(offset);
        }
}

// Seats a fruit at its own place in the bowl. With MoveToAnimation the position and the box are
// left to the routine, and the box changes on arrival; otherwise both are set at once.
void MWEHomeFruitBowlSocket::HandleReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    RGameObjectFruitPair pair;
    if (!object || !GetFruitPairFromRGameObject(*object, pair) || !pair.receivedTransform)
        return;
    const Engine::Transform& place = pair.receivedTransform->GetTransform();
    if (sock && sock->MoveToAnimation) {
        Engine::StartRoutine(*this,
                             SocketEnterAnimation(object, pair.receivedTransform, pair.inBowlOffset, pair.inBowlSize));
    } else {
        const Engine::Vec3 p = place.Position();
        object->SetWorldPosition({p.x, p.y});
        SetBox(*object, pair.inBowlOffset, pair.inBowlSize);
    }
    // Rotation and scale take the place's local values straight away, even while the fruit is
    // still sliding.
    object->GetTransform().SetLocalEulerAngles(place.LocalEulerAngles());
    object->GetTransform().SetLocalScale(place.LocalScale());
}

Engine::Routine MWEHomeFruitBowlSocket::SocketEnterAnimation(Ref<MWDraggableObject> object,
                                                             Ref<Engine::SceneObject> place, Vec2 offset, Vec2 size) {
    const Vec2 start = object->WorldPosition();
    float counter = 0;
    // A fruit already on its place (one the room brought back) has no way to go: it is seated at once, or its large
    // touch area would reach over its neighbours for the length of a slide.
    const Engine::Vec3 goal = place->GetTransform().Position();
    if (std::abs(goal.x - start.x) < 1e-4f && std::abs(goal.y - start.y) < 1e-4f)
        counter = 1;
    while (object && place && counter < 1) {
        // Progress runs from 0 to 1. At speed 6 and 60 frames a second it grows by 0.1 a frame, so
        // the slide takes about ten frames.
        counter += Engine::DeltaTime() * (sock ? sock->MoveToAnimationSpeed : 6.f);
        // Read afresh each frame, so the slide still ends on the place if the bowl moves
        // meanwhile.
        const Engine::Vec3 target = place->GetTransform().Position();
        // Capped so that a long frame cannot carry the fruit past its place. From x 2 to x 5, a k
        // of 0.5 gives 3.5.
        const float k = std::min(counter, 1.f);
        object->SetWorldPosition({start.x + k * (target.x - start.x), start.y + k * (target.y - start.y)});
        co_await Engine::NextFrame();
    }
    if (object)
        SetBox(*object, offset, size);
}

// Gives the fruit back its default touch box; the one set in the bowl is meant for its place
// there.
void MWEHomeFruitBowlSocket::HandleRemove(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    RGameObjectFruitPair pair;
    if (object && GetFruitPairFromRGameObject(*object, pair))
        SetBox(*object, pair.defaultOffset, pair.defaultSize);
}

MW_COMPONENT(MWCHomeAddToPlate, Core::MWInteractive, positions, plateTags);
MW_COMPONENT(MWCHomeCoffeeMaker, MWBehaviour, buttonClickable, coffeePotsocket);
MW_REGISTER(MWCHomeDrawingPreview, MWBehaviour) {
    MW_FIELDS(MWCHomeDrawingPreview, backgroundSRs, foregroundSRs);
    // The name SetBackgrounds leads to SetBackgroundsFrom, which takes a sample object, and not to
    // the method of that name, which takes two sprites.
    type.Operation<&MWCHomeDrawingPreview::SetBackgroundsFrom>("SetBackgrounds");
    type.Operation<&MWCHomeDrawingPreview::ResetPreviews>("ResetPreviews");
}
MW_COMPONENT(MWCHomeOnReceiveDrawing, MWBehaviour);
MW_COMPONENT(MWCHomeSpawnedStackable, MWBehaviour, spawners);
MW_STRUCT(MWEHomeFruitBowlSocket::RGameObjectFruitPair, receivedID, receivedTransform, defaultOffset, defaultSize,
          inBowlOffset, inBowlSize);
MW_COMPONENT(MWEHomeFruitBowlSocket, MWBehaviour, rmgList);

} // namespace Mirrowen::Locations
