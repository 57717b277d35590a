// A toy catapult. A press plays its frames one after another, carrying the rock's socket along with the arm, and at
// the throwing frame the rock is let go and flung up and away; then it stands ready again. Presses during a throw are
// ignored. Times are seconds of game time.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECatapult : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> animations; // the frames, one shown at a time
    std::vector<Ref<Engine::Transform>> socketPos;    // where the rock's socket stands in each frame
    int throwingState = 0;                            // the frame at which the rock flies
    float frameSpeed = 0.1f;
    Ref<Core::MWSocket> rockPos;
    Ref<Engine::AudioClip> catapultSound;
    bool isPlaying = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWECatapult);
    void ShowFrame(int index, bool shown);
    void MoveRock(int index);
    void Fling();
    void SetTouchable(bool on);
    void Rest();
    Engine::Routine Throw();
};

} // namespace Mirrowen::Extensions
