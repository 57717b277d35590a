/*
 * Two chains of steps meet in the tank's level. A bucket over the funnel is locked and tipped by a
 * tween, whose end starts MoveBack, which fills the tank, empties the bucket and sets it upright.
 * A glass then goes through the start handler into FillBottle, which drains the tank while it
 * changes the glass's pictures. The flags canPour and cooldown gate the first chain, the tank's
 * level and the running fill the second. The saved hasBeenClicked marks a fill under way, which
 * FinishFill completes at the next start.
 */
#include "locations/farm/barn/milk_machine.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "locations/farm/barn/cow.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float PouringLevel = 0.64f; // a bucket with no more than this pours nothing
// The tank must stand above this to fill a glass, so a level a hair under 1 still counts as full.
constexpr float FullTank = 0.99f;
constexpr float TipTime = 0.5f;
constexpr int FullerThanThis = 3; // a glass past this bite state is not filled again

void ShowPicture(Extensions::MWEFoodItem& glass, int index) {
    // An index outside the list leaves the picture as it is, which also covers food without any
    // pictures.
    if (index < 0 || index >= static_cast<int>(glass.foodSprites.size()))
        return;
    if (const Ref<Engine::SpriteRenderer> r = glass.GetInChildren<Engine::SpriteRenderer>(true))
        r->SetSprite(glass.foodSprites[static_cast<std::size_t>(index)]);
}

std::vector<Ref<Engine::BoxCollider2D>> BoxesOf(const Extensions::MWEFoodItem& glass) {
    return glass.Owner().GetAll<Engine::BoxCollider2D>();
}
} // namespace

// A fill cut short by a save comes back done, with the glass free to be taken.
void MWCFarmHouseMilkMachine::WhenStarted() {
    if (bucketSucket)
        bucketSucket->OnDraggableEnterOverMe.Add<&MWCFarmHouseMilkMachine::BucketSucket_OnDraggableEnterOverMe>(this);
    if (glassSocket)
        glassSocket->OnReceivedObject.Add<&MWCFarmHouseMilkMachine::GlassSocket_OnReceivedObject>(this);
    if (startButton)
        startButton->OnPointerDown.Add<&MWCFarmHouseMilkMachine::StartButton_OnPointerDown>(this);
    // Both flags are saved, but the timed call and the routine that would reset them are not
    // running after a start, so they are set here.
    canPour = true;
    cooldown = false;
    if (hasBeenClicked)
        Engine::StartRoutine(*this, FinishFill());
}

// The glass place knows what it holds once it has started.
Routine MWCFarmHouseMilkMachine::FinishFill() {
    // Cleared before the first early return, so the fill is not taken up again at a later start.
    hasBeenClicked = false;
    if (!glassSocket)
        co_return;
    co_await Until([this] { return !glassSocket || glassSocket->Initialized(); });
    // The socket may have gone during the wait, which also ends when it does.
    if (!glassSocket)
        co_return;
    if (const Ref<MWDraggableObject> in = glassSocket->FirstChild())
        if (const Ref<Extensions::MWEFoodItem> glass = in->GetInChildren<Extensions::MWEFoodItem>(true)) {
            // Picture 0 is the fullest, while currentState counts the other way: a full glass
            // stands at the last state, as it does after FillBottle.
            ShowPicture(*glass, 0);
            glass->currentState = static_cast<int>(glass->foodSprites.size()) - 1;
            for (const Ref<Engine::BoxCollider2D>& box : BoxesOf(*glass))
                box->SetEnabled(true);
        }
}

float MWCFarmHouseMilkMachine::Tank() const {
    // A machine without a tank reads as empty.
    return milkQuantity ? milkQuantity->LocalScale().y : 0;
}

void MWCFarmHouseMilkMachine::BucketSucket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (cooldown)
        return;
    // Anything carried over the funnel starts the wait, a bucket or not.
    cooldown = true;
    cooling = After(*this, CooldownTime, &MWCFarmHouseMilkMachine::Cooldown);
    if (!FarmBucket::Is(*draggable) || !canPour)
        return;
    // A bucket turned away below leaves this false; the timed Cooldown call set just above makes
    // it true again.
    canPour = false;
    const Ref<Engine::Transform> level = FarmBucket::Level(*draggable);
    if (!level || level->LocalScale().y <= PouringLevel || Tank() >= 1)
        return;
    if (const Ref<Extensions::MWEInstantiateParticleSystem> p =
            draggable->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        p->Play();
    PlayOnce(*this, pourMilk);
    // Keeps the bucket in place while it pours; MoveBack unlocks it.
    draggable->lockPosition = true;
    Vec3 at = bucketSucket->GetTransform().Position();
    at.x += bucketOffsetOnSocket.x;
    at.y += bucketOffsetOnSocket.y;
    draggable->GetTransform().SetPosition(at);
    Engine::Tween::Turn(*draggable, {0, 0, 90}, TipTime).Local().OnComplete([this, draggable] {
        // The bucket may have gone while the tween ran, so it is tested before the routine takes
        // it.
        if (draggable)
            pour.Restart(this, MoveBack(draggable));
    });
    PlayOnce(*this, pourMilk, {.at = this});
}

