/*
 * Two grills that cook food after a wait while they are lit. Lighting either one turns up its
 * loop, starts the smoke and the glow, and stops all earlier routines. The round grill follows one
 * food at a time in foodItem and `cooking`; the little grill keeps a list of waits, so several
 * foods can cook side by side. Both wait for food that is still growing to reach full size before
 * the cooking time starts.
 */
#include "locations/beach/beach/barbecue_grills.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEFoodItem;

namespace {

constexpr float GLOW_SPEED = 4, PUT_OUT_SPEED = 2;

// The burning loop runs for the grill's whole life; lighting only turns it up.
Ref<MWAudioController> StartLoop(const MWBehaviour& grill, const Ref<Engine::AudioClip>& clip) {
    Ref<MWAudioController> ac = BorrowSound(grill, clip, {.keep = true, .at = &grill});
    if (!ac)
        return ac;
    ac->SetLockZToCamera(true);
    ac->SetLoop(true);
    // The volume goes to 0 before Play, so an unlit grill is silent from its first moment.
    ac->SetVolume(0);
    ac->Play();
    return ac;
}

// Full size means a scale of 1 in x and y within a tiny tolerance, since a scale reached in steps
// may miss 1 slightly. Missing sprites count as not full size.
bool FullSize(const Ref<MWSprites>& sprites) {
    if (!sprites)
        return false;
    const Vec3 s = sprites->GetTransform().LocalScale();
    return std::abs(s.x - 1) < 0.00001f && std::abs(s.y - 1) < 0.00001f;
}

Ref<MWSprites> SpritesOf(const Engine::Component& food) {
    // Food that is not draggable has its sprites looked up among its children, hidden ones
    // included.
    const Ref<MWDraggableObject> d = food.Get<MWDraggableObject>();
    return d ? d->Sprites() : food.GetInChildren<MWSprites>(true);
}

void Light(const Ref<Extensions::MWEInstantiateParticleSystem>& smoke, bool state) {
    if (!smoke)
        return;
    if (state)
        smoke->Play();
    else
        smoke->Stop();
}

} // namespace

// --- The round grill.

