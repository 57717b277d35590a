// The slide: a child put at its top waits a second, slides down along a curve to the foot and stands up there.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCPreschoolSlideDown : public MWBehaviour {
public:
    static constexpr float waitTime = 1, slideTime = 1.5f;

    Ref<MWSocket> socket;
    Ref<Engine::SceneObject> endPos;
    Ref<Engine::AudioClip> sound;

    bool Sliding() const { return tempCoroutine.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleRecieveSocket(Ref<MWDraggableObject> dhObject);
    void HandleRemovedSocket(Ref<MWDraggableObject> dhObject);
    void HandleOnVisible(Ref<MWBehaviour> sender);
    Ref<Extensions::MWECharacterController> Rider() const;
    Vec3 Foot() const;
    Routine SlideAnimation();

    RoutineSlot tempCoroutine;
};

} // namespace Mirrowen::Locations
