// The ball on a string by the court: it swings while someone stands on either side of it, and when the last one
// leaves it springs back to hang straight.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolMovingBall : public MWBehaviour {
public:
    Ref<MWSocket> left, right;
    Ref<Engine::SceneObject> stringWithBall; // turned about z

    bool IsPlaying() const { return isPlaying; }

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender);
    void Socket_OnRemovedObject(Ref<MWBehaviour> sender);
    void DoLoopTween();

    bool isLeft = false, isRight = false, isPlaying = false;
};

} // namespace Mirrowen::Locations
