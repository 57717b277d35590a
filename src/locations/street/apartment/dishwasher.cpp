/*
 * Runs a dishwasher from its door: closing it on at least one dish starts the StartWashing
 * routine, which cleans the dishes half-way through and has the door opened at the end. isRunning
 * keeps taps from moving the door during a wash, and isOpen follows the ends of the door's
 * animation. The socket handlers decide what may enter and switch stacking off for dishes while
 * they are inside.
 */
#include "locations/street/apartment/dishwasher.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/liquids/bowl.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/water_sprite.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/street/names.hpp"

namespace Mirrowen::Locations {

// i counts from 0. A number past the end leaves the present picture in place: with two pictures, 2
// changes nothing.
void ShowTimer(const Ref<Engine::SpriteRenderer>& timer, const std::vector<Ref<Engine::Sprite>>& pictures, int i) {
    if (timer && i < static_cast<int>(pictures.size()))
        timer->SetSprite(pictures[static_cast<std::size_t>(i)]);
}

namespace {
void Empty(Extensions::MWELiquidItem& liquid) {
    liquid.scale = 0;
    if (Ref<Extensions::MWEWaterSpriteController> water = liquid.Controller())
        water->fill = 0;
}
} // namespace

// Each kind of dish is tried in turn, none excluding the next. Cup and bowl are looked for on the
// dish itself, a plate among its children too.
void CleanDish(MWDraggableObject& dish) {
    if (Ref<Extensions::MWECup> cup = dish.Get<Extensions::MWECup>())
        Empty(*cup);
    if (Ref<Extensions::MWEBowl> bowl = dish.Get<Extensions::MWEBowl>()) {
        bowl->RemoveAll();
        Empty(*bowl);
    }
    if (Ref<Extensions::MWEPlate> plate = dish.Owner().GetInChildren<Extensions::MWEPlate>(true)) {
        if (Ref<Engine::SceneObject> soup = plate->soupInstance()) {
            plate->_consumedPortions = 0;
            plate->hasSoup = false;
            Engine::Destroy(*soup);
        }
        if (Ref<MWSocket> on = plate->PlateSocket()) {
            // The loop runs over a copy of its own, so items leaving the socket as they are
            // destroyed cannot upset it.
            const std::vector<Ref<MWDraggableObject>> items = on->DraggablesList();
            for (const Ref<MWDraggableObject>& item : items)
                if (item)
                    item->DestroyMe();
        }
    }
}

void MWCDishWasher::WhenStarted() {
    working = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    if (working)
        working->SetLoop(true);
    clickable->OnPointerUp.Add<&MWCDishWasher::HandleDoorClicked>(this);
    door->onEndAnimReached.Add<&MWCDishWasher::HandleOnDoorOpen>(this);
    door->onStartAnimReached.Add<&MWCDishWasher::HandleOnDoorClose>(this);
    if (socket) {
        socket->OnBeforeReceivedObject.Add<&MWCDishWasher::HandleOnBeforeReceiveObject>(this);
        socket->OnRemovedObject.Add<&MWCDishWasher::HandleOnRemovedObject>(this);
    }
}

// A part of the name is enough: an entry "cup" lets in "teacup". An empty list lets nothing in.
bool MWCDishWasher::CanEnter(const MWDraggableObject& dish) const {
    const std::string name = LowerName(dish);
    for (const std::string& part : allowedNames)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

// Food in the dish's inner sockets is put out first, but a socket on a plate is passed over, so
// what lies there stays until CleanDish destroys it. The dish itself is discarded if its name is
// not allowed or its own stack holds more than one: a stack of 1 may enter, a stack of 2 may not.
void MWCDishWasher::HandleOnBeforeReceiveObject(Ref<MWDraggableObject> dish) {
    const bool allowed = CanEnter(*dish);
    if (allowed) {
        for (const Ref<MWSocket>& inner : dish->Owner().GetAllInChildren<MWSocket>(true)) {
            if (!inner || inner.Get() == socket.Get() || inner->Get<Extensions::MWEPlate>())
                continue;
            const std::vector<Ref<MWDraggableObject>> items = inner->DraggablesList();
            for (const Ref<MWDraggableObject>& item : items)
                if (item && item->Get<Extensions::MWEFoodItem>())
                    inner->Discard(*item);
        }
        if (Ref<Extensions::MWEStackable> s = dish->Owner().GetInChildren<Extensions::MWEStackable>(true))
            s->SetEnabled(false);
    }
    const Ref<Extensions::MWEStackable> own = dish->Get<Extensions::MWEStackable>();
    if (!allowed || (own && own->stack.size() > 1))
        socket->Discard(*dish);
}

void MWCDishWasher::HandleOnRemovedObject(Ref<MWDraggableObject> dish) {
    if (Ref<Extensions::MWEStackable> s = dish->Owner().GetInChildren<Extensions::MWEStackable>(true))
        s->SetEnabled(true);
}

void MWCDishWasher::HandleDoorClicked() {
    if (!isRunning)
        door->PlayTheAnimation();
}

void MWCDishWasher::HandleOnDoorOpen() {
    isOpen = true;
    SetRunningIndicator(true);
}

void MWCDishWasher::HandleOnDoorClose() {
    isOpen = false;
    if (socket && socket->Count() > 0) {
        SetRunningIndicator(false);
        washing.Restart(this, StartWashing());
    }
}

// True lights offLight, false lights onLight and also sets the timer to picture 0.
// HandleOnDoorClose therefore calls this before it starts the wash, or picture 2 would be
// overwritten.
void MWCDishWasher::SetRunningIndicator(bool state) {
    if (onLight)
        onLight->SetActive(!state);
    if (offLight)
        offLight->SetActive(state);
    if (!state)
        ShowTimer(timerSR, timerSprites, 0);
}

void MWCDishWasher::StartDishWasher() {
    isRunning = true;
    if (working)
        working->Play();
    PlayOnce(*this, beepSound, {.at = this});
    if (bubbleParticles)
        bubbleParticles->Play();
    ShowTimer(timerSR, timerSprites, 2);
}

// With timeToWash at 10, the dishes are cleaned at 5 s, the beeps come at 0, 10, 10.5 and 11 s,
// and the door is opened after the last. The timer meanwhile shows pictures 2, 1 and 0.
// StopDishWasher has to stay the last step, as it stops this very routine through washing.
Routine MWCDishWasher::StartWashing() {
    StartDishWasher();
    co_await Seconds(timeToWash * 0.5f);
    CleanDishes();
    co_await Seconds(timeToWash * 0.5f);
    PlayOnce(*this, beepSound, {.at = this});
    co_await Seconds(0.5f);
    PlayOnce(*this, beepSound, {.at = this});
    co_await Seconds(0.5f);
    PlayOnce(*this, beepSound, {.at = this});
    StopDishWasher();
}

void MWCDishWasher::CleanDishes() {
    ShowTimer(timerSR, timerSprites, 1);
    if (!socket)
        return;
    const std::vector<Ref<MWDraggableObject>> dishes = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& dish : dishes)
        if (dish)
            CleanDish(*dish);
}

void MWCDishWasher::StopDishWasher() {
    ResetDishWasher();
    if (working)
        working->Stop();
    isRunning = false;
}

void MWCDishWasher::ResetDishWasher() {
    washing.Stop();
    SetRunningIndicator(false);
    if (bubbleParticles)
        bubbleParticles->Stop();
    isRunning = false;
    // The same call opens a shut door and closes an open one, so it is made only when the door is
    // shut.
    if (!isOpen) {
        door->PlayTheAnimation();
        if (socket && socket->Count() > 0 && sparkleParticles)
            sparkleParticles->Play();
    }
}

// A save finishes a wash at once: the dishes come out clean and the door opens.
void MWCDishWasher::WhenSaving() {
    // The cleaning is done here because ResetDishWasher stops the routine, perhaps before its
    // half-way point.
    CleanDishes();
    ResetDishWasher();
    if (working)
        working->Stop();
}

MW_COMPONENT(MWCDishWasher, MWBehaviour, socket, onLight, offLight, bubbleParticles, sparkleParticles, timerSR,
             timerSprites, timeToWash, allowedNames, beepSound, workingSound, isOpen);

} // namespace Mirrowen::Locations
