// The hand scanner on the office wall works a hidden lift. Each accepted scan moves it the other way: going down,
// the coffee machine is put away, the aquarium sinks, the wall hatch plays and the two hidden racks come into view;
// going up, the coffee machine comes back, the aquarium rises and, once it is up, the racks are parked out of sight.
// While the coffee machine pours, the scanner refuses with its access-denied sound.
#pragma once

#include <functional>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPoliceCoffeeMachine;

class MWCPoliceLiftDown : public MWBehaviour {
public:
    static constexpr float AquariumDownY = 3.285f, AquariumUpY = 4.43f, ParkedY = 50, ScanPause = 0.25f;

    Core::RComponent handClickR;     // the hand scanner's MWClickableObject
    Core::RComponent coffeeMachineR; // the hatch's MWEClickObjectAnimation, played on every move
    bool isUp = true;
    Ref<Engine::Transform> aquariumTransform;
    Ref<Engine::Transform> socketsGo, socketUpTransform; // the two hidden racks
    Ref<MWCPoliceCoffeeMachine> coffeMachine;
    Ref<Engine::BoxCollider2D> clickableBg, fishTank; // on while the lift is up
    float pitch = 1;                                  // of the access-denied sound
    float socketsPos = 0, socketUpPos = 0;            // local y of the racks while the lift is down
    Ref<Engine::AudioClip> goDownSound, goUpSound, accessDeniadSound;
    std::function<void()> OnRobocopRevealed; // each time the lift has gone down

    void HandClick();
    void GoDown();
    void GoUp();
    void DisableThings();
    bool Ready() const { return static_cast<bool>(handClick); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPoliceLiftDown);
    Routine Start();
    Routine WaitForClick();
    void Travel(bool up);
    void MoveAquarium(float y, bool parkWhenUp);
    void EnableMachineColliders();

    Ref<MWClickableObject> handClick;
    Ref<Extensions::MWEClickObjectAnimation> coffeeMachineAnim;
    Ref<MWAudioController> goDownAc, goUpAc, accessDeniedAc;
};

} // namespace Mirrowen::Locations
