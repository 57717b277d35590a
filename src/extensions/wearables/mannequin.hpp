// A display figure that wears what a doll wears but never moves: a shop's dummy, a tailor's form. It has a doll's
// body sockets and head renderers, a fixed body type and a fixed pose, and no gender; wearables put on it dress for
// it as they would for a doll of that body. Its shoes stand at its own places per body type, and what it wears on
// its head is sorted by its own, simpler rule: a hat that hides hair, or a mask that does not keep it, hides the wig.
// Positions are local units of the shoes socket.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Extensions {

class MWEHat;
class MWEMask;
class MWEWig;

class MWECharacterMannequin : public Core::MWBehaviour {
public:
    CharacterBodyType bodyType = CharacterBodyType::Adult;
    // The pose shown: an outfit put on takes this very state.
    MWEClothing::ClothStateType outfitState = MWEClothing::ClothStateType::Standing;
    MWECharacterController::CharacterSocketData socketData;
    MWECharacterController::CharacterVisualData visualData;
    Vec2 rightShoePos, leftShoePos; // set when the mannequin is created
    float rightShoeRot = 0, leftShoeRot = 0;

    // Places the shoes socket and the shoe positions for the body type and pose.
    void SetupShoes();
    // Sorts the head; an argument not given is taken from its socket.
    void SortHatAndMask(MWEHat* hat, MWEMask* mask, MWEWig* wig);
    void HideWig();
    void ShowWig();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWECharacterMannequin);
    void SocketsSetup();
    void RemoveItem(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void OnOutfitReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void OnOutfitOn(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Extensions
