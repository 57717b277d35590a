// Per body and pose corrections for a pair of shoes whose pictures need them: after each pose change of the wearer,
// the matching modules nudge and turn the two shoes from where the doll's feet put them. Modules for adults count
// only for their gender; several matching modules add up. Sits on the shoes' object.
#pragma once

#include <vector>

#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEShoes;

class MWEShoesPositionHandler : public Core::MWBehaviour {
public:
    struct ShoeModule {
        CharacterBodyType bodyType = CharacterBodyType::Adult;
        CharacterGender gender = CharacterGender::Male;
        CharState state = CharState::Standing;
        Engine::Vec2 rightOffset, leftOffset;      // local units
        float rightRotation = 0, leftRotation = 0; // degrees about z
    };

    std::vector<ShoeModule> shoeModules;

    // Finds the wearer among the parents and remembers where the pose table puts its feet.
    void SetupCharacter();
    void SaveOriginalPositions();
    // Applies the modules one frame later, once the feet are placed.
    void SetProperties();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEShoesPositionHandler);
    void OnEquip();
    void OnUnequip();
    void OnStateChanged(CharState state);
    void Listen(MWECharacterController* character);
    Engine::Routine Correct();
    Engine::Routine ResetPositions();
    RoutineSlot correcting; // the correction, or the way back, running now

    Ref<MWEShoes> shoes;
    Ref<MWECharacterController> character;
    Engine::Vec2 positionRight, positionLeft;
    Engine::Quat rotationRight = Engine::Quat::Identity(), rotationLeft = Engine::Quat::Identity();
};

} // namespace Mirrowen::Extensions
