// The cinema's popcorn machine with its three colour buttons. An empty box in its tray and a colour pressed, the
// machine shuts its lid and the box fills a portion a second up to five, held in the tray; full, the box's parts of
// that colour answer taps. A save mid-fill stops the machine and leaves the box at the level reached, free to lift.
#pragma once

#include <cstdint>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEPopcornBox;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCinemaPopcornMachine : public MWBehaviour {
public:
    enum class whatPopCornIsSelected : std::int32_t { blue = 0, red = 1, yellow = 2 };
    static constexpr float StepTime = 1, RunTime = 5;

    Ref<MWClickableObject> redButton, yellowButton, blueButton;
    Ref<Engine::Sprite> redSprite, yellowSprite, blueSprite;
    Ref<MWDraggableObject> redPopcorn, yellowPopcorn, bluePopcorn;
    Ref<Extensions::MWEInstantiateParticleSystem> redInst, yellowInst, blueInst;
    Ref<MWSocket> popcornSocket;
    bool autoStart = false;
    Ref<Engine::Animator> anim;
    Ref<Engine::AudioClip> loopSound;
    whatPopCornIsSelected selectedPopcornColor = whatPopCornIsSelected::blue;
    bool isPlaying = false;
    Ref<Extensions::MWEPopcornBox> popcornBox;

    void HandleRedButton() { Choose(whatPopCornIsSelected::red); }
    void HandleYellowButton() { Choose(whatPopCornIsSelected::yellow); }
    void HandleBlueButton() { Choose(whatPopCornIsSelected::blue); }
    void generatePopcorn();
    void Fill();
    void Reset();
    bool MachineLocked() const { return machineHeld.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCCinemaPopcornMachine);
    void Choose(whatPopCornIsSelected colour);
    void BoxReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> box);
    void BoxRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject> box);
    Ref<Extensions::MWEPopcornBox> BoxInSocket() const;

    Ref<Extensions::MWEInstantiateParticleSystem> selectedParticle;
    Ref<Engine::Sprite> selectedFillPopcorn;
    Ref<MWDraggableObject> selectedPopcorn;
    Held boxHeld, machineHeld; // the box in the tray and the machine's own touch area, while a fill runs
    TimedCall nextStep, reset;
};

} // namespace Mirrowen::Locations
