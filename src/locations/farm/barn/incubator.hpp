// The barn's incubator: once each of its three egg places holds an egg it closes its lid, hums and counts twenty
// seconds down on its display; then a chick comes out for each egg and the eggs are gone. The egg places take only
// eggs. A room saved while it incubated starts the count again from the beginning.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFarmHouseIncubator : public MWBehaviour {
public:
    static constexpr int Steps = 21;

    Core::RComponent rTextMesh, lid;
    Ref<Core::MWClickSpawner> spawner1, spawner2, spawner3;
    Core::RGameObject rsocket1, rsocket2, rsocket3;
    Ref<Engine::AudioClip> loopSound, hatchSound;
    bool isOn = false;
    int timerSeconds1 = 2, timerSeconds2 = 0;

    void StartMachineIfReady();
    bool Started() const { return bound; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    Routine StartUp();
    Routine StartIncubator();
    void OnSocketReceived() { StartMachineIfReady(); }
    void Show(const char* text);
    void ShowLid(bool incubating);
    std::vector<Ref<MWSocket>> Sockets() const { return {socket1, socket2, socket3}; }

    Ref<MWSocket> socket1, socket2, socket3;
    Ref<Engine::WorldText> textMesh;
    Ref<MWAudioController> loopAC;
    RoutineSlot incubation;
    std::vector<Held> locks;
    bool bound = false;
};

// A place that takes only eggs: food whose name holds "egg", in any case.
class MWCFarmHouseOnlyEggs : public MWBehaviour {
public:
    bool HandleIgnore(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
