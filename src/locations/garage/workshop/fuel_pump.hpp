// The fuel pump's price display. In a car's inlet the nozzle fills the tank at once, holds the car still, and the
// display counts up to 00500.
#pragma once

#include <array>
#include <vector>

#include "locations/behaviour.hpp"
#include "locations/shared/fuel_nozzle.hpp"

namespace Mirrowen::Engine {
class WorldText;
}

namespace Mirrowen::Locations {

class MWCGarageGasFillUp;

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
