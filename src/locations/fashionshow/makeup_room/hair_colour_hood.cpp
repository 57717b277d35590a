/*
 * Lowers and raises a hood over a seated doll and tints her hair, while a second component
 * recolours the liquid when a bottle is held over the intake. A move runs as the routine
 * HandleTop, which shuts or opens the doll's sockets, swings the top and flips isUp only after the
 * swing, so the other handlers see the old position until then. The tint is a delayed call made by
 * name, booked when the top has come down or when a bottle pours, and cancelled by a new move or
 * by the doll leaving. The intake allows one pouring bottle at a time, kept in drag, and EndPour
 * undoes what the start of the pour set up.
 */
#include "locations/fashionshow/makeup_room/hair_colour_hood.hpp"

#include <algorithm>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"
#include "locations/fashionshow/shared/light_patterns.hpp"

namespace Mirrowen::Locations {

using FashionShow::Show;

using Extensions::MWECharacterController;
using Extensions::MWEClickObjectAnimation;

namespace {

// Degrees about z. The top swings from here to a negative angle that depends on the size of the
// doll.
constexpr float RaisedAngle = 44;
constexpr float MoveTime = 0.5f;
// Counted from the end of the swing, so a tap on the raised hood tints the hair about 3 s later:
// 0.5 s of movement and then 2.5 s of waiting.
constexpr float HairDelay = 2.5f;
constexpr float ColourDelay = 1;
// Measured on each axis by itself, in world units.
constexpr float LetGoDistance = 1.2f;

Ref<Engine::BoxCollider2D> BoxOf(const Ref<Engine::SceneObject>& o) {
    return o ? o->Get<Engine::BoxCollider2D>() : nullptr;
}

// Finds the doll by searching below the socket's owner, so the result is empty when nothing there
// carries a character controller.
Ref<MWECharacterController> CharacterIn(const Ref<MWSocket>& socket) {
    return socket ? socket->Owner().GetInChildren<MWECharacterController>(true) : nullptr;
}

// The bottle's spout, the second child of its first child.
Ref<Engine::Transform> Spout(const MWDraggableObject& bottle) {
    const Engine::Transform& t = bottle.GetTransform();
    // Both levels are counted before they are reached into, so a bottle built without a spout just
    // pours without turning one.
    if (t.ChildCount() < 1 || t.Child(0)->ChildCount() < 2)
        return {};
    return Ref<Engine::Transform>(t.Child(0)->Child(1));
}

void TurnSpout(const MWDraggableObject& bottle, float degrees) {
    if (const Ref<Engine::Transform> spout = Spout(bottle))
        spout->SetLocalEulerAngles({0, 0, degrees});
}

// The colour a bottle pours, by its name: the first of the words found, in this order.
bool PouredColour(const std::string& name, Color& out) {
    static const struct {
        const char* word;
        Color colour;
    } colours[] = {{"blue", {7 / 255.f, 174 / 255.f, 238 / 255.f, 1}},
                   {"green", {81 / 255.f, 206 / 255.f, 84 / 255.f, 1}},
                   {"orange", {255 / 255.f, 156 / 255.f, 67 / 255.f, 1}}};
    // The match is case-sensitive, so "Blue" finds nothing; out is then left untouched and must
    // not be read by the caller.
    for (const auto& c : colours)
        if (name.find(c.word) != std::string::npos) {
            out = c.colour;
            return true;
        }
    return false;
}

// The smaller the doll, the further the top comes down: from 44 degrees a baby's hood swings 84
// degrees to -40, a child's 74 and a grown-up's 64.
float LoweredAngle(Extensions::CharacterBodyType body) {
    switch (body) {
    case Extensions::CharacterBodyType::Baby:
        return -40;
    case Extensions::CharacterBodyType::Teenager:
    case Extensions::CharacterBodyType::Child:
        return -30;
    default:
        return -20;
    }
}

} // namespace

void MWCFashionShowHairConditionerMachine::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowHairConditionerMachine::Clickable_OnPointerDown>(this);
    if (top)
        ps = top->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (charSocket) {
        charSocket->OnReceivedObject.Add<&MWCFashionShowHairConditionerMachine::CharSocket_OnReceivedObject>(this);
        charSocket->OnRemovedObject.Add<&MWCFashionShowHairConditionerMachine::CharSocket_OnRemovedObject>(this);
    }
    oncontr = FashionShow::CustomSound(*this, goeson);
    offcontr = FashionShow::CustomSound(*this, goesoff);
    loopcontr = FashionShow::CustomSound(*this, onloop, true);
    // Up at every start: a save made while it was down kept the lowered top and the doll's shut places, so both
    // are put back as the raised hood has them.
    if (top)
        top->GetTransform().SetEulerAngles({0, 0, RaisedAngle});
    Show(upBxcd, true);
    Show(adultBxcd, false);
    Show(babyBxcd, false);
    // The look is set as a whole, and only when all five parts are assigned; ShowLook checks the
    // liquid's animation and the buttons again because it can run on its own.
    if (colliderUp && colliderDown && liquidAnim && buttonOn && buttonOff)
        ShowLook(false);
    // A doll already in the seat at the start is taken on as if she had just sat down: her sockets
    // are opened to suit the raised hood, and her hands are watched until she leaves.
    if (charSocket)
        if (const Ref<MWDraggableObject> seated = charSocket->GetDraggableAtIndex(0))
            if (seated->Get<MWECharacterController>()) {
                charDrag = seated;
                ToggleSockets(*seated, true);
                ListenToHands(*seated, true);
            }
}

