// The popcorn machine: an empty box put in its tray starts it (as does its button with an empty box there); for 5 s
// it runs, popcorn bursts, and the box fills a portion a second up to five, the box held in the tray. A full box can
// be carried off, and its spawner of the chosen colour hands out popcorn. A save mid-fill stops the machine and leaves
// the box at the level reached, free to be lifted.
#pragma once

#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEPopcornBox;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCStoresSimplePopcornMachine : public MWBehaviour {
public:
    enum class whatPopCornIsSelected : std::int32_t { blue = 0, red = 1, yellow = 2 };
    static constexpr float StepTime = 1.f, RunTime = 5.f;

    Ref<MWClickableObject> popcornButton;
    Ref<Engine::Sprite> popcornSprite;
    Ref<MWSocket> popcornSocket;
    Ref<Extensions::MWEInstantiateParticleSystem> popcornInst;
    Ref<Engine::AudioClip> loopSound;
    whatPopCornIsSelected selectedPopcornColor = whatPopCornIsSelected::blue;
    Ref<Engine::SceneObject> machineOn, machineOff;
    Engine::Event<> OnPopcornGenerated;

    bool isPlaying = false;
    Ref<Engine::ParticleSystem> popcornParticleSystem;
    Ref<Extensions::MWEPopcornBox> popcornBox;

    void Fill();
    void Reset();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void BoxReceived(Ref<MWDraggableObject> box);
    void BoxRemoved(Ref<MWDraggableObject> box);
    void ButtonTapped();
    void StartFill();
    Ref<Extensions::MWEPopcornBox> BoxInSocket() const;
    void ShowOn(bool on);

    Held boxHeld;
    TimedCall nextStep, reset;
};

} // namespace Mirrowen::Locations
