/*
 * The flag isOn drives the machine's look: DoAfterLoad passes it on to the hover collider, lamps,
 * switch, candy and hum, and runs right after a tap or on a delay after a start or load.
 * Separately, a stick entering the hover area is remembered in overit and candyStick, and a
 * delayed call turns it into candy if it is there and bare at that moment.
 */
#include "locations/stores/candy_store/cotton_candy_machine.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCStoresCottonCandyMachine::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStoresCottonCandyMachine::Tapped>(this);
    if (hoverArea) {
        hoverArea->OnDraggableEnterRegion.Add<&MWCStoresCottonCandyMachine::Entered>(this);
        hoverArea->OnDraggableLeaveRegion.Add<&MWCStoresCottonCandyMachine::Left>(this);
    }
    loopContr.Attach(this, loop, {.loop = true, .spatialBlend = 1});
    // A start uses the same delayed refresh as a load, so a machine that begins with isOn set gets
    // its look too.
    WhenLoaded();
}

void MWCStoresCottonCandyMachine::WhenLoaded() {
    // The refresh reads isOn when it runs, not when it is booked, so a tap during the wait is kept
    // and merely applied again.
    After(*this, AfterLoad, &MWCStoresCottonCandyMachine::DoAfterLoad);
}

void MWCStoresCottonCandyMachine::Tapped() {
    isOn = !isOn;
    DoAfterLoad();
}

void MWCStoresCottonCandyMachine::DoAfterLoad() {
    // Entered does not look at isOn; disabling this collider is what keeps a machine that is off
    // from sensing sticks.
    if (hoverArea)
        if (Ref<Engine::BoxCollider2D> box = hoverArea->Get<Engine::BoxCollider2D>())
            box->SetEnabled(isOn);
    if (Engine::SceneObject* o = indicatorOn.Get())
        o->SetActive(isOn);
    if (Engine::SceneObject* o = indicatorOff.Get())
        o->SetActive(!isOn);
    if (Engine::SceneObject* s = switcher.Get())
        if (Ref<Engine::SpriteRenderer> r = s->Get<Engine::SpriteRenderer>())
            r->SetFlipY(isOn);
    Engine::SceneObject* candy = candyAnim.Get();
    Ref<Extensions::MWEObjectAnimation> spin = candy ? candy->Get<Extensions::MWEObjectAnimation>() : nullptr;
    if (isOn) {
        // The candy is made active before its animation is started, and in the other branch the
        // animation is stopped before the candy is hidden.
        if (candy)
            candy->SetActive(true);
        // This method can run again with isOn unchanged, as after a load, and the test keeps a
        // spinning candy from starting over.
        if (spin && !spin->isPlaying)
            spin->PlayTheAnimation();
        loopContr.Play();
    } else {
        if (spin)
            spin->StopAnimation(true);
        if (candy)
            candy->SetActive(false);
        loopContr.Stop();
    }
}

bool MWCStoresCottonCandyMachine::IsStick(const MWDraggableObject& draggable) {
    std::string name = draggable.Owner().Name();
    // Lower-casing makes the match ignore case, and searching for a part allows additions:
    // 88_Food_Cotton_2 still counts as a stick. The unsigned char parameter matters because
    // tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(StickName) != std::string::npos;
}

void MWCStoresCottonCandyMachine::Entered(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!IsStick(*draggable))
        return;
    overit = true;
    // The food part may be missing, in which case candyStick is null and MakeCottonCandy does
    // nothing.
    candyStick = draggable->GetInChildren<Extensions::MWEFoodItem>();
    After(*this, SpinTime, &MWCStoresCottonCandyMachine::MakeCottonCandy);
}

void MWCStoresCottonCandyMachine::Left(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Another draggable passing out of the area must not clear the stick that is waiting, hence
    // the same name test as on entry.
    if (!IsStick(*draggable))
        return;
    candyStick = nullptr;
    overit = false;
}

void MWCStoresCottonCandyMachine::MakeCottonCandy() {
    // The conditions are tested when the call fires, since leaving the area clears the two fields
    // but does not cancel the call. A state other than 0 means the stick already carries candy.
    if (!overit || !candyStick || candyStick->currentState != 0)
        return;
    // The last picture is the finished one: with four sprites the state jumps from 0 to 3.
    candyStick->currentState = static_cast<int>(candyStick->foodSprites.size()) - 1;
    candyStick->UpdateSprite();
    if (Ref<MWDraggableObject> stick = candyStick->DraggableObject()) {
        Ref<Core::MWPhysics> physics = stick->Physics();
        Ref<MWSprites> sprites = stick->Sprites();
        if (physics)
            physics->UpdateDragCollider(true, true);
        // The support collider is fitted while the sprites stand at angle 0, and only then are
        // they laid at -90 degrees. The drag collider is fitted earlier, at the angle the sprites
        // had on arrival.
        if (sprites)
            sprites->GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (physics)
            physics->UpdateSupportCollider();
        if (sprites)
            sprites->GetTransform().SetLocalEulerAngles({0, 0, -90});
    }
    OnCottonCandyMade.Raise();
}

MW_REGISTER(MWCStoresCottonCandyMachine, MWBehaviour) {
    MW_FIELDS(MWCStoresCottonCandyMachine, hoverArea, indicatorOn, indicatorOff, switcher, candyAnim, loop, isOn)
    type.Event<&MWCStoresCottonCandyMachine::OnCottonCandyMade>("OnCottonCandyMade");
    type.Operation<&MWCStoresCottonCandyMachine::DoAfterLoad>("DoAfterLoad");
    type.Operation<&MWCStoresCottonCandyMachine::MakeCottonCandy>("MakeCottonCandy");
}

} // namespace Mirrowen::Locations