// The look of the hood down (or up) that the colliders, the liquid's animation and the button give.
void MWCFashionShowHairConditionerMachine::ShowLook(bool down) {
    Show(colliderUp, !down);
    Show(colliderDown, down);
    if (liquidAnim)
        if (const Ref<MWEClickObjectAnimation> anim = liquidAnim->Get<MWEClickObjectAnimation>()) {
            if (down) {
                anim->PlayAnimation(true);
            } else {
                anim->StopAnimation(true);
                anim->ResetAnimation(true);
            }
        }
    if (buttonOn && buttonOff) {
        Show(buttonOn, down);
        Show(buttonOff, !down);
    }
}

// Starts or ends the watch on both hands of a doll. It is called with true when she is seated and
// with false when she leaves, and does nothing for an object that has no character controller.
void MWCFashionShowHairConditionerMachine::ListenToHands(MWDraggableObject& seated, bool listen) {
    const Ref<MWECharacterController> character = seated.Get<MWECharacterController>();
    if (!character)
        return;
    for (const Ref<MWSocket>& hand : {character->socketData.leftHand, character->socketData.rightHand})
        if (hand) {
            if (listen)
                hand->OnReceivedObject.Add<&MWCFashionShowHairConditionerMachine::HandReceived>(this);
            else
                hand->OnReceivedObject.Remove<&MWCFashionShowHairConditionerMachine::HandReceived>(this);
        }
}

void MWCFashionShowHairConditionerMachine::CharSocket_OnReceivedObject(Ref<MWDraggableObject> object) {
    // The seat takes dolls only: when no character is found in it, everything in it is discarded
    // and charDrag keeps its value.
    if (!CharacterIn(charSocket)) {
        charSocket->DiscardAll();
        return;
    }
    charDrag = object;
    // Under a hood that is down, her listed sockets are emptied and shut at once, just as they
    // would have been by the lowering itself.
    if (!isUp)
        ToggleSockets(*object, false);
    ListenToHands(*object, true);
    // HandReceived sees only what arrives from now on, so a doll she already held when she sat
    // down has to be discarded here.
    if (const Ref<MWECharacterController> character = object->Get<MWECharacterController>())
        for (const Ref<MWSocket>& hand : {character->socketData.leftHand, character->socketData.rightHand})
            if (CharacterIn(hand))
                hand->DiscardAll();
}

// Other things may stay in her hands; only an object with a character controller of its own is
// thrown out.
void MWCFashionShowHairConditionerMachine::HandReceived(Ref<MWDraggableObject> object) {
    if (!object->Get<MWECharacterController>())
        return;
    // The event passes the object but not the hand that took it, so the hand is looked up from the
    // object's parent.
    if (Engine::Transform* parent = object->GetTransform().Parent())
        if (const Ref<MWSocket> hand = parent->Owner().GetInParent<MWSocket>(true))
            hand->DiscardAll();
}

