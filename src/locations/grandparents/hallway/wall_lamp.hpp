// The hallway's wall lamp with its pull cord. A tap pulls the cord down; at the bottom the light goes on or off and
// the cord springs back up. Quick taps pull again from wherever the cord is, and the cord always springs back to
// where it hangs.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsWallLamp : public MWBehaviour {
public:
    static constexpr float PullTime = 0.3f, BackTime = 0.2f;

    Ref<Engine::SceneObject> lightGO, laceGO;
    Ref<Engine::AudioClip> startSound, endSound;
    float yOffset = 0.2f;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleTap();
    void StartAnimation();
    void EndAnimation();

    Ref<MWClickableObject> clickable;
    Vec3 hangs{0, 0, 0}; // where the cord hangs at rest
};

} // namespace Mirrowen::Locations
