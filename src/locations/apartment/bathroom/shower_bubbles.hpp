// Two ways a shower takes the shampoo bubbles off. The first sits on the socket under a shower that a state machine
// runs: a doll put there while its "isRunning" is true loses her bubbles at once. The second follows a tub's socket
// and, every six seconds while its shower's water plays, rinses the doll last put into the tub (and its pet, when the
// scene gives one).
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEInstantiateParticleSystem;
class MWEPetController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCApartmentShowerBubbleDestroyer : public MWBehaviour {
public:
    Core::RGameObject RShowerFsm; // the object of the shower's state machine

protected:
    void WhenStarted() override;

private:
    void SocketReceive(Ref<MWDraggableObject> draggable);

    Required<MWSocket> socket{this};
    Ref<Extensions::MWECharacterController> charContr;
};

class MWCApartmentShowerBubbleDestroyer1 : public MWBehaviour {
public:
    static constexpr float checkInterval = 6;

    Core::RComponent bathtubSocket; // the tub's MWSocket
    Ref<Extensions::MWECharacterController> charContr;
    bool hasChar = false;

    bool ShowerIsOn() const;
    void CheckShampoo();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCApartmentShowerBubbleDestroyer1);
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void SocketRemove();

    Ref<Extensions::MWEPetController> pet;
    Ref<Extensions::MWEInstantiateParticleSystem> _part;
    Ref<MWSocket> followed;
    TimedCall checking;
};

} // namespace Mirrowen::Locations