// With nobody in the seat a tap does nothing.
void MWCFashionShowHairConditionerMachine::Clickable_OnPointerDown() {
    if (!CharacterIn(charSocket))
        return;
    StartMove();
}

void MWCFashionShowHairConditionerMachine::StartMove() {
    // The hood's own collider is held for the length of the move, which keeps further taps out
    // until HandleTop empties deaf at its end.
    if (const Ref<Engine::BoxCollider2D> own = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(own));
    // The present position decides the direction: isUp true means the top goes down, false means
    // it goes up.
    moving.Restart(this, HandleTop(isUp));
}

// Carries out one move, with state telling where the top stands beforehand. What precedes the
// co_await happens as the swing begins, what follows it once the top has arrived.
Routine MWCFashionShowHairConditionerMachine::HandleTop(bool state) {
    const bool lowering = state;
    // A tint booked before this move must not land during it; a lowering books a new one when it
    // is done.
    Engine::CancelInvoke(*this);
    // Going down, her listed sockets are emptied and shut before the top moves; going up, they
    // open straight away.
    if (charDrag)
        ToggleSockets(*charDrag, !lowering);
    float from = RaisedAngle, to = RaisedAngle;
    Ref<Engine::SceneObject> outline;
    if (lowering) {
        OnConditionerStart.Raise(Ref<MWBehaviour>(this));
        const Ref<MWECharacterController> character = charDrag ? charDrag->Get<MWECharacterController>() : nullptr;
        // Without a doll or a character the hood falls back to the grown-up size and its -20
        // degrees.
        const auto body = character ? character->bodyType : Extensions::CharacterBodyType::Adult;
        to = LoweredAngle(body);
        // A baby has her own outline; children and teenagers share the grown-up's, although their
        // angle differs.
        outline = body == Extensions::CharacterBodyType::Baby ? babyBxcd : adultBxcd;
        Show(upBxcd, false);
        Show(adultBxcd, outline == adultBxcd);
        Show(babyBxcd, outline == babyBxcd);
        FashionShow::Play(oncontr);
    } else {
        // Read from the top itself and not assumed, because a doll leaving during a raise restarts
        // it with the top partway up.
        from = top ? top->GetTransform().EulerAngles().z : RaisedAngle;
        outline = upBxcd;
        Show(upBxcd, true);
        Show(adultBxcd, false);
        Show(babyBxcd, false);
        FashionShow::Stop(loopcontr);
        FashionShow::Play(offcontr);
    }
    // The outline for the new position is already switched, but its collider stays held until the
    // top has arrived.
    if (const Ref<Engine::BoxCollider2D> box = BoxOf(outline))
        outlineOff = Hold(Ref<Engine::Collider2D>(box));
    // The button answers the tap at once, while the colliders and the liquid's animation wait for
    // ShowLook after the swing.
    if (buttonOn && buttonOff) {
        Show(buttonOn, lowering);
        Show(buttonOff, !lowering);
    }
    co_await OverAngle(MoveTime, from, to, [this](float angle) {
        if (top)
            top->GetTransform().SetEulerAngles({0, 0, angle});
    });
    if (colliderUp && colliderDown && liquidAnim)
        ShowLook(lowering);
    if (lowering) {
        if (ps)
            ps->Play();
        // Booked only now, so the wait for the tint does not include the swing.
        if (CharacterIn(charSocket))
            InvSetHairColor();
        FashionShow::Play(loopcontr);
    } else if (ps) {
        ps->Stop();
    }
    // Flipped after the swing, so a doll who arrives while the top is still rising is treated as
    // sitting under a lowered hood.
    isUp = !isUp;
    // Opens the sockets of such a doll: CharSocket_OnReceivedObject shut them because isUp was
    // still false when she sat down.
    if (isUp && charSocket)
        if (const Ref<MWDraggableObject> seated = charSocket->GetDraggableAtIndex(0))
            ToggleSockets(*seated, true);
    // Released last, when position, look and isUp agree again and the next tap can be taken.
    deaf = {};
    outlineOff = {};
}

