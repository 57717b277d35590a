// A curtain that a tap gathers (x scale to minScale) or spreads (to maxScale) over animationDuration, with a
// looping sound while it moves. Taps during a move are ignored.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWECurtainOpener : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> _curtainAnimationSound;
    float _maxScale = 1;    // x scale when closed
    float _minScale = 0.1f; // x scale when open
    float _animationDuration = 0.5f;
    bool _isCurtainOpened = false;

    float MaxScale() const { return _maxScale; }
    float MinScale() const { return _minScale; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    void SetIsAnimationInProgress(bool v) { _isAnimationInProgress = v; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWECurtainOpener);
    Engine::Routine Animate();

    Ref<Core::MWAudioController> _curtainAudioController;
    float _initialYScale = 1;
    bool _isAnimationInProgress = false;
};

} // namespace Mirrowen::Extensions
