/*
 * Takes batter from a bowl, lets the player pick a bread type and a cake, and spawns that cake
 * after a delay. Two flags steer it: hasAccepted, set when the pour is done, and isPreparingFood,
 * set by the bake button; SpawnTarget clears both. ShowAll brings pictures, arrows and hints in
 * line with hasAccepted, so it has to run after that flag changes. The choice is kept as one index
 * for the type and, inside each type, one for its cake.
 */
#include "locations/bakery/baking_room/cake_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryCakeMachine::WhenCreated() {
    // The callback runs when the batter is in. It sets the flag first, because ShowAll reads it.
    pour.Bind(
        *this,
        [this] {
            hasAccepted = true;
            ShowAll();
        },
        false);
    if (sock)
        sock->draggableIgnoreInterogations.Add<&MWCBakeryCakeMachine::Sock_DraggableIgnore>(this);
}

void MWCBakeryCakeMachine::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCBakeryCakeMachine::StartUp() {
    if (changeBread)
        changeBread->OnPointerDown.Add<&MWCBakeryCakeMachine::ChangeBread_OnPointerDown>(this);
    if (changeBreadResults)
        changeBreadResults->OnPointerDown.Add<&MWCBakeryCakeMachine::ChangeBreadResults_OnPointerDown>(this);
    if (prepareFood)
        prepareFood->OnPointerDown.Add<&MWCBakeryCakeMachine::PrepareFood_OnPointerDown>(this);
    // A bake that a save interrupted comes out now.
    if (isPreparingFood) {
        SpawnTarget();
        ShowAll();
    }
    pour.MakeSound(pouringClip);
    if (sock) {
        sock->OnDraggableHoldOverMe.Add<&MWCBakeryCakeMachine::Sock_OnDraggableHoldOverMe>(this);
        sock->OnDraggableExitOverMe.Add<&MWCBakeryCakeMachine::Sock_OnDraggableExitOverMe>(this);
    }
    co_await NextFrame();
}

void MWCBakeryCakeMachine::Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> bowl, Vec2) {
    // The socket can be dereferenced without a test because this handler is attached only when
    // there is one.
    pour.HeldOver(bowl, *sock, hasAccepted, psInst);
}

void MWCBakeryCakeMachine::Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> bowl, Vec2) {
    pour.Left(bowl, psInst);
}

// An index outside breads leaves both pictures as they are. A type whose own cake index is out of
// range still changes the type picture and leaves the cake picture alone.
void MWCBakeryCakeMachine::SetSpriteForBread(int index) {
    if (index < 0 || index >= static_cast<int>(breads.size()))
        return;
    const BreadTypes& type = breads[static_cast<std::size_t>(index)];
    if (breadTypeSR)
        breadTypeSR->SetSprite(type.breadType);
    const int r = type.currentBreadResultIndex;
    if (breadResultSR && r >= 0 && r < static_cast<int>(type.breadSpawnerAndSprite.size()))
        breadResultSR->SetSprite(type.breadSpawnerAndSprite[static_cast<std::size_t>(r)].breadresult);
}

// Each picture grows in its own slot, so a change of cake can restart one without disturbing the
// other.
void MWCBakeryCakeMachine::GrowBoth() {
    growType.Restart(this, GrowIn(breadTypeSR, changeBread, changeBreadResults));
    growResult.Restart(this, GrowIn(breadResultSR, changeBread, changeBreadResults));
}

// Called both when batter arrives and when a bake ends: the first call turns pictures and arrows
// on, the second turns them off.
void MWCBakeryCakeMachine::ShowAll() {
    SetTouchable(changeBread, hasAccepted);
    SetTouchable(changeBreadResults, hasAccepted);
    if (breadTypeSR)
        breadTypeSR->SetEnabled(hasAccepted);
    if (breadResultSR)
        breadResultSR->SetEnabled(hasAccepted);
    SetSpriteForBread(currentBreadIndex);
    GrowBoth();
    StopHints();
    fadeOut1.Restart(this, FadeOut(leftButtonAnimation));
    fadeOut2.Restart(this, FadeOut(rightButtonAnimation));
    fadeOut3.Restart(this, FadeOut(processButtonAnimatio));
}

void MWCBakeryCakeMachine::StopHints() {
    fadeOut1.Stop();
    fadeOut2.Stop();
    fadeOut3.Stop();
}

// Every 2.6 s the hint and the pictures under it grow by a third and fade to 0.6 over 0.6 s, then start again.
Routine MWCBakeryCakeMachine::FadeOut(Ref<Engine::Transform> hint) {
    while (hint) {
        co_await Seconds(HINT_WAIT);
        // The hint may have gone during the wait, and its owner is used next.
        if (!hint)
            co_return;
        std::vector<Ref<Engine::SpriteRenderer>> pictures =
            hint->Owner().GetAllInChildren<Engine::SpriteRenderer>(false);
        const auto look = [pictures](float alpha, float scale) {
            for (const Ref<Engine::SpriteRenderer>& p : pictures)
                if (p) {
                    // Sets the whole colour, not just the alpha, so a tint given to these pictures
                    // is replaced by white.
                    p->SetColor(Color{1, 1, 1, alpha});
                    p->GetTransform().SetLocalScale(Vec3::One() * scale);
                }
        };
        // Alpha falls while the scale rises: at t = 0 they are 1 and 1, halfway 0.8 and 1.15, at
        // the end 0.6 and 1.3.
        const auto pulse = [look](float t) { look(Engine::Lerp(0.6f, 1.f, 1 - t), Engine::Lerp(1.f, 1.3f, t)); };
        co_await Over(HINT_TIME, pulse);
        // Back to full alpha and size, so the pictures look normal during the next wait.
        look(1, 1);
    }
}

