// What the tools of the bear bath share: the bear they work on, the wobble they stop, their sound, and how near the
// bear a drag must come to count.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class BearController;
class Bounce;

class BathTool : public MWInteractive {
public:
    Ref<Engine::Transform> bearTransform;
    Ref<Engine::AudioClip> sound;
    float sensitivity = 2;

protected:
    void WhenStarted() override;
    // Loops where the tool's sound is a loop.
    virtual bool LoopingSound() const { return true; }
    bool NearBear() const;
    float DistanceToBear() const;
    void Pressed();
    BearController* Bear() const { return bearController.Get(); }

    Ref<BearController> bearController;
    Ref<Bounce> bounceAnimation;
    Engine::OwnSound audio;

private:
    MW_REFLECTED(BathTool);
};

} // namespace Mirrowen::Features
