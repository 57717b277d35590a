// A pair of curtains before a pet's place: a tap draws them apart or shut over half a second, with a swish that
// runs while they move; taps while they move are not heard. The right curtain is the mirrored one.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreCurtainSocket : public MWBehaviour {
public:
    bool IsOpened() const { return _isCurtainOpened; }
    bool IsMoving() const { return _isAnimationInProgress; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPetstoreCurtainSocket);
    void HandleTap();
    Routine Draw();

    Ref<MWClickableObject> _curtains;
    Ref<Engine::SceneObject> _curtainLeft, _curtainRight;
    bool _isCurtainOpened = false; // drawn apart
    float _maxScale = 1;           // width of a closed curtain
    float _minScale = 0.1f;        // width of an open one
    float _animationDuration = 0.5f;
    Ref<Engine::AudioClip> _curtainAnimationSound;

    bool _isAnimationInProgress = false;
    float _initialYScale = 1;
    Ref<MWAudioController> swish;
    RoutineSlot drawing;
};

} // namespace Mirrowen::Locations
