/*
 * Runs one mix at a time, driven by socket arrivals and taps. The handlers all ask CupHasFood,
 * which gathers the foods and their average colour into members, and StartMixing then uses up what
 * was gathered. The mixing flag spans the whole routine, its wait included, and turns away further
 * requests. The cup is remembered on arrival and forgotten on removal, so the steps that touch it
 * check for null.
 */
#include "locations/shared/smoothie_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/cup.hpp"

namespace Mirrowen::Locations {

void MWCSmoothieMachine::WhenStarted() {
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCSmoothieMachine::HandleOnPointerDown>(this);
    if (rSplashRenderer && (splashRenderer = rSplashRenderer->Get<Engine::SpriteRenderer>()))
        splashRenderer->SetColor({0, 0, 0, 0});
    if (rRuningAnimation && (runningAnimation = rRuningAnimation->Get<Extensions::MWEObjectAnimation>()))
        runningAnimation->SetActive(false);
    if (mixerSocket) {
        mixerSocket->OnReceivedObject.Add<&MWCSmoothieMachine::HandleMixerSoketOnReceivedObject>(this);
        mixerSocket->OnRemovedObject.Add<&MWCSmoothieMachine::HandleMixerSoketOnRemovedObject>(this);
    }
    if (foodSocket)
        foodSocket->OnReceivedObject.Add<&MWCSmoothieMachine::HandleFoodSoketOnReceivedObject>(this);
    // The sound must not loop, since StartMixing waits for just one length of the clip.
    if (onSound)
        if ((audioController = Core::BorrowSound(*this, onSound, {.keep = true, .at = this})))
            audioController->SetLoop(false);
}

// Turns the machine's and the cup's colliders back on when a save comes in the middle of a mix,
// without waiting for the end of StartMixing to do it.
void MWCSmoothieMachine::WhenSaving() {
    if (HasStarted())
        HandleOnBeforeSave();
}

void MWCSmoothieMachine::WhenDestroyed() {
    // A mix or a fade may be suspended at this moment and must not resume on a destroyed machine.
    StopAllRoutines();
}

void MWCSmoothieMachine::HandleMixerSoketOnReceivedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> object) {
    // The search covers everything under the socket's object, not just the thing that arrived. A
    // bottle wins, and a cup is looked for only when no bottle is found.
    smoothieCup = mixerSocket->Owner().GetInChildren<Extensions::MWEBottle>(true);
    if (!smoothieCup)
        smoothieCup = mixerSocket->Owner().GetInChildren<Extensions::MWECup>(true);
    smoothieCupDraggable = object;
    if (autoStart && !mixing && CupHasFood())
        Engine::StartRoutine(*this, StartMixing());
}

void MWCSmoothieMachine::HandleMixerSoketOnRemovedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    smoothieCup = {};
    smoothieCupDraggable = {};
}

void MWCSmoothieMachine::HandleFoodSoketOnReceivedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    if (autoStart && !mixing && CupHasFood())
        Engine::StartRoutine(*this, StartMixing());
}

void MWCSmoothieMachine::HandleOnPointerDown(Ref<MWBehaviour>, Engine::Vec2) {
    if (!mixing && CupHasFood())
        Engine::StartRoutine(*this, StartMixing());
}

// More than a question: it refills _foodItems and sets _foodColor, which StartMixing relies on, so
// call it right before starting a mix. It returns false without a cup, a mixer socket or any food.
bool MWCSmoothieMachine::CupHasFood() {
    if (!smoothieCup && mixerSocket && mixerSocket->FirstChild())
        HandleMixerSoketOnReceivedObject(this, mixerSocket->FirstChild());
    if (!smoothieCup || !mixerSocket)
        return false;
    // When the food socket sits below the mixer socket, this search already reaches its foods. The
    // second search is then left out, or they would be counted twice and weigh double in the
    // colour.
    _foodItems = mixerSocket->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true);
    // The foods in the cup, and those in the machine's own jug when it has one beside the cup.
    if (foodSocket && !foodSocket->GetTransform().IsChildOf(&mixerSocket->GetTransform()))
        for (auto& f : foodSocket->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true))
            _foodItems.push_back(f);
    if (_foodItems.empty())
        return false;
    Engine::Color sum{0, 0, 0, 0};
    for (auto& f : _foodItems) {
        sum.r += f->eatParticleColor.r;
        sum.g += f->eatParticleColor.g;
        sum.b += f->eatParticleColor.b;
        sum.a += f->eatParticleColor.a;
    }
    // The list is known not to be empty here, so the division is sound. Each channel is a plain
    // average: two foods with red 1 and 0 give red 0.5.
    const float n = static_cast<float>(_foodItems.size());
    _foodColor = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    return true;
}