// Does not test hasAccepted: ShowAll ties the touch of the arrows to that flag. A bake under way
// locks the choice, so the cake that comes out is the one picked at the press.
void MWCBakeryCakeMachine::ChangeBread_OnPointerDown(Vec2 p) {
    if (isPreparingFood || breads.empty())
        return;
    // A press above the middle of the arrows passes true, one on or below it false.
    currentBreadIndex =
        StepChoice(currentBreadIndex, static_cast<int>(breads.size()), p.y > changeBread->WorldPosition().y);
    SetSpriteForBread(currentBreadIndex);
    GrowBoth();
}

void MWCBakeryCakeMachine::ChangeBreadResults_OnPointerDown(Vec2 p) {
    if (isPreparingFood || currentBreadIndex < 0 || currentBreadIndex >= static_cast<int>(breads.size()))
        return;
    // A reference, not a copy: the new index must be stored in breads itself, so that the type
    // still has its cake when the player returns to it.
    BreadTypes& type = breads[static_cast<std::size_t>(currentBreadIndex)];
    if (type.breadSpawnerAndSprite.empty())
        return;
    type.currentBreadResultIndex =
        StepChoice(type.currentBreadResultIndex, static_cast<int>(type.breadSpawnerAndSprite.size()),
                   p.y > changeBreadResults->WorldPosition().y);
    if (breadResultSR)
        breadResultSR->SetSprite(
            type.breadSpawnerAndSprite[static_cast<std::size_t>(type.currentBreadResultIndex)].breadresult);
    growResult.Restart(this, GrowIn(breadResultSR, changeBread, changeBreadResults));
}

// The button and the lamp order their children the opposite way round: working shows child 0 of
// the button but child 1 of the lamp.
void MWCBakeryCakeMachine::SetLooks(bool working) {
    if (prepareFood) {
        SetChildActive(Ref<Engine::Transform>(&prepareFood->GetTransform()), 0, working);
        SetChildActive(Ref<Engine::Transform>(&prepareFood->GetTransform()), 1, !working);
    }
    SetChildActive(readySwitch, 0, !working);
    SetChildActive(readySwitch, 1, working);
}

// Needs batter and no bake under way, so a second press can't restart the countdown or pay for two
// cakes with one bowl.
void MWCBakeryCakeMachine::PrepareFood_OnPointerDown() {
    if (!hasAccepted || isPreparingFood)
        return;
    SetLooks(true);
    isPreparingFood = true;
    bake = After(*this, delay, &MWCBakeryCakeMachine::SpawnTarget);
    StopHints();
}

// Ends a bake, from the timer or from StartUp after a load. Indexes out of range skip the spawn,
// but the machine is still reset below and can take the next bowl.
void MWCBakeryCakeMachine::SpawnTarget() {
    isPreparingFood = false;
    if (currentBreadIndex >= 0 && currentBreadIndex < static_cast<int>(breads.size())) {
        const BreadTypes& type = breads[static_cast<std::size_t>(currentBreadIndex)];
        const int i = type.currentBreadResultIndex;
        // The output is emptied before the spawner runs; the other way round, the new cake could
        // be thrown out with the old.
        if (Ref<MWSocket> output = targetSock.GetTarget<MWSocket>())
            output->DiscardAll();
        if (i >= 0 && i < static_cast<int>(type.breadSpawnerAndSprite.size()))
            if (Engine::SceneObject* holder = type.breadSpawnerAndSprite[static_cast<std::size_t>(i)].clickSpawner)
                if (Ref<Core::MWClickSpawner> spawner = holder->Get<Core::MWClickSpawner>())
                    spawner->GenerateNewItem();
    }
    // Cleared before ShowAll, which would otherwise leave the pictures and arrows on for batter
    // that is used up.
    hasAccepted = false;
    pour.Forget();
    SetLooks(false);
    ShowAll();
    if (puffInst)
        puffInst->Play();
}

MW_STRUCT(MWCBakeryCakeMachine::BreadResults, breadresult, clickSpawner);
MW_STRUCT(MWCBakeryCakeMachine::BreadTypes, breadType, breadSpawnerAndSprite, currentBreadResultIndex);
// The timer and the routine slots are not listed; StartUp makes up for the lost timer by finishing
// the bake.
MW_COMPONENT(MWCBakeryCakeMachine, MWBehaviour, leftButtonAnimation, rightButtonAnimation, processButtonAnimatio,
             changeBread, changeBreadResults, psInst, targetSock, currentBreadIndex, breadTypeSR, breadResultSR, breads,
             prepareFood, isPreparingFood, hasAccepted, delay, puffInst, readySwitch, pouringClip, sock);

} // namespace Mirrowen::Locations
