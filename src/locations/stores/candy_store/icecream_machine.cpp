/*
 * The buttons flip three flags that mix into currentColor, and the lever starts two routines side
 * by side, one changing the stream's pictures and one adding scoops to the cone. From the lever
 * tap until Finish, isOn locks the buttons and the lever alike. The fields pouring and
 * scoopsPoured record how far the cone has come, which lets WhenSaving stop both routines and
 * carry out the remaining steps at once. A small second behaviour prepares each spawned cone in
 * the state the lever asks for.
 */
#include "locations/stores/candy_store/icecream_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

using CreamColor = MWCStoresIcecreamMachine::CreamColor;

namespace {
// Either object may be unset, and its half is then skipped.
void Show(Engine::SceneObject* shown, Engine::SceneObject* hidden) {
    if (shown)
        shown->SetActive(true);
    if (hidden)
        hidden->SetActive(false);
}
} // namespace

// The tests go from three toggles down to one because the first match wins: with blue and yellow
// on, asking for blue alone first would give BLUE instead of GREEN.
CreamColor MWCStoresIcecreamMachine::Mix(bool b, bool y, bool r) {
    if (b && y && r)
        return CreamColor::RAINBOW;
    if (b && y)
        return CreamColor::GREEN;
    if (b && r)
        return CreamColor::PURPLE;
    if (y && r)
        return CreamColor::ORANGE;
    if (b)
        return CreamColor::BLUE;
    if (y)
        return CreamColor::YELLOW;
    if (r)
        return CreamColor::RED;
    return CreamColor::NONE;
}

