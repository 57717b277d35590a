// The yard's pile of leaves: while something blows it, it shrinks a picture at a time down to the bare ground; left
// alone, it builds up again a picture at a time to the full pile.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLeafPile : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> leaves; // from the bare ground to the full pile
    int currentState = 0;                    // the picture shown
    float regenerationRate = 1;              // seconds a picture up
    float blowingRate = 0.3f;                // seconds a picture down
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Event<> OnBoolChanged;

    bool IsBeingBlown() const { return isBeingBlown; }
    // Every setting starts the pile's step anew, even to the value it has.
    void SetIsBeingBlown(bool value);

protected:
    void WhenStarted() override;
    // A saved pile is not being blown: whatever blew it is not there after a load.
    void WhenSaving() override { isBeingBlown = false; }

private:
    MW_REFLECTED(MWCGrandparentsLeafPile);
    void BlowStep();
    void Show();
    Routine Shrinking();
    Routine Growing();

    bool isBeingBlown = false;
};

// The pile's blowing place: a leaf blower held over the pile blows it until the blower leaves or is let go.
class MWCGrandparentsLeafBlowPlace : public MWBehaviour {
public:
    Ref<MWCGrandparentsLeafPile> pile;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsLeafBlowPlace);
    void Blown() { Blow(true); }
    void Left() { Blow(false); }
    void Blow(bool on);

    Required<MWHovering> region{this};
};

} // namespace Mirrowen::Locations