// Touches only sockets whose tag is listed in disableSockets; the doll's other sockets, such as
// unlisted hands, keep their contents and state.
void MWCFashionShowHairConditionerMachine::ToggleSockets(MWDraggableObject& draggable, bool enable) {
    for (const Ref<MWSocket>& socket : draggable.Owner().GetAllInChildren<MWSocket>(true)) {
        if (std::find(disableSockets.begin(), disableSockets.end(), socket->socketTag) == disableSockets.end())
            continue;
        // Emptied while the socket is still active, before its owner is switched off.
        if (!enable)
            socket->DiscardAll();
        socket->Owner().SetActive(enable);
    }
}

void MWCFashionShowHairConditionerMachine::InvSetHairColor() {
    // The call is found by this text, which has to match the name registered at the end of the
    // hood's code.
    Engine::Invoke(*this, "SetHairColor", HairDelay);
}

void MWCFashionShowHairConditionerMachine::SetHairColor() {
    // A pour books a tint whatever the hood's position, so this check is what keeps a raised hood
    // from colouring hair.
    if (!liquid || isUp)
        return;
    const Ref<MWECharacterController> character = CharacterIn(charSocket);
    // The colour is read when the delay has run out and not when the call was booked, so a liquid
    // recoloured in between gives its newer colour.
    const Ref<Engine::SpriteRenderer> colour = liquid->Get<Engine::SpriteRenderer>();
    if (!character || !colour)
        return;
    for (const Ref<Engine::SpriteRenderer>& hair :
         {character->visualData.hairRenderer, character->visualData.hairRenderer2})
        if (hair)
            hair->SetColor(colour->GetColor());
}

void MWCFashionShowHairConditionerMachine::CharSocket_OnRemovedObject(Ref<MWDraggableObject> object) {
    Engine::CancelInvoke(*this);
    // A lowered hood rises by itself when the seat empties, since a tap on it would be refused
    // with nobody there.
    if (!isUp)
        StartMove();
    if (charDrag) {
        // Opened here directly, so that she does not walk off with her sockets shut, however far
        // the top has come.
        ToggleSockets(*charDrag, true);
        ListenToHands(*charDrag, false);
        charDrag = nullptr;
    } else {
        // With no doll on record the watch is ended on the object that left; ListenToHands returns
        // early if it is no character.
        ListenToHands(*object, false);
    }
}

void MWCFashionShowHairConditionerColors::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnDraggableEnterOverMe.Add<&MWCFashionShowHairConditionerColors::Socket_OnDraggableEnterOverMe>(this);
        socket->OnDraggableHoldOverMe.Add<&MWCFashionShowHairConditionerColors::Socket_OnDraggableHoldOverMe>(this);
    }
    pouring = FashionShow::CustomSound(*this, pouringSound, true);
}

void MWCFashionShowHairConditionerColors::Socket_OnDraggableEnterOverMe(Ref<MWDraggableObject> bottle, Vec2) {
    // While one bottle pours, another entering is ignored.
    if (drag)
        return;
    // The liquid changes right below, but the bubbles and tinted parts wait in this routine for a
    // second.
    Engine::StartRoutine(*this, CallColorchange(bottle));
    Color colour;
    // A bottle whose name holds none of the colour words still tips and sounds, but leaves the
    // liquid as it was.
    if (PouredColour(bottle->Owner().Name(), colour))
        SetLiquidColor(colour);
    FashionShow::Play(pouring);
    // Locked so that the bottle stays tipped on the intake while the finger moves;
    // Socket_OnDraggableHoldOverMe then measures how far the two have parted.
    bottle->lockPosition = true;
    const Vec2 at = WorldPosition();
    bottle->GetTransform().SetPosition({at.x, at.y, 0});
    bottle->GetTransform().SetLocalEulerAngles({0, 0, -80});
    TurnSpout(*bottle, 60);
    if (liquidAnimation)
        if (const Ref<Engine::Animator> animator = liquidAnimation->Get<Engine::Animator>())
            animator->Play("Play");
    drag = bottle;
    // Letting go ends the pour as well. The subscription sits on this one bottle, so EndPour
    // removes it before forgetting the bottle.
    drag->OnPointerUp.Add<&MWCFashionShowHairConditionerColors::Drag_OnPointerUp>(this);
}