Color MWCStoresIcecreamMachine::Tint(CreamColor colour) {
    // Scales channels of 0 to 255 down to 0 to 1: 51, 255, 75 becomes 0.2, 1 and about 0.29, with
    // full alpha.
    auto rgb = [](int r, int g, int b) { return Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
    switch (colour) {
    case CreamColor::BLUE:
        return rgb(25, 171, 255);
    case CreamColor::RED:
        return rgb(255, 0, 0);
    case CreamColor::YELLOW:
        return rgb(255, 241, 25);
    case CreamColor::GREEN:
        return rgb(51, 255, 75);
    case CreamColor::PURPLE:
        return rgb(209, 27, 75);
    case CreamColor::ORANGE:
        return rgb(255, 152, 0);
    case CreamColor::RAINBOW:
        return rgb(255, 255, 255);
    // NONE leaves the switch and ends as black. That tint is never poured, since LeverTapped
    // refuses NONE.
    case CreamColor::NONE:
        break;
    }
    return rgb(0, 0, 0);
}

void MWCStoresIcecreamMachine::WhenStarted() {
    // The lever is the clickable found on this object itself, while the three buttons come from
    // fields.
    clickableLever = Get<MWClickableObject>();
    if (blueClick)
        blueClick->OnPointerDown.Add<&MWCStoresIcecreamMachine::BlueTapped>(this);
    if (yellowClick)
        yellowClick->OnPointerDown.Add<&MWCStoresIcecreamMachine::YellowTapped>(this);
    if (redClick)
        redClick->OnPointerDown.Add<&MWCStoresIcecreamMachine::RedTapped>(this);
    if (clickableLever)
        clickableLever->OnPointerDown.Add<&MWCStoresIcecreamMachine::LeverTapped>(this);
    audContr.Attach(this, onSound, {.loop = false, .spatialBlend = 1});
}

void MWCStoresIcecreamMachine::Toggle(bool& on, Engine::SceneObject* lit, Engine::SceneObject* unlit) {
    // The stream is tinted from currentColor, so a toggle during a pour would recolour cream that
    // is already flowing.
    if (isOn)
        return;
    on = !on;
    if (on)
        Show(lit, unlit);
    else
        Show(unlit, lit);
    // The parameter refers to blue, yellow or red itself, so the flip above has already changed
    // what Mix reads. With blue on and red just tapped, Mix(true, false, true) gives PURPLE.
    currentColor = Mix(blue, yellow, red);
    if (liquidAnim)
        if (Ref<Engine::SpriteRenderer> stream = liquidAnim->Get<Engine::SpriteRenderer>())
            stream->SetColor(Tint(currentColor));
}

Ref<Extensions::MWEFoodItem> MWCStoresIcecreamMachine::Cone() const {
    return coneSocket ? coneSocket->GetInChildren<Extensions::MWEFoodItem>() : nullptr;
}

void MWCStoresIcecreamMachine::LeverTapped() {
    if (!coneSocket || coneSocket->Count() < 1 || currentColor == CreamColor::NONE || isOn)
        return;
    Ref<Extensions::MWEFoodItem> cone = Cone();
    // Three scoops take a cone from state 2 to 5, which is FullCone. Any other starting state is
    // refused, so a full cone is not filled again.
    if (!cone || cone->currentState != EmptyCone)
        return;
    isOn = true;
    // The record of the pour is set before the routines start, so a save finds this cone and its
    // count, not those of the last pour.
    pouring = cone;
    scoopsPoured = 0;
    // The hold lasts until Finish releases it. If a link in this chain is missing, the pour goes
    // on without a hold.
    if (Ref<MWDraggableObject> draggable = coneSocket->GetInChildren<MWDraggableObject>())
        if (Ref<Core::MWPhysics> physics = draggable->Physics())
            if (Ref<Engine::Collider2D> collider = physics->DraggableCollider())
                coneHeld = Hold(*collider);
    Show(machineOn.Get(), machineOff.Get());
    if (liquidAnim)
        liquidAnim->Play("Flowing");
    audContr.Play();
    frames.Restart(this, CreamFrames());
    scoops.Restart(this, Scoops(cone));
}

Routine MWCStoresIcecreamMachine::CreamFrames() {
    Ref<Engine::SpriteRenderer> stream = liquidAnim ? liquidAnim->Get<Engine::SpriteRenderer>() : nullptr;
    // The frames below index pictures 0 to 2, so fewer than three end the routine; the scoops run
    // on regardless.
    if (!stream || liquidSprites.size() < 3)
        co_return;
    // Shows pictures 0, 1, 2, 0, 1, 2 at 0, 0.4, 0.8, 1.2, 1.6 and 2 s, so the last change comes
    // before the third scoop at 2.4 s.
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            co_await Seconds(FrameTime);
        stream->SetSprite(liquidSprites[static_cast<std::size_t>(i % 3)]);
    }
}

void MWCStoresIcecreamMachine::AddScoop(Extensions::MWEFoodItem& cone, int scoop) {
    // The state rises first because it also picks the object for the new scoop: scoop 0 on an
    // empty cone makes it 3 and dresses foodGameObjects[3], and scoop 2 dresses
    // foodGameObjects[5].
    ++cone.currentState;
    const auto at = static_cast<std::size_t>(cone.currentState);
    if (at < cone.foodGameObjects.size() && cone.foodGameObjects[at])
        if (Ref<Engine::SpriteRenderer> r = cone.foodGameObjects[at]->Get<Engine::SpriteRenderer>())
            if (static_cast<std::size_t>(typeNum) < icecreamTypes.size()) {
                const auto& sprites = icecreamTypes[static_cast<std::size_t>(typeNum)].sprites;
                if (static_cast<std::size_t>(scoop) < sprites.size())
                    r->SetSprite(sprites[static_cast<std::size_t>(scoop)]);
            }
    cone.UpdateSprite();
    // Kept as a number of scoops done, not an index: after scoop 1 it is 2, so WhenSaving has only
    // scoop 2 left to add.
    scoopsPoured = scoop + 1;
}

