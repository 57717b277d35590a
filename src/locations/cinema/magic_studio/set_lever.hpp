// The lever that dresses the studio in its dark or its yellow set: pulled, it sounds and sparkles, the set changes a
// moment later, and the lever rests three seconds before it can be pulled again. The set not shown waits far off.
// The seventh day's gift of the calendar is found in the dark set.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Features {
class MWDayGiftItem;
}

namespace Mirrowen::Locations {

class MWCCinemaChangeScene : public Core::MWInteractive {
public:
    static constexpr Vec3 Parked{1600, 1600, 0};

    Ref<Engine::SceneObject> darkStatic, darkDynamic, yellowStatic, yellowDynamic;
    Ref<Engine::AudioClip> leverSound, sceneChangeSound;
    Ref<Extensions::MWEInstantiateParticleSystem> bubble1, bubble2;
    Ref<Engine::SceneObject> clickableFixer; // switched on for the change
    bool yellowRoomActive = false;
    bool canChange = true;
    bool secondStart = false;
    Engine::Event<> OnSceneChanged;

    void darkEnable();
    void yellowEnable();
    void ChangeScene();
    void DisableClickableFixer();
    void enableLever();
    void PlaySound();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { ChangeScene(); }

private:
    Routine Begin();
    void Show(bool yellow);
    void CancelSteps();

    Ref<Engine::Animator> animator;
    Ref<Engine::ParticleSystem> ps1, ps2;
    std::vector<TimedCall> steps;
    RoutineSlot begin;
};

// The seventh day's gift: handed out while the yellow set shows, the studio changes to the dark set, where the gift
// stands.
class MWCCinemaDay7Gift : public MWBehaviour {
public:
    static constexpr Vec3 GiftPlace{285.837f, 3.567f, 0};

    Ref<Features::MWDayGiftItem> day7gift;

protected:
    void WhenStarted() override;

private:
    void HandleAllocated(Ref<Engine::SceneObject> revealed, bool silent);

    Required<MWCCinemaChangeScene> lever{this};
};

} // namespace Mirrowen::Locations
