/*
 * Runs one cooking cycle at a time from the taps on the oven's clickable. `hasToOpen` follows the
 * door, `socket` tells what is inside, and `StartCooking` carries the run through two timed halves
 * to the cooked food. A room change or a save puts the look back to idle through `ResetAll2` but
 * does not stop the routine.
 */
#include "locations/street/apartment/kitchen_oven.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "locations/street/apartment/dishwasher.hpp"

namespace Mirrowen::Locations {

void MWCStreetKitchenOven::WhenStarted() {
    working = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    if (working)
        working->SetLoop(true);
    ShowGlow(false);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCStreetKitchenOven::SocketReceive>(this);
        socket->OnDraggableExitOverMe.Add<&MWCStreetKitchenOven::SockeDiscard>(this);
    }
    clickable->OnPointerDown.Add<&MWCStreetKitchenOven::Clicked>(this);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetKitchenOven::ResetAll1>(this);
}

void MWCStreetKitchenOven::ShowGlow(bool on) {
    if (Engine::SceneObject* glow = glowLight)
        glow->SetActive(on);
}

// `isFood` tells only about the item received last, while `draggableEntered` holds each food once,
// even if the same one is received twice.
void MWCStreetKitchenOven::SocketReceive(Ref<MWDraggableObject> item) {
    Ref<Extensions::MWEFoodItem> food = item->Get<Extensions::MWEFoodItem>();
    isFood = static_cast<bool>(food);
    if (food && std::ranges::find(draggableEntered, food) == draggableEntered.end())
        draggableEntered.push_back(food);
}

void MWCStreetKitchenOven::SockeDiscard(Ref<MWDraggableObject> item, Vec2) {
    if (Ref<Extensions::MWEFoodItem> food = item->Get<Extensions::MWEFoodItem>())
        std::erase(draggableEntered, food);
}

// Taps alternate: the first only notes that the door is open, the second shuts it and may start a
// run. An empty oven shuts without cooking, and a run still going is left alone, since `Restart`
// would begin it afresh.
void MWCStreetKitchenOven::Clicked() {
    if (!hasToOpen) {
        hasToOpen = true;
        return;
    }
    hasToOpen = false;
    if (socket && socket->Count() > 0 && !cooking.IsRunning())
        cooking.Restart(this, StartCooking());
}

Routine MWCStreetKitchenOven::StartCooking() {
    if (working)
        working->Play();
    isOn = true;
    if (inst)
        inst->Play();
    ShowGlow(true);
    // The door takes no taps during the run. `ResetAll2` can lift this early, which is why
    // `Clicked` also checks `IsRunning`.
    if (doorColl)
        doorColl->SetEnabled(false);
    // At the default 4 s, picture 2 stays for 2 s and picture 1 for the next 2 s, then the idle
    // picture 0 returns.
    ShowTimer(timerSR, timerSprites, 2);
    co_await Seconds(timeToWash * 0.5f);
    ShowTimer(timerSR, timerSprites, 1);
    co_await Seconds(timeToWash * 0.5f);
    ShowTimer(timerSR, timerSprites, 0);
    // Every food inside is cooked, whatever went in last (and what a load put back in).
    std::erase_if(draggableEntered, [](const Ref<Extensions::MWEFoodItem>& f) { return !f; });
    if (socket)
        for (const Ref<MWDraggableObject>& item : socket->DraggablesList())
            if (Ref<Extensions::MWEFoodItem> food = item ? item->Get<Extensions::MWEFoodItem>() : nullptr)
                food->CookFood(true);
    ShowGlow(false);
    if (doorColl)
        doorColl->SetEnabled(true);
    if (inst)
        inst->Stop();
    isOn = false;
    PlayOnce(*this, finishedSound, {.at = this});
    if (working)
        working->Stop();
    if (socket)
        for (const Ref<MWDraggableObject>& item : socket->DraggablesList())
            if (Ref<Engine::BoxCollider2D> c = item ? item->Get<Engine::BoxCollider2D>() : nullptr)
                c->SetEnabled(true);
}

void MWCStreetKitchenOven::ResetAll1() {
    ResetAll2();
}

// `cooking` and the looping sound are left as they are, so after a reset `isOn` is false while
// `Running()` can still be true; the run then cooks the food and rings at its own end.
void MWCStreetKitchenOven::ResetAll2() {
    ShowTimer(timerSR, timerSprites, 0);
    ShowGlow(false);
    if (doorColl)
        doorColl->SetEnabled(true);
    if (inst)
        inst->Stop();
    isOn = false;
}

MW_COMPONENT(MWCStreetKitchenOven, MWBehaviour, glowLight, socket, doorColl, inst, timerSR, timerSprites, timeToWash,
             workingSound, finishedSound, hasToOpen);

} // namespace Mirrowen::Locations