Routine MWCStoresIcecreamMachine::Scoops(Ref<Extensions::MWEFoodItem> cone) {
    // The first type with the matching colour is taken, and later duplicates are ignored.
    for (std::size_t i = 0; i < icecreamTypes.size(); ++i)
        if (icecreamTypes[i].icecreamColor == currentColor) {
            typeNum = static_cast<int>(i);
            break;
        }
    for (int i = 0; i < 3; ++i) {
        co_await Seconds(ScoopTime);
        // The cone may be gone after a wait. Leaving only the loop still lets the closing steps
        // run, or isOn would stay set and lock the machine.
        if (!cone)
            break;
        AddScoop(*cone, i);
    }
    CollapseStream();
    // The machine stays locked while it settles, so a full pour takes 2.4 + 0.3 = 2.7 s.
    co_await Seconds(SettleTime);
    Finish();
}

void MWCStoresIcecreamMachine::CollapseStream() {
    if (!liquidAnim)
        return;
    liquidAnim->Play("Default");
    Engine::Transform& t = liquidAnim->GetTransform();
    t.SetLocalPosition({0, -0.247f, 0});
    // A vertical scale of 0 flattens the stream so that nothing of it shows.
    t.SetLocalScale({1, 0, 1});
}

// Ends both a full pour and one cut short by a save. The event comes last, so listeners find the
// machine idle and the cone released.
void MWCStoresIcecreamMachine::Finish() {
    Show(machineOff.Get(), machineOn.Get());
    isOn = false;
    coneHeld.Release();
    pouring = nullptr;
    OnIceCreamMade.Raise();
}

void MWCStoresIcecreamMachine::WhenSaving() {
    // A pour cut short by a save ends at once as it would have ended: the cone gets its remaining scoops and can be
    // lifted again, so the stored room holds a finished cone and an idle machine.
    if (!isOn)
        return;
    // Both routines stop before any scoop is added by hand, or a waking Scoops could add one too
    // many.
    frames.Stop();
    scoops.Stop();
    // With one scoop poured this adds scoops 1 and 2; during the settling time scoopsPoured is
    // already 3 and nothing is added.
    if (pouring)
        for (int i = scoopsPoured; i < 3; ++i)
            AddScoop(*pouring, i);
    CollapseStream();
    Finish();
}

void MWCStoresConeSpawnerHelper::WhenStarted() {
    spawner = Get<Core::MWClickSpawner>();
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCStoresConeSpawnerHelper::Spawned>(this);
}

void MWCStoresConeSpawnerHelper::Spawned(Ref<MWDraggableObject> draggable) {
    if (Ref<Extensions::MWEFoodItem> food = draggable->GetInChildren<Extensions::MWEFoodItem>()) {
        // The state is set before UpdateSprite so that the refresh works from the empty cone.
        food->currentState = MWCStoresIcecreamMachine::EmptyCone;
        food->UpdateSprite();
    }
}

MW_ENUM(MWCStoresIcecreamMachine::CreamColor, BLUE, RED, ORANGE, PURPLE, GREEN, YELLOW, RAINBOW, NONE);
MW_STRUCT(MWCStoresIcecreamMachine::IceCreamType, icecreamColor, sprites);
MW_REGISTER(MWCStoresIcecreamMachine, MWBehaviour) {
    // The pour flag isOn is not among the fields; WhenSaving has already ended any pour and
    // cleared it.
    MW_FIELDS(MWCStoresIcecreamMachine, icecreamTypes, coneSocket, liquidAnim, machineOn, machineOff, blueOn, blueOff,
              yellowOn, yellowOff, redOn, redOff, liquidSprites, blueClick, yellowClick, redClick, currentColor, blue,
              yellow, red, onSound)
    type.Event<&MWCStoresIcecreamMachine::OnIceCreamMade>("OnIceCreamMade");
}
MW_COMPONENT(MWCStoresConeSpawnerHelper, MWBehaviour);

} // namespace Mirrowen::Locations