Routine MWCFarmHouseMilkMachine::MoveBack(Ref<MWDraggableObject> bucket) {
    co_await Seconds(0.1f);
    if (milkQuantity && Tank() < 1) {
        Vec3 s = milkQuantity->LocalScale();
        // One bucket takes an empty tank from 0 to 1, however full the bucket was above the
        // pouring level.
        s.y += 1;
        milkQuantity->SetLocalScale(s);
    }
    co_await Seconds(0.5f);
    if (!bucket)
        co_return;
    // The bucket drops to 0.01, below the pouring level, and has to be milked full again before
    // its next use.
    if (const Ref<Engine::Transform> level = FarmBucket::Level(*bucket))
        level->SetLocalScale({1, 0.01f, 1});
    Engine::Tween::Turn(*bucket, {0, 0, 0}, TipTime).Local();
    bucket->lockPosition = false;
    canPour = true;
}

void MWCFarmHouseMilkMachine::GlassSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    const std::string& name = draggable->Owner().Name();
    // Only names with "Milk_0" or "cup_" in them are let in; for anything else the whole place is
    // emptied.
    if (glassSocket && name.find("Milk_0") == std::string::npos && name.find("cup_") == std::string::npos) {
        glassSocket->DiscardAll();
        return;
    }
    // Goes through the same checks as a press of the button, so a glass set down at an empty tank
    // just waits.
    if (autoStart)
        StartButton_OnPointerDown();
}

void MWCFarmHouseMilkMachine::StartButton_OnPointerDown() {
    // The count is tested before FirstChild is used below, and the running fill is tested so that
    // a second press cannot start it over halfway.
    if (!glassSocket || !milkQuantity || glassSocket->Count() < 1 || Tank() <= FullTank || fill.IsRunning())
        return;
    const Ref<Extensions::MWEFoodItem> glass = glassSocket->FirstChild()->Get<Extensions::MWEFoodItem>();
    if (!glass) {
        glassSocket->DiscardAll();
        return;
    }
    // With five pictures a filled glass stands at state 4 and is refused, while one at state 3 is
    // still taken.
    if (glass->currentState > FullerThanThis)
        return;
    if (const Ref<Extensions::MWEInstantiateParticleSystem> p =
            GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        p->Play();
    PlayOnce(*this, finishSound, {.at = this});
    fill.Restart(this, FillBottle(glass));
}

Routine MWCFarmHouseMilkMachine::FillBottle(Ref<Extensions::MWEFoodItem> glass) {
    hasBeenClicked = true;
    // The glass's boxes stay held for the whole fill and are let go at its end.
    glassHeld.clear();
    for (const Ref<Engine::BoxCollider2D>& box : BoxesOf(*glass))
        glassHeld.push_back(Hold(*box));
    const int n = static_cast<int>(glass->foodSprites.size());
    // The level is read once here, so each frame works out its place between start and empty
    // instead of adding up small steps.
    const Vec3 from = milkQuantity->LocalScale();
    const Vec3 to{1, 0, 1};
    // A picture each time another (n + 1)th of the fill is up, the emptiest first; t is exactly 1 on the frame the
    // fill's time is up.
    int shown = 0;
    co_await Over(FillTime, [&](float t) {
        // Returning false ends the fill early when the glass or the tank has gone.
        if (!glass || !milkQuantity)
            return false;
        milkQuantity->SetLocalScale(from + (to - from) * t);
        // With four pictures the changes come at t = 0.2, 0.4, 0.6 and 0.8, showing pictures 3, 2,
        // 1 and 0. It is a loop because a slow frame can pass several marks: from 0.1 to 0.5 it
        // steps through pictures 3 and 2.
        while (shown < n && t * static_cast<float>(n + 1) >= static_cast<float>(shown + 1)) {
            ++shown;
            ShowPicture(*glass, n - shown);
        }
        return true;
    });
    if (glass)
        glass->currentState = n - 1;
    glassHeld.clear();
    hasBeenClicked = false;
}

MW_COMPONENT(MWCFarmHouseMilkMachine, MWBehaviour, startButton, bucketSucket, glassSocket, milkQuantity, finishSound,
             pourMilk, bucketOffsetOnSocket, autoStart, canPour, cooldown, hasBeenClicked);

} // namespace Mirrowen::Locations
