// The helipad's smaller pieces: the helicopter's tail rotor, its paint, the pad's chasing lights, a rotor hum that a
// tap starts and stops, the windsock that flutters when tapped, and the arm that lowers the control panel out of
// sight and raises it again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationBottomBlade : public MWBehaviour {
public:
    float rotatingwind = 0.4f; // seconds a turn
    Ref<Engine::SceneObject> rotatingblade;
    Ref<Engine::AudioClip> sound;

    void StartRotating();
    void StopRotating();
    bool Rotating() const { return turning.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    Routine RotatingWind();

    Ref<MWAudioController> ac;
    RoutineSlot turning;
};

class MWCFireStationHelicopterColor : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> parts;
    std::vector<Color> colors;
    int index = 0;

    void ChangeParts(int offset);

protected:
    void WhenStarted() override { ChangeParts(0); }
};

class MWCFireStationLightsColor : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> lightsList;
    int animationType = 0;
    bool playJustOneType = false;
    int typeToPlay = 0;

    // The lights button's action.
    void LightsController();
    bool isPlaying() const { return playing; }

private:
    void Start(int type);
    void ResetAnimation();
    void Light(std::size_t i, bool on);
    Routine LightAnimation1();
    Routine LightAnimation2();
    Routine LightAnimation3();

    bool playing = false;
    RoutineSlot pattern;
};

class MWCFireStationHeliTopRotorSound : public MWBehaviour {
public:
    Ref<MWClickableObject> click;
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Ref<MWAudioController> ac;
};

class MWCFireStationWindShock : public MWBehaviour {
public:
    Ref<Engine::Sprite> Original, Sprite1, Sprite2;
    float FlickerTime = 0.2f;
    bool isOff = true;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;

private:
    void Tapped();
    Routine BeginFlicker();

    Ref<Engine::SpriteRenderer> ren;
    Vec3 originalT;
    Ref<MWAudioController> ac;
    RoutineSlot flicker;
};

class MWCFireStationControlPanelShowHide : public MWBehaviour {
public:
    Ref<Engine::SceneObject> pannel;
    Ref<MWClickableObject> buttonDown, buttonUp;
    bool isDown = false;
    float offset = 3;

protected:
    void WhenStarted() override;

private:
    void Down();
    void Up();
    Routine Slide(Ref<MWClickableObject> button, float by, bool down);

    RoutineSlot sliding;
};

} // namespace Mirrowen::Locations
