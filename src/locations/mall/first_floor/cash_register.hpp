// The cash register: its drawer springs open after a few taps, or at once when something is put into it, and shuts
// with the next tap. Each opening puts out one coin; what lies in the drawer can be taken only while it is open. An
// opening drawer may push aside what stands on the counter beside it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/collision_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCMallCashRegister : public MWInteractive {
public:
    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<Core::MWClickSpawner> spawner; // one item each time the drawer opens
    Ref<MWSocket> socket;              // the drawer
    int numberTimesClicked = 0;
    int clickTimeNeeded = 3;
    std::string open = "Open", close = "Close"; // the animator's states
    bool isOpen = false;
    std::vector<Ref<Core::MWPlacementCollider>> pushPlacement; // surfaces whose things the drawer pushes aside
    bool pushLeft = false;

    void StartPushObjects();
    void StopPushObjects();
    bool Pushing() const { return push.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMallCashRegister);
    void Received();
    void Open();
    void Close();
    void Play(const std::string& state);
    void ShutIn();
    Routine ListenOnceSettled();
    Routine PushLoop();
    Routine StopAfter(float delay);

    Ref<Engine::Animator> anim;
    std::vector<Held> shut;                    // the drawer's things, untouchable while it is shut
    std::array<Engine::RaycastHit2D, 16> hits; // what the push ray meets, kept so that a frame allocates nothing
    RoutineSlot push, stop;
};

} // namespace Mirrowen::Locations
