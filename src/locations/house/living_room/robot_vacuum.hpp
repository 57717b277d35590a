// The robot vacuum: a tap sends it from its dock round a fixed circuit of points and home again, where it switches
// itself off. While on it shows its lit look and hums; a tap on the way stops it where it is, and the next sends it
// on. Its drawing order follows its height on screen, so it passes in front of and behind the furniture.
#pragma once

#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeRoombaRobot : public Core::MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> path; // the circuit; path[0] is the dock, where a circuit ends
    float roombaSpeed = 1;                    // world units a second
    Ref<Engine::SceneObject> onState;         // shown while it is on
    bool isOn = false;
    Ref<Engine::AudioClip> workingSound; // looped while it is on

    int PathIndex() const { return pathIndex; }
    void SwitchState(bool state);
    void MoveTo(int index);
    void UpdateSortingOrder();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeRoombaRobot);
    void HandleOnPointerDown(Ref<Core::MWBehaviour> sender, Vec2 position);

    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::SortingGroup> sortingGroup;
    int pathIndex = 0; // the next point of the circuit
    Ref<Core::MWAudioController> audioController;
    Engine::Tween move;
};

} // namespace Mirrowen::Locations
