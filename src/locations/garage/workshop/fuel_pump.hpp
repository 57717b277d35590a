// The fuel pump's nozzle and its price display. The nozzle hangs in its holster on the pump; taken off, it stays
// within the hose's reach, and let go anywhere but in a car's fuel inlet it hangs itself back up. In a car's inlet it
// fills the tank at once, holds the car still, and the display counts up to 00500. A switch on the pump turns the
// nozzle into a sprinkler that waters every seed hole within its circle while it is held.
#pragma once

#include <array>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageGasFillUp;

class MWCGarageGasGun : public MWBehaviour {
public:
    bool hasWater = false;
    Ref<Engine::Transform> minPoints, maxPoints; // corners of the hose's reach
    Ref<MWSocket> hoseSocket;
    Ref<MWClickableObject> hoseSwitch;
    Ref<Engine::Transform> targetPoint;
    float targetRadius = 1;
    Ref<Engine::AudioClip> waterSound;
    Ref<MWAudioController> ac;
    Ref<Engine::SpriteRenderer> gasMask, gasMaskPillar;
    Ref<MWDraggableObject> draggable;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    std::vector<Ref<Extensions::MWESeedHole>> seedHoles;
    std::vector<Ref<Extensions::MWESeedHole>> tempSeedHoles;
    bool inCarSocket = false;

    void PutBack();
    const std::vector<Ref<Extensions::MWESeedHole>>& GetSeedHoles();
    void HandleOnAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleOnAfterLoad(); }

private:
    MW_REFLECTED(MWCGarageGasGun);
    void PickedUp();
    void Held();
    void LetGo();
    void Switch();
};

class MWCGarageGiveGas : public MWBehaviour {
public:
    static constexpr int Digits = 5;
    Ref<MWDraggableObject> draggable;
    std::array<int, Digits> cost{};
    std::vector<Ref<Engine::WorldText>> costText;
    Ref<MWCGarageGasFillUp> car;
    Ref<MWCGarageGasGun> gasGun;
    Ref<Engine::AudioClip> sound;
    Ref<MWAudioController> sountCtrl;

    // What the display shows, digit by digit.
    std::string Shown() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageGiveGas);
    void OverSocket(Ref<MWSocket> socket);
    void LeftSocket();
    void Received(Ref<MWSocket> socket);
    void Removed(Ref<MWSocket> socket);
    void ShowDigit(int i);
    void Restart(Ref<MWSocket> socket);
    Engine::Routine Count(Ref<MWSocket> socket);
};

} // namespace Mirrowen::Locations
