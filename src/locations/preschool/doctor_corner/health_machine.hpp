// The doctor corner's health machine. Its hand scanner held over a child starts a count-down on the first screen;
// then the machine looks the child up in the patient register (a child it does not know draws a trouble and is
// written in), shows the trouble on both screens for five seconds and has the printer print its card. Between
// examinations the second screen shows adverts, five seconds each.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPrinter;

class MWCPreschoolHealthMachine : public MWBehaviour {
public:
    static constexpr float ShowFor = 5;

    std::vector<Ref<Engine::Sprite>> countDownFrames;
    std::vector<Ref<Engine::Sprite>> adverts;
    Ref<Engine::SpriteRenderer> screen1, screen2;
    // Condition pictures by condition code, 0 the healthy one; both lists as long, in the printer's card order.
    std::vector<Ref<Engine::Sprite>> conditions1, conditions2;
    Ref<Engine::AudioClip> sound;
    Core::RComponent rPrinter;
    Ref<MWCPreschoolPrinter> printer;

    RoutineSlot examCo; // the scanner reads and stops it too
    RoutineSlot advCo;
    Ref<MWAudioController> ac;

    void StartMachine(int id);
    void StopMachine();
    void StartAds();
    void StopAds();
    void PlayAudio();
    void StopAudio();
    void ShowOnScreen1(Ref<Engine::Sprite> picture);

protected:
    void WhenStarted() override;
    void WhenLoaded() override { StartRoutine(*this, YAssignPrinter()); }

private:
    MW_REFLECTED(MWCPreschoolHealthMachine);
    Routine Examine(int id);
    Routine ComputerScreen();
    Routine YAssignPrinter();
};

// The hand scanner: carried over a child, it starts the machine's count-down; taken off before the count-down ends it
// stops the machine; let go, it glides back to its hook.
class MWCPreschoolHealthMachineScanner : public MWInteractive {
public:
    static constexpr float CountDownStep = 0.7f;
    static constexpr int Order = 11;

    Vec3 origin;
    Ref<MWCPreschoolHealthMachine> healthMachine;
    Ref<Engine::Transform> character; // the child under the scanner this frame
    bool alreadyCalled = false;
    RoutineSlot counterCo;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolHealthMachineScanner);
    Routine CountDown(int id);
    Routine ResetPosition();
    RoutineSlot glide;
};

} // namespace Mirrowen::Locations
