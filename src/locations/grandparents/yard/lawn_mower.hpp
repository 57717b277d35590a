// The grandparents' toy lawn mower. Its switch starts the engine: the mower drives to the left by itself while its
// front wheel stands on the lawn, cuts every patch of grass it passes over, and switches itself off once it has left
// the lawn. A tap on the running mower switches it off too. A cut patch grows back after regenTime seconds, and a
// patch stored as cut grows back after the room is loaded.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLawnMower : public MWBehaviour {
public:
    // A patch the mower can cut: its first child shows the grass uncut, its second cut.
    struct GrassSubClass {
        Core::RGameObject grass;
        bool hasBeenCut = false;
    };

    std::vector<GrassSubClass> grasses;
    float regenTime = 10;
    Ref<Engine::AudioClip> lawnMowerSound;
    Ref<MWClickableObject> switchHandle, handleHandle;
    Ref<Engine::Transform> firstWheel;    // the mower drives while this point is on the lawn
    Ref<Engine::Transform> betweenWheels; // the blade: the patches it is over are cut

    // How far it drives in a frame.
    static constexpr float Step = 0.02f;

    bool SwitchedOn() const { return switcherIsOn; }
    bool HandleUp() const { return handleIsOn; }
    void Switch();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsLawnMower);
    Routine StartUp();
    Routine Drive();
    Routine GrowBack(std::size_t entry);
    void Tapped();
    void Handle();
    void TurnOff();
    void Cut(GrassSubClass& patch, std::size_t entry);
    static void ShowCut(const GrassSubClass& patch, bool cut);

    bool switcherIsOn = false, handleIsOn = false, canMove = false;
    Ref<MWAudioController> lawnMowerSoundAc;
    RoutineSlot mowerMover;
};

} // namespace Mirrowen::Locations
