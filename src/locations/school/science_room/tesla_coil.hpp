// The tesla coil: while a finger presses it, it buzzes and crackles, and the hair of everyone in the room stands on
// end, but for those under a hat or a mask that hides the hair. As many can be served at once as there are
// standing-hair pictures. Let go, a room change or a save, and the hair lies down again.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolTesla : public MWInteractive {
public:
    Ref<Engine::SceneObject> roomParent;         // whose characters are served
    std::vector<Ref<Engine::SceneObject>> hairs; // the standing-hair pictures, one per character at once
    Ref<Engine::AudioClip> loop;
    Ref<Engine::Transform> hairsParent; // where the pictures wait while not worn
    bool isOn = false;
    int i = 0; // pictures handed out

    void Reset();
    // Whether the doll gets standing hair: nothing on her head, and no mask that hides the hair.
    static bool HairShows(const Extensions::MWECharacterController& character);

protected:
    void WhenStarted() override;
    void WhenSaving() override { Reset(); }
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { Reset(); }

private:
    void MWCameraManager_Instance_onRoomChanged() { Reset(); }
    void ShowEffects(bool shown);

    Ref<Engine::Animator> animator;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