void MWCBarbecueGrill::WhenStarted() {
    Engine::SceneObject* body = barbecueGrillGo;
    if (hasCoals && body && body->GetTransform().ChildCount() > 0)
        coals = body->GetTransform().Child(0)->Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
    grillSocket->OnReceivedObject.Add<&MWCBarbecueGrill::HandleOnReceivedObject>(this);
    grillSocket->OnRemovedObject.Add<&MWCBarbecueGrill::HandleOnRemovedObject>(this);
    if (body) {
        smoke = body->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
        clickable = body->Get<MWClickableObject>();
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBarbecueGrill::HandleOnPointerDown>(this);
    if (loopSound)
        ac = StartLoop(*this, loopSound);
    // A grill saved lit is lit again.
    FireUpGrill(isOn);
}

float MWCBarbecueGrill::LoopVolume() const {
    return ac ? ac->Volume() : 0;
}

void MWCBarbecueGrill::PlayLoopSound(bool state) {
    if (ac)
        ac->SetVolume(state ? 1 : 0);
}

void MWCBarbecueGrill::FireUpGrill(bool state) {
    PlayLoopSound(state);
    Light(smoke, state);
    // This must come before the new routines are started, or it would stop those as well. Putting
    // the grill out therefore also ends the cooking, and lighting it again starts the wait from
    // the beginning.
    StopAllRoutines();
    if (state) {
        if (hasCoals)
            Engine::StartRoutine(*this, Coals::Glow(*this, coals, GLOW_SPEED));
        if (foodItem)
            if (Ref<MWDraggableObject> item = foodItem->Get<MWDraggableObject>())
                cooking.Restart(this, Check(item));
    } else if (hasCoals) {
        Coals::PutOut(*this, coals, PUT_OUT_SPEED);
    }
}

void MWCBarbecueGrill::HandleOnPointerDown() {
    isOn = !isOn;
    FireUpGrill(isOn);
}

void MWCBarbecueGrill::HandleOnReceivedObject(Ref<MWDraggableObject> item) {
    foodItem = item->Get<MWEFoodItem>();
    if (!foodItem) {
        // One thing that is not food empties the whole socket.
        grillSocket->DiscardAll();
        return;
    }
    // Food put on an unlit grill is remembered in foodItem, and FireUpGrill starts its wait once
    // the grill is lit.
    if (isOn && !foodItem->isCooked)
        cooking.Restart(this, Check(item));
}

void MWCBarbecueGrill::HandleOnRemovedObject() {
    cooking.Stop();
    foodItem = {};
}

// One routine from the check to the cooking, so that taking the food off stops all of it.
Routine MWCBarbecueGrill::Check(Ref<MWDraggableObject> item) {
    co_await Engine::EndOfFrame();
    Ref<MWSprites> sprites = item ? item->Sprites() : nullptr;
    if (!sprites || !sprites->Owner().ActiveInHierarchy() || !sprites->Enabled()) {
        // Food still growing in after it was made is cooked once it has its full size; food that went ends the wait.
        co_await Seconds(1);
        while (foodItem && !FullSize(SpritesOf(*foodItem)))
            co_await NextFrame();
        if (!foodItem)
            co_return;
    }
    // cookingSpeed is a number of seconds, so a larger value cooks more slowly. At 5, food of full
    // size is done after about 5 seconds, and food still growing after at least 6.
    co_await Seconds(cookingSpeed);
    if (foodItem)
        foodItem->CookFood(false);
}

MW_COMPONENT(MWCBarbecueGrill, MWBehaviour, isOn, cookingSpeed, loopSound, barbecueGrillGo, hasCoals);

// --- The little grill.

void MWCBbq::WhenStarted() {
    startUp.Restart(this, StartUp());
}

// The socket is reached through a reference that may not resolve at once, so this looks again each
// frame. Until then `socket` is null and HandleClick ignores taps.
Routine MWCBbq::StartUp() {
    smoke = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCBbq::HandleClick>(this);
    while (!rSocket.GetTarget<MWSocket>())
        co_await NextFrame();
    socket = rSocket.GetTarget<MWSocket>();
    socket->OnReceivedObject.Add<&MWCBbq::CookFood>(this);
    socket->OnRemovedObject.Add<&MWCBbq::HandleOnRemovedObject>(this);
    if (loopSound)
        ac = StartLoop(*this, loopSound);
    TurnOnTheHeat(isOn);
}

// Ended waits stay in the list until a later CookFood or removal sweeps them out, so the list
// being non-empty does not mean that something cooks.
bool MWCBbq::Cooking() const {
    for (const Pending& p : pending)
        if (p.delay.IsRunning())
            return true;
    return false;
}

float MWCBbq::LoopVolume() const {
    return ac ? ac->Volume() : 0;
}

void MWCBbq::PlayLoopSound(bool state) {
    if (ac)
        ac->SetVolume(state ? 1 : 0);
}

void MWCBbq::TurnOnTheHeat(bool state) {
    PlayLoopSound(state);
    Light(smoke, state);
    StopAllRoutines();
    // The waits were just stopped, so their entries go too; food has to pass through CookFood
    // again to get a new one.
    pending.clear();
    if (state)
        Engine::StartRoutine(*this, Coals::Glow(*this, coals, GLOW_SPEED));
    else
        Coals::PutOut(*this, coals, PUT_OUT_SPEED);
}

void MWCBbq::HandleClick() {
    if (!socket)
        return;
    isOn = !isOn;
    TurnOnTheHeat(isOn);
    // Lighting dropped all waits, so the first food lying there is started anew. isOn must already
    // be true here, because CookFood does nothing on a cold grill.
    if (isOn && socket->Count() > 0)
        if (Ref<MWDraggableObject> first = socket->FirstChild())
            CookFood(first);
}

void MWCBbq::CookFood(Ref<MWDraggableObject> item) {
    Ref<MWEFoodItem> food = item->Get<MWEFoodItem>();
    if (!food) {
        socket->DiscardAll();
        return;
    }
    if (!isOn || food->isCooked)
        return;
    pending.remove_if([](const Pending& p) { return !p.delay.IsRunning(); });
    Pending& p = pending.emplace_back();
    p.food = food;
    // The size is judged now, when the food arrives, and the result decides whether the routine
    // waits for growth first.
    p.delay.Restart(this, CookingDelay(food, !FullSize(item->Sprites())));
}

Routine MWCBbq::CookingDelay(Ref<MWEFoodItem> food, bool growing) {
    // Growing food gets one second and is then checked each frame; it may vanish meanwhile, hence
    // the tests of `food` before each use.
    if (growing) {
        co_await Seconds(1);
        while (food && !FullSize(SpritesOf(*food)))
            co_await NextFrame();
    }
    if (!food)
        co_return;
    co_await Seconds(cookingSpeed);
    if (food)
        food->CookFood(false);
}

void MWCBbq::HandleOnRemovedObject(Ref<MWDraggableObject> item) {
    // An unlit grill has no waits to stop, as TurnOnTheHeat cleared them.
    if (!isOn)
        return;
    Ref<MWEFoodItem> food = item->Get<MWEFoodItem>();
    pending.remove_if([&](Pending& p) {
        // Entries whose food no longer exists are removed along with the one taken off; waits for
        // other foods run on.
        if (p.food != food && p.food)
            return false;
        p.delay.Stop();
        return true;
    });
}

MW_COMPONENT(MWCBbq, MWBehaviour, cookingSpeed, isOn, rSocket, coals, loopSound);

} // namespace Mirrowen::Locations
