/*
 * Moves food from this chamber to a partner machine's through a chain of routines, each held in
 * its own slot. A door tap or a button press leads to StartMachine, which runs TopLightAnimation,
 * then ScalingAnim, then HandOver, and the partner finishes by blinking its bottom lights. The
 * chain takes touch away at its start; HandOver gives it back at the normal end, GiveBackTouches
 * when food is taken out midway, and WhenSaving settles the rest for a save. The flags swinging
 * and handingOver and the list sending tell these paths how far the chain has got.
 */
#include "locations/bakery/baking_room/blue_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/bakery/baking_room/wire.hpp"

namespace Mirrowen::Locations {

namespace {

// The scale at the end of the squash, narrower and taller. It is a target and not a factor, so
// food of any starting scale ends in the same shape.
const Vec3 SQUASHED{0.7f, 1.6f, 1};

// A stackable keeps its touch through a transfer, so that it can still be taken.
bool KeepsTouch(const MWDraggableObject& food) {
    return static_cast<bool>(food.Owner().GetInChildren<Extensions::MWEStackable>(true));
}

void SetBoxes(Engine::SceneObject& o, bool on) {
    for (const Ref<Engine::BoxCollider2D>& box : o.GetAll<Engine::BoxCollider2D>())
        if (box)
            box->SetEnabled(on);
}

} // namespace

void MWCBakeryBlueMachine::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCBakeryBlueMachine::StartUp() {
    // The search can come back with the door itself, which is clickable too. Then the machine has
    // no button: click stays empty, and SetButton does nothing.
    click = GetInChildren<MWClickableObject>(true);
    if (click && click == door)
        click = {};
    if (click)
        click->OnPointerDown.Add<&MWCBakeryBlueMachine::Click_OnPointerDown>(this);
    if (sock)
        sock->OnRemovedObject.Add<&MWCBakeryBlueMachine::Sock_OnRemovedObject>(this);
    if (door)
        door->OnPointerDown.Add<&MWCBakeryBlueMachine::Door_OnPointerDown>(this);
    SetLightsOff();
    // Food that already lies in the chamber at start is centred and put at scale one, whatever
    // position or scale it came with.
    for (const Ref<MWDraggableObject>& food : ItemsInChamber()) {
        food->GetTransform().SetLocalPosition({0, 0, 0});
        food->GetTransform().SetLocalScale(Vec3::One());
    }
    // The chamber's collider has to agree with isOpen from the start, since the door handlers
    // touch it only at a tap or a swing.
    SetChamberOpen(isOpen);
    co_await NextFrame();
}

// Looked up afresh at each call and possibly empty, so callers test the result before using it.
Ref<MWCBakeryBlueMachine> MWCBakeryBlueMachine::Partner() const {
    return rBlueMachine.GetTarget<MWCBakeryBlueMachine>();
}

// Counts the direct children of the socket that are draggable and active. Food stacked on other
// food is not listed, unlike in SetFoodTouchable, which walks the whole tree below the socket.
std::vector<Ref<MWDraggableObject>> MWCBakeryBlueMachine::ItemsInChamber() const {
    std::vector<Ref<MWDraggableObject>> items;
    if (!sock)
        return items;
    Engine::Transform& chamber = sock->GetTransform();
    for (int i = 0; i < chamber.ChildCount(); ++i)
        if (Ref<MWDraggableObject> food = chamber.Child(i)->Owner().Get<MWDraggableObject>();
            food && food->Owner().ActiveInHierarchy())
            items.push_back(food);
    return items;
}

void MWCBakeryBlueMachine::ReceiveItem(Ref<MWDraggableObject> draggable) {
    if (sock && draggable)
        sock->Receive(*draggable);
}

void MWCBakeryBlueMachine::DiscardItems() {
    if (sock)
        sock->DiscardAll();
}

void MWCBakeryBlueMachine::SetLightsOff() {
    for (const Ref<Engine::SpriteRenderer>& light : topLights)
        if (light)
            light->SetEnabled(false);
    for (const Ref<Engine::SpriteRenderer>& light : botLighs)
        if (light)
            light->SetEnabled(false);
}

void MWCBakeryBlueMachine::SetChamberOpen(bool open) {
    if (sock)
        if (Ref<Engine::BoxCollider2D> box = sock->Get<Engine::BoxCollider2D>())
            box->SetEnabled(open);
}

// The colliders of what hangs on the door (the wire's panel), never the door's own.
void MWCBakeryBlueMachine::SetDoorParts(bool on) {
    if (!door)
        return;
    for (const Ref<Engine::BoxCollider2D>& box : door->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        if (box && &box->Owner() != &door->Owner())
            box->SetEnabled(on);
}

void MWCBakeryBlueMachine::SetButton(bool on) {
    if (click)
        if (Ref<Engine::BoxCollider2D> box = click->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

void MWCBakeryBlueMachine::SetFoodTouchable(bool on) {
    if (!sock)
        return;
    for (const Ref<MWDraggableObject>& food : sock->Owner().GetAllInChildren<MWDraggableObject>(false))
        if (food && !KeepsTouch(*food))
            SetBoxes(food->Owner(), on);
}

// Taps during a swing are dropped, so one swing cannot cut into another from here. The tap settles
// the chamber's collider at once, while isOpen waits for the last frame of the routine.
void MWCBakeryBlueMachine::Door_OnPointerDown() {
    if (swinging)
        return;
    if (isOpen) {
        // Shutting this door clears the partner's chamber, making room for what this machine may
        // send.
        if (Ref<MWCBakeryBlueMachine> partner = Partner())
            partner->DiscardItems();
        PlayOnce(*this, closeDoor);
        doorAnimation.Restart(this, ClosingDoor());
        SetChamberOpen(false);
    } else {
        PlayOnce(*this, openDoor);
        doorAnimation.Restart(this, OpeningDoor());
        SetChamberOpen(true);
    }
}

void MWCBakeryBlueMachine::StartClosing() {
    doorAnimation.Restart(this, ClosingDoor());
}

// Child 0 of the door is the shut frame and the last child the open one. With 4 children the loop
// shows 1, 2 and 3 in turn and takes 0.3 s; with none or one it does not run and the door counts
// as open at once.
Routine MWCBakeryBlueMachine::OpeningDoor() {
    swinging = true;
    const Ref<MWClickableObject> frames = door;
    const int n = frames ? frames->GetTransform().ChildCount() : 0;
    for (int i = 0; i + 1 < n; ++i) {
        // Tested again after each wait, so that a door gone in the meantime ends the loop instead
        // of being used.
        if (!frames)
            break;
        frames->GetTransform().Child(i)->Owner().SetActive(false);
        frames->GetTransform().Child(i + 1)->Owner().SetActive(true);
        co_await Seconds(DOOR_FRAME_TIME);
    }
    // Set after the last frame: while the door swings, isOpen still holds the old state, and
    // WhenSaving relies on that to tell an opening door from a closing one.
    isOpen = true;
    SetChamberOpen(true);
    swinging = false;
}

// Runs the frames backwards, from the last child down to child 0, with the same timing as
// OpeningDoor.
Routine MWCBakeryBlueMachine::ClosingDoor() {
    swinging = true;
    const Ref<MWClickableObject> frames = door;
    const int n = frames ? frames->GetTransform().ChildCount() : 0;
    for (int i = n - 1; i >= 1; --i) {
        if (!frames)
            break;
        frames->GetTransform().Child(i)->Owner().SetActive(false);
        frames->GetTransform().Child(i - 1)->Owner().SetActive(true);
        co_await Seconds(DOOR_FRAME_TIME);
    }
    isOpen = false;
    SetChamberOpen(false);
    // Has to come before StartMachine, which returns at once while swinging is set.
    swinging = false;
    if (autoStart)
        StartMachine();
}

// With autoStart the closing door starts the machine, so the button does nothing.
void MWCBakeryBlueMachine::Click_OnPointerDown() {
    if (!autoStart)
        StartMachine();
}

// Refuses while a door swings or a run is under way, so neither the button nor a closing door can
// start a second run over the first.
void MWCBakeryBlueMachine::StartMachine() {
    if (swinging || upperLightCoroutine.IsRunning() || transfer.IsRunning())
        return;
    if (wire) {
        if (wire->isBroken) {
            // The panel is played only from index 0, so further attempts with a broken wire do not
            // play it again once the index has moved on.
            if (wiresDoor && wiresDoor->index == 0)
                wiresDoor->PlayAnimation(true);
            return;
        }
        botLightCoroutine.Stop();
    } else {
        botLightCoroutine.Stop();
    }
    // An empty chamber ends the attempt here, before any touch is taken away or the click sound
    // plays.
    if (ItemsInChamber().empty())
        return;
    upperLightCoroutine.Restart(this, TopLightAnimation());
    PlayOnce(*this, clickAnimationSound, {.at = this});
}

// First half of a run: takes touch from button, food and door parts, then lights up. It hands over
// to ScalingAnim once the last light has had its time.
Routine MWCBakeryBlueMachine::TopLightAnimation() {
    SetButton(false);
    SetFoodTouchable(false);
    SetDoorParts(false);
    sending.clear();
    // The scales are noted before the squash changes them, so that GiveBackTouches can restore
    // them if the run is cut short.
    for (const Ref<MWDraggableObject>& food : ItemsInChamber())
        sending.push_back({food, food->GetTransform().LocalScale()});
    // Possible when the button starts the machine, since that path does not go through the door.
    if (isOpen)
        StartClosing();
    const Ref<MWCBakeryBlueMachine> partner = Partner();
    if (partner && partner->isOpen)
        partner->StartClosing();
    for (const Ref<Engine::SpriteRenderer>& light : topLights) {
        if (light)
            light->SetEnabled(true);
        // The wait also runs for an empty entry, so the light-up lasts 0.1 s per entry in
        // topLights: 0.5 s for five.
        co_await Seconds(LIGHT_TIME);
    }
    // Started while this routine is still running, so Busy sees one of the two slots in use across
    // the change.
    transfer.Restart(this, ScalingAnim(partner));
    co_await NextFrame();
}

Routine MWCBakeryBlueMachine::ScalingAnim(Ref<MWCBakeryBlueMachine> partner) {
    // Offsets in world height for the end of the squash and the end of the shot. Food at y = 2
    // goes to 2.3 and then 3.5, or with anim to 1.7 and then 0.5.
    float d1 = 0.3f, d2 = 1.5f;
    if (anim) {
        anim->PlayTheAnimation();
        d1 = -0.3f;
        d2 = -1.5f;
    }
    struct Move {
        Ref<MWDraggableObject> item;
        Vec3 p, s, first, last;
    };
    std::vector<Move> moves;
    // The start values are taken once, and both steps interpolate between fixed points. Reading
    // the transform in each step instead would add the movement up.
    for (const Ref<MWDraggableObject>& food : ItemsInChamber()) {
        const Vec3 p = food->GetTransform().Position();
        moves.push_back({food, p, food->GetTransform().LocalScale(), {p.x, p.y + d1, p.z}, {p.x, p.y + d2, p.z}});
    }
    // Halfway, food that began at scale one stands at 0.85 by 1.3. The lambda holds moves by
    // reference, which works because moves lives in this routine until both steps are over.
    const auto squash = [&moves](float t) {
        for (const Move& m : moves)
            if (m.item) {
                m.item->GetTransform().SetLocalScale(Engine::Lerp(m.s, SQUASHED, t));
                m.item->GetTransform().SetPosition(Engine::Lerp(m.p, m.first, t));
            }
    };
    co_await Over(SQUASH_TIME, squash);
    const auto shoot = [&moves](float t) {
        for (const Move& m : moves)
            if (m.item)
                m.item->GetTransform().SetPosition(Engine::Lerp(m.first, m.last, t));
    };
    co_await Over(SHOT_TIME, shoot);
    if (partner) {
        std::vector<Ref<MWDraggableObject>> items;
        // Food that went away during the two steps has an empty reference by now and is left out.
        for (const Move& m : moves)
            if (m.item)
                items.push_back(m.item);
        PlayOnce(*this, elevatorSound, {.at = this});
        HandOver(*partner, items, true);
    }
    SetButton(true);
    sending.clear();
}

// The food leaves this chamber for the partner's, at its middle and its own size; at the transfer's end the partner's
// lights blink, while a hand-over for a save leaves every light off.
void MWCBakeryBlueMachine::HandOver(MWCBakeryBlueMachine& partner, const std::vector<Ref<MWDraggableObject>>& items,
                                    bool blink) {
    // The partner's chamber is emptied before the first item arrives; done later, it would throw
    // out the new food as well.
    partner.DiscardItems();
    // While this is set, Sock_OnRemovedObject does not take a removal for a cancelled run and
    // leaves GiveBackTouches uncalled.
    handingOver = true;
    for (const Ref<MWDraggableObject>& food : items) {
        if (!food)
            continue;
        // Comes before Remove, because the walk finds food through this machine's socket. It also
        // reaches draggables lying on the food, which the SetBoxes call below does not.
        SetFoodTouchable(true);
        if (!KeepsTouch(*food))
            SetBoxes(food->Owner(), true);
        if (sock)
            sock->Remove(*food);
        if (partner.sock)
            partner.sock->Receive(*food);
        const Vec3 local = food->GetTransform().LocalPosition();
        // Read after Receive, so the position is relative to the parent the food has by then.
        // Height is kept and the rest zeroed: (0.4, 1.5, 0) becomes (0, 1.5, 0).
        food->GetTransform().SetLocalPosition({0, local.y, 0});
        if (blink)
            partner.StartLightAnimation();
        food->GetTransform().SetLocalScale(Vec3::One());
    }
    handingOver = false;
    SetDoorParts(true);
}

void MWCBakeryBlueMachine::StartLightAnimation() {
    botLightCoroutine.Restart(this, BotLightAnimation());
}

Routine MWCBakeryBlueMachine::BotLightAnimation() {
    const auto lights = [this](bool on) {
        for (const Ref<Engine::SpriteRenderer>& light : botLighs)
            if (light)
                light->SetEnabled(on);
    };
    // Five rounds of 0.2 s on and 0.2 s off make 2 s, and the last step leaves the lights off.
    for (int i = 0; i < BLINKS; ++i) {
        lights(true);
        co_await Seconds(BLINK_TIME);
        lights(false);
        co_await Seconds(BLINK_TIME);
    }
}

// The food taken out of a light-up or a transfer under way gets back its size and its touch, and so do the button
// and the parts on the door.
void MWCBakeryBlueMachine::GiveBackTouches() {
    // Works from the noted list because the food just taken out may no longer lie under the
    // socket, where SetFoodTouchable would look for it.
    for (const Sent& s : sending)
        if (s.item) {
            s.item->GetTransform().SetLocalScale(s.scale);
            if (!KeepsTouch(*s.item))
                SetBoxes(s.item->Owner(), true);
        }
    sending.clear();
    SetFoodTouchable(true);
    SetButton(true);
    SetDoorParts(true);
}

void MWCBakeryBlueMachine::Sock_OnRemovedObject(Ref<MWDraggableObject>) {
    SetLightsOff();
    // Has to be read before the Stop calls below, after which the slots no longer count as
    // running.
    const bool cancelled = !handingOver && (upperLightCoroutine.IsRunning() || transfer.IsRunning());
    doorAnimation.Stop();
    // The stopped door routine can't clear this itself, and left set it would block further door
    // taps and starts.
    swinging = false;
    upperLightCoroutine.Stop();
    transfer.Stop();
    botLightCoroutine.Stop();
    StopAllRoutines();
    if (cancelled)
        GiveBackTouches();
    if (Ref<MWCBakeryBlueMachine> partner = Partner())
        partner->SetLightsOff();
}

// A save finds the food where it was going: in the partner's chamber at its own size, every touch given back, and a
// swinging door at its end frame.
void MWCBakeryBlueMachine::WhenSaving() {
    if (upperLightCoroutine.IsRunning() || transfer.IsRunning()) {
        upperLightCoroutine.Stop();
        transfer.Stop();
        // Read after the routines are stopped and before the hand-over, while the food still lies
        // in this chamber.
        const std::vector<Ref<MWDraggableObject>> items = ItemsInChamber();
        if (Ref<MWCBakeryBlueMachine> partner = Partner()) {
            // HandOver sets touch and scale itself, so the noted scales are not needed on this
            // path.
            sending.clear();
            HandOver(*partner, items, false);
        } else {
            GiveBackTouches();
        }
        SetDoorParts(true);
        SetButton(true);
    }
    if (swinging && door) {
        Engine::Transform& frames = door->GetTransform();
        const int n = frames.ChildCount();
        // With 4 frames, a closing door is put at frame 0 and an opening one at frame 3.
        const int shown = isOpen ? 0 : n - 1; // a closing door still says open
        for (int i = 0; i < n; ++i)
            frames.Child(i)->Owner().SetActive(i == shown);
        isOpen = !isOpen;
    }
}

MW_COMPONENT(MWCBakeryBlueMachine, MWBehaviour, openDoor, closeDoor, elevatorSound, clickAnimationSound, topLights,
             botLighs, anim, wire, rBlueMachine, isOpen, sock, door, wiresDoor, autoStart);

} // namespace Mirrowen::Locations
