// The treasure buried in the sand. Dropping the shovel on the covering pile digs: the shovel goes for a moment, the
// digging plays and one stage of sand moves onto the pile beside it. Three digs empty the pile and uncover the chest,
// which can then be opened and carried off; digging in the other pile moves the sand back and buries it again, shut.
// A dig or a save that comes before the sand has settled puts every pile as it was going to be at once.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Locations {

class MWCBuriedTreasure : public Engine::Behaviour {
public:
    static constexpr float DelayAfterAnimation = 1.85f;
    static constexpr float HIDE_AFTER = 0.4f, SHOW_AFTER = 1;
    static constexpr int STAGES = 3;

    Core::RComponent rAnim; // the digging, with a state for each pile
    Core::RComponent rTargetSandPile, rDestinationSandPile, rTreasureSocket, rShovelDefaultPosition, rTreasureChest;
    std::vector<Core::RGameObject> rTargetSprites, rDestinationSprites; // the stage pictures, stage 0 first
    Ref<Engine::AudioClip> diggingSound;
    int count = 0; // the stage both piles are read from

    bool Ready() const { return ready; }
    bool ShovelHidden() const { return static_cast<bool>(shovelObject); }
    bool SettlingSand() const { return !pending.empty(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    Routine StartUp();
    void ShovelSand(Ref<Core::MWBehaviour> sender, Ref<MWDraggableObject> shovel);
    void MoveSand(MWSocket& pile);
    void EnableDraggable(MWDraggableObject& shovel, bool state);
    void EnableTreasureChest(bool state);
    void ShovelBack();
    void YSetSandVisibility(Ref<Engine::SceneObject> picture, float time, bool state);
    // The pictures still to change are put as they were going to be, and the shovel's return waits no more.
    void SettleSand();
    static void EnablePile(MWSocket& pile, bool state);
    static Ref<Engine::SceneObject> Stage(const std::vector<Ref<Engine::SceneObject>>& pictures, int i);

    struct PendingPicture {
        Ref<Engine::SceneObject> picture;
        bool state = false;
        TimedCall call;
    };

    Ref<Engine::StateMachine> anim;
    std::vector<Ref<Engine::SceneObject>> targetSprites, destinationSprites;
    Ref<MWSocket> targetSandPile, destinationSandPile, treasureSocket, shovelDefaultPosition, currentSocket;
    Ref<Engine::Transform> treasureChest;
    Ref<MWDraggableObject> shovelObject;
    std::vector<PendingPicture> pending;
    TimedCall shovelReturn;
    RoutineSlot startUp;
    bool doneLeft = false, doneRight = false, ready = false;
};

} // namespace Mirrowen::Locations
