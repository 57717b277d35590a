// The ghost the mended wire lets out. A press on it while it floats ends the float at once: it vanishes into the
// laughing ghost, which goes a little later. It always floats again from its own place.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsBreakingWire;

class MWCGrandparentsGhostClicked : public MWInteractive {
public:
    Ref<MWCGrandparentsBreakingWire> wire;
    Ref<Engine::SceneObject> ghostAnim;
    std::string animName;
    float timeAfterDisabled = 0;
    Ref<Engine::AudioClip> ghostLaugh;

    void SettingMotion();

protected:
    void WhenCreated() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void DisableGhost();

    Vec2 defaultPosition{0, 0};
    TimedCall disabling;
};

} // namespace Mirrowen::Locations
