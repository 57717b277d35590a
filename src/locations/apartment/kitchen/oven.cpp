/*
 * Closing the door, or dropping something in while it is closed, starts a timed bake if the
 * contents can be baked. The bake routine waits, then locks the door and the food, steps the
 * timer's pictures and ends in FinishBake, which cooks the contents and lets go of the locks.
 * foodColl follows what the socket receives and loses, and serves both the locking and the
 * cooking. A save cuts a running bake short through the same FinishBake.
 */
#include "locations/apartment/kitchen/oven.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
// Molds are told by name alone, and the match is case-sensitive.
bool IsMold(const Engine::SceneObject& o) {
    return o.Name().find("mold") != std::string::npos;
}

// A mold without a flour picture counts as floured; with one, while it shows.
bool HasFlour(const MWDraggableObject& mold) {
    const Ref<MWSprites> sprites = mold.Sprites();
    if (!sprites)
        return true;
    const Engine::Transform& holder = sprites->GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
        const Engine::SceneObject& child = holder.Child(i)->Owner();
        // The first child with this exact name decides. Its own active flag is read, so a hidden
        // parent does not make the mold count as without flour.
        if (child.Name() == "flour sprites")
            return child.ActiveSelf();
    }
    return true;
}
} // namespace

void MWCApartmentOven::WhenStarted() {
    ShowGlow(false);
    if (Engine::SceneObject* door = clickableObjectR) {
        clickableObject = door->Get<MWClickableObject>();
        if (clickableObject) {
            clickableObject->OnPointerDown.Add<&MWCApartmentOven::ClickableObject_OnPointerDown>(this);
            // The collider to lock sits on the door's first child, not on the clickable itself.
            // Without such a child the door is simply not locked.
            if (clickableObject->GetTransform().ChildCount() > 0)
                doorColl = clickableObject->GetTransform().Child(0)->Owner().Get<Engine::BoxCollider2D>();
        }
    }
    if (ovenSocket) {
        ovenSocket->OnReceivedObject.Add<&MWCApartmentOven::OvenSocket_OnReceivedObject>(this);
        ovenSocket->OnDraggableExitOverMe.Add<&MWCApartmentOven::OvenSocket_OnDraggableExitOverMe>(this);
    }
    aud = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    if (aud)
        aud->SetLoop(true);
    audEndSound = BorrowSound(*this, endSound, {.keep = true, .at = this});
}

void MWCApartmentOven::ShowGlow(bool on) {
    if (Engine::SceneObject* glow = ovenGlowR)
        glow->SetActive(on);
}

bool MWCApartmentOven::Baking() const {
    // Handles of finished bakes may linger in the list until the next bake starts, so the list
    // being non-empty is not enough to tell that the oven is baking.
    return std::ranges::any_of(bakes, [](const Engine::RoutineHandle& h) { return h.IsRunning(); });
}

void MWCApartmentOven::OvenSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (const Ref<Engine::BoxCollider2D> c = draggable->Get<Engine::BoxCollider2D>())
        if (std::ranges::find(foodColl, c) == foodColl.end())
            foodColl.push_back(c);
    DoBakingIfClosed();
}

void MWCApartmentOven::OvenSocket_OnDraggableExitOverMe(Ref<MWDraggableObject> draggable, Vec2) {
    // Food that has left must be forgotten, or the next bake would lock and cook it from afar.
    if (const Ref<Engine::BoxCollider2D> c = draggable->Get<Engine::BoxCollider2D>())
        std::erase(foodColl, c);
}

void MWCApartmentOven::ClickableObject_OnPointerDown() {
    isOpen = !isOpen;
    // The tap that opens the door ends at the first check in there; only the closing tap can start
    // a bake.
    DoBakingIfClosed();
}

bool MWCApartmentOven::HasSomethingToBake() const {
    for (const Ref<MWDraggableObject>& item : ovenSocket->DraggablesList()) {
        if (!item)
            continue;
        // Cooked food does not count, so closing the door on a finished dish alone starts nothing.
        if (const Ref<Extensions::MWEFoodItem> food = item->Get<Extensions::MWEFoodItem>(); food && !food->isCooked)
            return true;
        if (IsMold(item->Owner()) && HasFlour(*item))
            return true;
    }
    return false;
}

