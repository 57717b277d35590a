/*
 * Runs a campfire that takes its flame from whatever is put on the fire place and cooks what lies
 * on the ham place. A received object hands its fire over, the fire is lit if needed, any ham
 * already there begins to roast, and a timer is set that ends the burning. Roasting is a routine
 * stopped by name when the ham is removed. Objects sent home have their box colliders switched off
 * meanwhile, and a separate routine watches for their return.
 */
#include "extensions/fire_and_water/campfire.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/fire_and_water/fire_plank.hpp"
#include "extensions/fire_and_water/log_piece.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWECookHam::WhenStarted() {
    if (firePlace)
        firePlace->OnReceivedObject.Add<&MWECookHam::FirePlaceReiceve>(this);
    if (hamPlace) {
        hamPlace->OnReceivedObject.Add<&MWECookHam::HamPlaceReiceve>(this);
        hamPlace->OnRemovedObject.Add<&MWECookHam::HamPlaceRemoved>(this);
    }
    // A fire found here burns: a campfire that was lit when the room was left. It burns down in its own time, as a
    // fire taken over now would.
    if (const Ref<MWEFire> here = GetInChildren<MWEFire>()) {
        fire = here;
        fire->EnsureStarted(); // its flames are collected before they are lit
        fire->FireUp();
        ShowFlames();
        killing = After(*this, burnTime, &MWECookHam::KillFire);
    }
}

// A fire with health left still does not count once it hangs somewhere outside this campfire.
bool MWECookHam::Burning() const {
    return fire && fire->fireHealth > 0 && fire->GetTransform().IsChildOf(&GetTransform());
}

void MWECookHam::ShowFlames() {
    if (const Ref<Engine::ParticleSystem> ps = GetInChildren<Engine::ParticleSystem>())
        if (const Ref<Engine::ParticleSystemRenderer> r = ps->Get<Engine::ParticleSystemRenderer>()) {
            r->SetSortingLayerName("S_INTERACTIVE");
            if (firePlace)
                r->SetSortingOrder(firePlace->SortingOrder());
        }
}

void MWECookHam::FirePlaceReiceve(Ref<MWDraggableObject> received) {
    // Goes on only when the fire place holds something that can bring fire; other objects are left
    // as they are.
    if (!firePlace || !received || !firePlace->GetInChildren<MWEMuseumMakeFire>())
        return;
    const Ref<MWEMuseumMakeFire> bringer = received->Get<MWEMuseumMakeFire>();
    if (bringer)
        bringer->hasBeenDestroyed = true;
    // The fire is moved under the fire place before the object that brought it is sent home, as it
    // would otherwise leave with that object. One that still has health is not lit again.
    if (const Ref<MWEFire> brought = GetInChildren<MWEFire>()) {
        fire = brought;
        fire->GetTransform().SetParent(&firePlace->GetTransform());
        if (fire->fireHealth <= 0)
            fire->FireUp();
    }
    // Chopped wood stays on the fire place; anything else goes home.
    if (!received->Get<MWEChoppingWood>()) {
        // The plank goes home and, having given its fire away, lies there empty and ready to be filled again.
        received->DestroyMe();
        if (bringer)
            bringer->Empty();
        SwitchOffWhileAway(received);
    }
    if (fire)
        fire->SetLocalPosition({0, 0});
    ShowFlames();
    if (hamPlace && hamPlace->Count() > 0)
        Roast(hamPlace->GetInChildren<MWDraggableObject>());
    // The earlier deadline is dropped, so new fuel gives a full burnTime from now. Left in place,
    // the old timer would put the fire out early.
    killing.Cancel();
    killing = After(*this, burnTime, &MWECookHam::KillFire);
}

void MWECookHam::HamPlaceReiceve(Ref<MWDraggableObject> ham) {
    if (Burning())
        Roast(ham);
}

// The name must match the one Roast starts its routine with. Ham taken off too soon has to wait
// the whole roastTime when it is put back.
void MWECookHam::HamPlaceRemoved() {
    Engine::StopRoutine(*this, "Roast");
}

void MWECookHam::SwitchOffWhileAway(const Ref<MWDraggableObject>& thing) {
    // All but the one it stands on: without that it would fall through its place while it waits there.
    const Ref<Core::MWPhysics> physics = thing->Physics();
    const Ref<Engine::Collider2D> foot = physics ? physics->SupportCollider() : nullptr;
    Away a{thing, {}};
    // Only boxes that are enabled now are switched off and noted, so one that was off before is
    // not switched on at the return.
    for (const Ref<Engine::BoxCollider2D>& box : thing->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        if (box->Enabled() && box.Get() != foot.Get()) {
            box->SetEnabled(false);
            a.boxes.push_back(box);
        }
    away.push_back(std::move(a));
    // The watching routine is started only for the first entry; while it runs, it looks after
    // later ones too, and it ends when the list is empty.
    if (away.size() == 1)
        Engine::StartRoutine(*this, YBackInView(), "BackInView");
}

// With all set, nothing is waited for. An object that no longer exists is dropped from the list at
// once, and each box is checked before use because it may be gone too.
void MWECookHam::SwitchOnWhatIsBack(bool all) {
    std::erase_if(away, [all](const Away& a) {
        // The pool gives a thing its touch back once it has grown back into view.
        if (!all && a.thing && !a.thing->Touchable())
            return false;
        for (const Ref<Engine::BoxCollider2D>& box : a.boxes)
            if (box)
                box->SetEnabled(true);
        return true;
    });
}

Routine MWECookHam::YBackInView() {
    while (!away.empty()) {
        // Waits a frame before the first look, so an object is not checked in the same frame it
        // was sent away.
        co_await NextFrame();
        SwitchOnWhatIsBack(false);
    }
}

void MWECookHam::Roast(Ref<MWDraggableObject> ham) {
    if (ham)
        Engine::StartRoutine(*this, YRoast(ham), "Roast");
}

Routine MWECookHam::YRoast(Ref<MWDraggableObject> ham) {
    co_await Seconds(roastTime);
    // The ham may have disappeared during the wait, so it is checked again; food that is already
    // cooked is left alone.
    if (!ham)
        co_return;
    if (const Ref<MWEFoodItem> food = ham->Get<MWEFoodItem>(); food && !food->isCooked)
        food->CookFood(false);
}

// The doused fire goes back to the plank, under its sprites if it has any, ready for the next
// time. Clearing the reference last makes Burning false and a second call harmless.
void MWECookHam::KillFire() {
    if (!fire)
        return;
    fire->Douse();
    if (plank) {
        const Ref<MWEMuseumMakeFire> bringer = plank->Get<MWEMuseumMakeFire>();
        const Ref<MWSprites> sprites = plank->GetInChildren<MWSprites>(true);
        fire->GetTransform().SetParent(sprites ? &sprites->GetTransform() : &plank->GetTransform());
        fire->SetLocalPosition({0, 0});
        if (bringer)
            bringer->isOn = false;
    }
    fire = nullptr;
}

MW_COMPONENT(MWECookHam, MWBehaviour, firePlace, hamPlace, plank, fire);

} // namespace Mirrowen::Extensions
