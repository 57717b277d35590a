// Keeps a thing held in a doll's right hand turned with the arm: sitting, the arm is lower, and so is the thing, by
// 67.8 degrees below its angle in that hand. In a mannequin's hand it is turned once, when it is received, if the
// mannequin sits.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWECharacterMannequin;

class MWERotateDraggableWithHand : public Core::MWInteractive {
public:
    static constexpr float SittingDrop = 67.8f; // degrees

protected:
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWERotateDraggableWithHand);
    void StateChanged(CharState state);
    void Apply(CharState state);
    void Forget();

    Ref<MWECharacterController> character;
    Ref<MWECharacterMannequin> mannequin;
};

} // namespace Mirrowen::Extensions