void MWCSmoothieMachine::EnableColliders(bool on) {
    if (clickable)
        clickable->SetCollider(on);
    if (smoothieCupDraggable)
        if (auto physics = smoothieCupDraggable->Physics())
            if (auto c = physics->DraggableCollider())
                c->SetEnabled(on);
}

// The flag goes up before OnStartMixing and comes down before OnEndMixing, so a listener asking
// IsMixing gets true at the first and false at the second. The colliders are back on by the second
// event too.
Engine::Routine MWCSmoothieMachine::StartMixing() {
    // The tap and the arrivals both ask; a mix already under way answers them.
    mixing = true;
    OnStartMixing.Raise();
    EnableColliders(false);
    if (audioController)
        audioController->Play();
    // The foods can go now because their colour is already averaged in _foodColor. The list is
    // cleared afterwards so that no references to them stay behind.
    for (auto& f : _foodItems)
        if (f)
            f->DestroyMe();
    _foodItems.clear();
    if (runningAnimation) {
        for (auto& r : runningAnimation->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetColor(_foodColor);
        runningAnimation->SetActive(true);
        runningAnimation->PlayTheAnimation();
    }
    // The cup is held by its common base type, so the casts find out which kind it is. If it is
    // null, both casts give null and nothing is filled.
    if (auto* bottle = dynamic_cast<Extensions::MWEBottle*>(smoothieCup.Get()))
        bottle->FillAll(0.3f, _foodColor);
    else if (auto* cup = dynamic_cast<Extensions::MWECup*>(smoothieCup.Get()))
        cup->FillAll(0.3f, _foodColor);
    // Without a clip the wait is 0 seconds, so the mix ends almost as soon as it starts.
    co_await Engine::Seconds(onSound ? onSound->Length() : 0);
    if (runningAnimation) {
        runningAnimation->StopAnimation(true);
        runningAnimation->ResetAnimation(true);
        runningAnimation->SetActive(false);
    }
    EnableColliders(true);
    if (splashRenderer)
        Engine::StartRoutine(*this, FadeOutSplashRenderer());
    mixing = false;
    OnEndMixing.Raise();
}

Engine::Routine MWCSmoothieMachine::FadeOutSplashRenderer() {
    Engine::Color c = splashRenderer->GetColor();
    const Engine::Color target{c.r, c.g, c.b, 0};
    while (splashRenderer && splashRenderer->GetColor().a > 0.05f) {
        const float step = Engine::Lerp(0.f, 1.f, 0.5f * Engine::Now().deltaTime);
        splashRenderer->SetColor(Engine::Lerp(splashRenderer->GetColor(), target, step));
        co_await Engine::NextFrame();
    }
    if (splashRenderer)
        splashRenderer->SetColor({0, 0, 0, 0});
}

void MWCSmoothieMachine::HandleOnBeforeSave() {
    EnableColliders(true);
}

MW_REGISTER(MWCSmoothieMachine, MWBehaviour) {
    using M = MWCSmoothieMachine;
    type.Event<&M::OnStartMixing>("OnStartMixing");
    type.Event<&M::OnEndMixing>("OnEndMixing");
    MW_FIELDS(M, rSplashRenderer, rRuningAnimation, mixerSocket, foodSocket, onSound, autoStart);
}

} // namespace Mirrowen::Locations
