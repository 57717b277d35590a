// The honey pot under the hive. Its bar shows how much honey the bees have brought; with a jar in its socket, a tap
// on its button pours honey into the jar, a level every fifth of a second, until the jar is full or the pot empty.
// The jar's pictures hold one child per level, the empty one first. The honey is counted by the pot's state machine
// ("counter"), which the bees fill.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFarmHouseHoneySocket : public MWBehaviour {
public:
    static constexpr float LevelTime = 0.2f;

    Ref<Engine::Transform> bar;
    Ref<MWSocket> socket;
    Ref<MWClickableObject> click;
    float offset = 0.1f; // the bar's height per unit of honey
    Vec3 beginBarPos;    // the bar's local place when the pot is empty
    int spriteLastIndex = 4;
    Ref<Engine::AudioClip> pourHoney;
    bool hasBeenPressed = false;

    int HoneyUnits() const;
    int GetLevelForHoney(MWDraggableObject& jar) const;
    bool IsPouring() const { return pouring.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void Tapped();
    void ShowLevel(MWDraggableObject& jar, int level);
    void Lower(int units);
    Routine Pour(Ref<MWDraggableObject> jar);

    Ref<Engine::StateMachine> honey;
    RoutineSlot pouring;
};

} // namespace Mirrowen::Locations
