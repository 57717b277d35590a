/*
 * Moves a curtain between two widths by scaling it along x. A press starts the Animate routine
 * unless one is under way, and the routine plays the looping sound, interpolates the scale and
 * flips the opened state at the end.
 */
#include "extensions/doors/curtain.hpp"

#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWECurtainOpener::WhenStarted() {
    // Animate writes the whole scale, so the height set in the scene is kept here to survive each
    // move.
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
    // The flag still holds the state before the move: a closed curtain heads for _minScale. With
    // the default scales it goes from 1 to 0.1, passing 0.55 halfway.
    const float target = _isCurtainOpened ? _maxScale : _minScale;
    const Engine::Vec3 start = GetTransform().LocalScale();
    const Engine::Vec3 end{target, _initialYScale, 1};
    if (_animationDuration > 0)
        co_await Over(_animationDuration, [&](float t) { GetTransform().SetLocalScale(start + (end - start) * t); });
    // Lands exactly on the target, and is the whole move when the duration is zero or less.
    GetTransform().SetLocalScale(end);
    _isAnimationInProgress = false;
    _isCurtainOpened = !_isCurtainOpened;
    if (_curtainAudioController)
        _curtainAudioController->Stop();
}

MW_REGISTER(MWECurtainOpener, Core::MWInteractive) {
    using C = MWECurtainOpener;
    MW_FIELDS(C, _curtainAnimationSound, _maxScale, _minScale, _animationDuration, _isCurtainOpened);
}

} // namespace Mirrowen::Extensions
