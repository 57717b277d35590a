// The toy helicopter of the playground and its remote. While the playground is in view the helicopter flies to and fro
// by itself, its rotor turning and its engine humming, resting a while between flights. A tap hands it to the child:
// it hovers where it is, a four-button remote shows at the bottom right of the screen and moves it about inside the
// room's box, and the camera follows it. Another tap, or a save, hides the remote and lets it roam again. Leaving the
// room parks a roaming helicopter at its start and hides the remote of a steered one. Nothing of it is kept.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCRoamingHelicopterRemote;

class MWCRoamingHelicopter : public MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> states; // rotor frames, one shown at a time
    float time = 4;                               // seconds of one flight
    bool randomStartInterval = true;              // rest 15 to 29 s with the engine off between flights
    Ref<Engine::AudioClip> sound;
    Vec2 roamFrom, roamTo;
    Vec3 rotation; // the tilt in flight
    Core::RComponent remote;
    float moveBy = 5;
    float roomLeftLimit = 0, roomRightLimit = 0, roomUpLimit = 0, roomDownLimit = 0;

    MWBehaviour::Delegate OnPointerTap;
    bool Roaming() const { return _roaming; }
    bool EngineStarted() const { return _engineStarted; }
    bool Start() const { return _start; }
    int CurrentState() const { return _currentState; }

    void StartEngine();
    void StopEngine();
    void StartRoaming();
    void StopRoaming();
    void SwitchRoamingDirection();
    void GoLeft();
    void GoRight();
    void GoUp();
    void GoDown();
    void StopMoving();
    void ShowRemote();
    void HideRemote();
    void SwitchStates();

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCRoamingHelicopter);
    enum class Way { Left, Right, Up, Down };
    void Go(Way way);
    void RoomChanged(const Core::RoomInformations& room);
    void RoamCheck();
    void Mirror(bool mirrored);
    void Tilt(bool negated);
    void BackToRoaming();
    Ref<MWCRoamingHelicopterRemote> Remote();

    bool _roaming = true;
    int _currentState = 0;
    bool _start = true;
    bool _engineStarted = false;
    Ref<MWAudioController> _audio;
    bool _inPlayground = false;
    bool _goingLeft = false, _goingRight = false, _goingUp = false, _goingDown = false;
    Ref<MWCRoamingHelicopterRemote> _remote;
    TimedCall rotor;
    TimedCall nextFlight;
};

class MWCRoamingHelicopterRemote : public MWBehaviour {
public:
    Ref<MWClickableObject> left, right, up, down;
    Core::RComponent rHelicopter;

    void Toggle(bool enable);

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override { Bind(); }

private:
    MW_REFLECTED(MWCRoamingHelicopterRemote);
    void Bind();
    void HelicopterTapped();
    void Left() { Steer(&MWCRoamingHelicopter::GoLeft); }
    void Right() { Steer(&MWCRoamingHelicopter::GoRight); }
    void Up() { Steer(&MWCRoamingHelicopter::GoUp); }
    void Down() { Steer(&MWCRoamingHelicopter::GoDown); }
    void Released();
    void Steer(void (MWCRoamingHelicopter::*go)());

    void GoHome();

    Ref<MWCRoamingHelicopter> _helicopter;
    Ref<Engine::Transform> home; // the room's place it waits in while hidden, so that saves find it there
    bool bound = false;
};

} // namespace Mirrowen::Locations