void MWCApartmentOven::DoBakingIfClosed() {
    // The order matters: HasSomethingToBake uses the socket without a check of its own, so the
    // null test has to come first.
    if (isOpen || !ovenSocket || ovenSocket->Count() == 0 || !HasSomethingToBake())
        return;
    ShowGlow(true);
    // Ended bakes are dropped before the new one is added, which keeps the list from growing with
    // each use.
    std::erase_if(bakes, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    bakes.push_back(Engine::StartRoutine(*this, StartTimer()));
}

Routine MWCApartmentOven::StartTimer() {
    // Nothing is locked during this first wait, so the door and the food can still be used until
    // it ends.
    co_await Seconds(firstStep);
    Engine::SceneObject* timer = timerSRR;
    if (!timer)
        co_return;
    timerSR = timer->Get<Engine::SpriteRenderer>();
    if (doorColl)
        locks.push_back(Hold(Ref<Engine::Collider2D>(doorColl)));
    // Colliders that are gone are removed first, so that only live ones are held.
    std::erase(foodColl, nullptr);
    for (const Ref<Engine::BoxCollider2D>& c : foodColl)
        locks.push_back(Hold(Ref<Engine::Collider2D>(c)));
    if (aud && !aud->IsPlaying())
        aud->Play();
    // Pictures 0, 1 and 2 are shown with a wait after the first two, so this part lasts twice
    // timerStep. With fewer sprites the last picture stays while the timing remains the same.
    for (std::size_t step = 0;; ++step) {
        if (timerSR && step < timerSprites.size())
            timerSR->SetSprite(timerSprites[step]);
        if (step == 2)
            break;
        co_await Seconds(timerStep);
    }
    FinishBake();
}

// The end of a bake: the glow goes, everything inside is cooked, the hum gives way to the bell and the door and the
// food are free again. It ends a bake whether or not anything inside could be cooked.
void MWCApartmentOven::FinishBake() {
    ShowGlow(false);
    // The loop goes over a copy, so it stays valid even if cooking an item changes foodColl.
    const std::vector<Ref<Engine::BoxCollider2D>> items = foodColl;
    for (const Ref<Engine::BoxCollider2D>& c : items)
        if (c)
            Cook(c->GetTransform());
    if (aud && aud->IsPlaying())
        aud->Stop();
    if (audEndSound)
        audEndSound->Play();
    // Dropping the holds is what frees the door and the food.
    locks.clear();
}

void MWCApartmentOven::Cook(Engine::Transform& item) {
    Engine::SceneObject& o = item.Owner();
    if (const Ref<Extensions::MWEFoodItem> food = o.Get<Extensions::MWEFoodItem>()) {
        // Food that is done or already cooking is left alone, so a second bake does not start it
        // again.
        if (!food->isCooked && !food->IsCooking())
            food->CookFood(true);
    } else if (IsMold(o)) {
        if (const Ref<Engine::StateMachine> machine = o.Get<Engine::StateMachine>())
            machine->SendEvent("isTrue");
    }
}

// A save never finds a bake half done: it ends now, and no lock of the door or the food is written.
void MWCApartmentOven::WhenSaving() {
    // A bake still in its first wait counts as running too; it is finished the same way, with no
    // locks to clear yet.
    if (!Baking())
        return;
    // The routines stop before FinishBake is called by hand, or they would wake after the save and
    // finish the same bake a second time.
    for (Engine::RoutineHandle& h : bakes)
        h.Stop();
    bakes.clear();
    FinishBake();
}

MW_COMPONENT(MWCApartmentOven, MWBehaviour, workingSound, endSound, ovenGlowR, ovenSocket, timerSprites, timerSRR,
             clickableObjectR, isOpen);

} // namespace Mirrowen::Locations
