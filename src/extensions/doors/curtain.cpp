#include <algorithm>
#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/doors/door.hpp"

namespace Mirrowen::Extensions {

void MWEClickableOpensDoor::WhenStarted() {
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWEClickableOpensDoor::Pressed>(this);
    if (!doorToOpen)
        return;
    if (isFSM)
        fsm = doorToOpen->Get<Engine::StateMachine>();
    else
        clickAnimation = doorToOpen->Get<MWEClickObjectAnimation>();
}

void MWEClickableOpensDoor::Pressed(Ref<MWBehaviour>, Vec2) {
    if (isFSM) {
        if (fsm)
            fsm->SendEvent(fsmEventToSend);
        return;
    }
    if (!clickAnimation || (justOpen && clickAnimation->index == animationMaxIndex))
        return;
    clickAnimation->PlayAnimation(true);
}

void MWECurtainOpener::WhenStarted() {
    _initialYScale = GetTransform().LocalScale().y;
    if (_curtainAnimationSound) {
        _curtainAudioController = BorrowSound(*this, _curtainAnimationSound, {.keep = true, .at = this});
        if (_curtainAudioController)
            _curtainAudioController->SetLoop(true);
    }
}

void MWECurtainOpener::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!_isAnimationInProgress)
        Engine::StartRoutine(*this, Animate());
}

Engine::Routine MWECurtainOpener::Animate() {
    if (_curtainAudioController)
        _curtainAudioController->Play();
    _isAnimationInProgress = true;
    const float target = _isCurtainOpened ? _maxScale : _minScale;
    const Engine::Vec3 start = GetTransform().LocalScale();
    const Engine::Vec3 end{target, _initialYScale, 1};
    if (_animationDuration > 0)
        co_await Over(_animationDuration, [&](float t) { GetTransform().SetLocalScale(start + (end - start) * t); });
    GetTransform().SetLocalScale(end);
    _isAnimationInProgress = false;
    _isCurtainOpened = !_isCurtainOpened;
    if (_curtainAudioController)
        _curtainAudioController->Stop();
}

void MWECurtainSliding::WhenStarted() {
    // The notice is for rooms still using the old curtain as it stands. A curtain built on it for its drag steps (the
    // house's darkening curtain) is no outdated curtain, and must not fill the log at every start.
    if (typeid(*this) != typeid(MWECurtainSliding))
        return;
    Engine::Log(Engine::LogLevel::Error,
                "changed MWECurtainSliding with MWECurtainOpener \n _curtainAnimationSound= pet spa curtains on-off ",
                this);
}

static Vec2 PointerOf(const Ref<MWBehaviour>& sender, Vec2 fallback) {
    Ref<Core::MWClickableObject> c = sender.As<Core::MWClickableObject>();
    return c ? c->PointerPosition() : fallback;
}

void MWECurtainSliding::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    lastMousePosition = PointerOf(sender, position);
}

void MWECurtainSliding::OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) {
    const Vec2 p = PointerOf(sender, position);
    const bool grows = isLeft ? p.x < lastMousePosition.x : p.x > lastMousePosition.x;
    const float x = GetTransform().LocalScale().x + (grows ? speed : -speed);
    GetTransform().SetLocalScale({std::clamp(x, minFloat, maxFloat), yScale, 1});
    lastMousePosition = p;
}

MW_REGISTER(MWEClickableOpensDoor, Core::MWBehaviour) {
    using C = MWEClickableOpensDoor;
    MW_FIELDS(C, doorToOpen, justOpen, animationMaxIndex, isFSM, fsmEventToSend);
}

MW_REGISTER(MWECurtainOpener, Core::MWInteractive) {
    using C = MWECurtainOpener;
    MW_FIELDS(C, _curtainAnimationSound, _maxScale, _minScale, _animationDuration, _isCurtainOpened);
}

MW_REGISTER(MWECurtainSliding, Core::MWInteractive) {
    using C = MWECurtainSliding;
    MW_FIELDS(C, isLeft, lastMousePosition, speed, minFloat, maxFloat, yScale);
}

} // namespace Mirrowen::Extensions