void MWCFashionShowHairConditionerColors::Socket_OnDraggableHoldOverMe(Ref<MWDraggableObject> bottle, Vec2 position) {
    const Vec2 at = bottle->WorldPosition();
    // Offsets of 1.1 on both axes keep the pour going, while 0.2 across and 1.3 up ends it.
    if (std::abs(at.x - position.x) <= LetGoDistance && std::abs(at.y - position.y) <= LetGoDistance)
        return;
    EndPour(*bottle);
}

void MWCFashionShowHairConditionerColors::Drag_OnPointerUp() {
    if (drag)
        EndPour(*drag);
}

// The bottle stands up again and follows the finger; a colour not yet given to the hood's parts is dropped.
void MWCFashionShowHairConditionerColors::EndPour(MWDraggableObject& bottle) {
    // Drops the waiting CallColorchange: a bottle taken away after 0.6 s leaves the liquid in the
    // new colour and the bubbles and parts in the old one.
    StopAllRoutines();
    FashionShow::Stop(pouring);
    bottle.GetTransform().SetLocalEulerAngles({0, 0, 0});
    bottle.lockPosition = false;
    if (liquidAnimation)
        if (const Ref<Engine::Animator> animator = liquidAnimation->Get<Engine::Animator>())
            animator->Play("Default");
    TurnSpout(bottle, 0);
    if (drag) {
        drag->OnPointerUp.Remove<&MWCFashionShowHairConditionerColors::Drag_OnPointerUp>(this);
        // An empty drag is what lets the next bottle start pouring.
        drag = nullptr;
    }
}

Routine MWCFashionShowHairConditionerColors::CallColorchange(Ref<MWDraggableObject> bottle) {
    co_await Seconds(ColourDelay);
    Color colour;
    // The bottle is tested after the wait, since it may be gone by then; the parameter is taken by
    // value, so the routine has its own Ref across the suspension.
    if (bottle && PouredColour(bottle->Owner().Name(), colour))
        SetColor(colour);
}

// Colours the liquid's sprite and asks the hood for a tint, so a pour over a lowered hood changes
// the seated doll's hair 2.5 s later.
void MWCFashionShowHairConditionerColors::SetLiquidColor(Color color) {
    if (!liquidAnimation)
        return;
    if (const Ref<Engine::SpriteRenderer> sprite = liquidAnimation->GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetColor(color);
    if (machine)
        machine->InvSetHairColor();
}

// Gives the colour to the bubbles, both the effect and its particle system, and to each assigned
// part that has a sprite.
void MWCFashionShowHairConditionerColors::SetColor(Color color) {
    if (machine && machine->top)
        if (const Ref<Extensions::MWEInstantiateParticleSystem> bubbles =
                machine->top->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true)) {
            bubbles->color = color;
            if (const Ref<Engine::ParticleSystem> system = bubbles->ParticleSystem())
                system->startColor = color;
        }
    for (const Ref<Engine::SceneObject>& part : coloringSprites)
        if (part)
            if (const Ref<Engine::SpriteRenderer> sprite = part->Get<Engine::SpriteRenderer>())
                sprite->SetColor(color);
}

MW_REGISTER(MWCFashionShowHairConditionerMachine, MWBehaviour) {
    MW_FIELDS(MWCFashionShowHairConditionerMachine, top, liquid, charSocket, disableSockets, upBxcd, adultBxcd,
              babyBxcd, goeson, goesoff, onloop, colliderDown, colliderUp, liquidAnim, buttonOff, buttonOn);
    // Registered under the very text that InvSetHairColor passes to Invoke; renaming one means
    // renaming both.
    type.Operation<&MWCFashionShowHairConditionerMachine::SetHairColor>("SetHairColor");
    type.Operation<&MWCFashionShowHairConditionerMachine::InvSetHairColor>("InvSetHairColor");
}

MW_COMPONENT(MWCFashionShowHairConditionerColors, MWBehaviour, liquidAnimation, coloringSprites, machine, pouringSound);

} // namespace Mirrowen::Locations
