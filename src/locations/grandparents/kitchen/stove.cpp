/*
 * Runs a burner that cooks food and boils a teapot. A tap flips isOn, and StartCooking then starts
 * or stops the YCook routine and passes the state to BoilTea. Putting something on the burner, or
 * dropping something into a pan standing there, calls StartCooking again with the present isOn, so
 * the order of lighting and loading does not matter. draggableObject and draggableSocket follow
 * what stands on the burner and are cleared when it is lifted off.
 */
#include "locations/grandparents/kitchen/stove.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
// A teapot is whatever has "teapot" in its name, in any case.
bool IsTeapot(const MWDraggableObject& thing) {
    std::string name = thing.Owner().Name();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold in a non-ASCII name. "RedTeapot2" becomes "redteapot2" and matches.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("teapot") != std::string::npos;
}

// An item still growing into its place is cooked once its picture has reached full size.
constexpr float GrownScale = 0.99f;
} // namespace

void MWCGrandparentsStove::WhenStarted() {
    stoveClickable = Get<MWClickableObject>();
    if (stoveClickable)
        stoveClickable->OnPointerDown.Add<&MWCGrandparentsStove::HandlePointerDown>(this);
    if (stoveSocket) {
        stoveSocket->OnReceivedObject.Add<&MWCGrandparentsStove::HandleReceived>(this);
        stoveSocket->OnRemovedObject.Add<&MWCGrandparentsStove::HandleRemoved>(this);
    }
    if (teapotWhistle) {
        teapotAC = BorrowSound(*this, teapotWhistle, {.keep = true, .at = this});
        if (teapotAC)
            teapotAC->SetLoop(true);
    }
}

bool MWCGrandparentsStove::Whistling() const {
    return teapotAC && teapotAC->IsPlaying();
}

void MWCGrandparentsStove::HandlePointerDown() {
    isOn = !isOn;
    SwitchStoveState(isOn);
}

void MWCGrandparentsStove::SwitchStoveState(bool on) {
    PlayOnce(*this, turnOnStoveSound, {.at = this});
    if (onSprite)
        onSprite->SetActive(on);
    if (const Ref<Engine::SpriteRenderer> knob = Get<Engine::SpriteRenderer>())
        knob->SetFlipX(on);
    StartCooking(on);
}

// Putting the burner out cancels food still waiting in YCook, so it stays uncooked. BoilTea runs
// in both cases and returns at once when no teapot stands here.
void MWCGrandparentsStove::StartCooking(bool on) {
    if (on)
        Engine::StartRoutine(*this, YCook(stoveSocket, cookDelay));
    else
        Engine::StopAllRoutines(*this);
    BoilTea(on);
}

void MWCGrandparentsStove::HandleReceived(Ref<MWDraggableObject> thing) {
    draggableObject = thing;
    // A pan brings a socket of its own; for a thing without one this is null and there is nothing
    // further to listen to.
    draggableSocket = thing->Owner().GetInChildren<MWSocket>(true);
    if (draggableSocket)
        draggableSocket->OnReceivedObject.Add<&MWCGrandparentsStove::HandleOnDraggableSocketReceivedObject>(this);
    StartCooking(isOn);
}

// Lifting the pot off stops what was still to cook; the burner stays as it was.
void MWCGrandparentsStove::HandleRemoved() {
    // Without this, food dropped into a pan standing elsewhere would still start cooking here.
    if (draggableSocket)
        draggableSocket->OnReceivedObject.Remove<&MWCGrandparentsStove::HandleOnDraggableSocketReceivedObject>(this);
    draggableSocket = nullptr;
    // Must come before draggableObject is cleared, since BoilTea needs it to recognise the teapot
    // and find its steam.
    BoilTea(false);
    draggableObject = nullptr;
    Engine::StopAllRoutines(*this);
}

void MWCGrandparentsStove::HandleOnDraggableSocketReceivedObject() {
    StartCooking(isOn);
}

void MWCGrandparentsStove::BoilTea(bool on) {
    if (!draggableObject || !IsTeapot(*draggableObject))
        return;
    if (const Ref<Engine::ParticleSystem> steam =
            draggableObject->Owner().GetInChildren<Engine::ParticleSystem>(true)) {
        if (on)
            steam->Play();
        else
            steam->Stop();
    }
    if (teapotAC) {
        if (on)
            teapotAC->Play();
        else
            teapotAC->Stop();
    }
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the waits.
Routine MWCGrandparentsStove::YCook(Ref<MWSocket> socket, float delay) {
    co_await Seconds(delay);
    if (!socket)
        co_return;
    // The food is gathered after the delay, so a piece added during the wait is included.
    for (const Ref<Extensions::MWEFoodItem>& food : socket->Owner().GetAllInChildren<Extensions::MWEFoodItem>()) {
        const Ref<MWDraggableObject> draggable = food ? food->Get<MWDraggableObject>() : nullptr;
        // Pieces are handled one after another, so one still growing holds back those behind it.
        // At a scale of 0.5 the wait goes on, at 0.99 it ends; without a draggable or sprites it
        // ends at once.
        co_await Until([draggable] {
            const Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
            return !sprites || sprites->GetTransform().LocalScale().x >= GrownScale;
        });
        // Tested again because the piece may have been destroyed during the wait.
        if (food)
            food->CookFood(true);
    }
}

MW_COMPONENT(MWCGrandparentsStove, MWBehaviour, cookDelay, stoveSocket, turnOnStoveSound, teapotWhistle, onSprite,
             isOn);

} // namespace Mirrowen::Locations
