// The treadmill: a doll put on its belt runs. The breathing mask that hangs from the machine on its hose jumps to her
// mouth, she and the mask bob to the rhythm of running, the motor hums, the hose follows the mask and the machine's
// screen is told "True". Taking her off stops it all, parks the mask out of sight and tells the screen "False".
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class Material;
class TargetJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHospitalThreadmill : public MWBehaviour {
public:
    // The mask: its parent carries the machine told "True" and "False"; its first child is where the hose is fixed.
    Core::RGameObject mask;
    Ref<Engine::Transform> end; // the hose's fixed end; its children are the links
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Material> material;
    float width = 0.1f;

    bool isOn = false; // it runs; follows the belt at every start, so it is not stored
    bool IsSetUp() const { return setUp; }
    const std::vector<Ref<Engine::Transform>>& Points() const { return points; }

    // Where the mask waits while nobody runs: below the floor, out of sight.
    static constexpr Vec3 parked{0, -7, 0};

protected:
    void WhenStarted() override;

private:
    Routine YSetup();
    Routine YMoveLine();
    void SetMask(const Extensions::MWECharacterController* character);
    void SetMask(Vec3 position);
    void PlaySound();
    void StopSound();
    void MoveLine();
    void HandleRecieve(Ref<MWDraggableObject> object);
    void HandleRemove();
    void Tell(const char* event);
    void ShowLine(bool show);

    bool setUp = false;
    std::vector<Ref<Engine::Transform>> points;
    Ref<MWAudioController> aud;
    Ref<MWSocket> socket;
    Ref<Engine::LineRenderer> line;
    Ref<Engine::TargetJoint2D> target;
    RoutineSlot setup, moveLine;
};

} // namespace Mirrowen::Locations
