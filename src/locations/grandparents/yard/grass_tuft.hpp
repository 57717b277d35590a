// A tuft of grass beside the yard's path and the place where a trimming tool cuts it. Cut, the tuft lies flat for
// delayToGrow seconds, then grows back to its full height over five seconds and can be cut again. A tuft stored
// while short grows back once the room is loaded.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsGrassSprite : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> trimmed; // the cut look, shown while the tuft is short
    Ref<Engine::Transform> growThis;     // the tuft, scaled in height
    float delayToGrow = 3;
    bool canBeCut = true;
    // Raised once the tuft has grown back.
    Delegate CanBeCut;

    static constexpr float GrowTime = 5;
    static constexpr float Flat = 0.01f;

    // Cuts the tuft when it can be cut; always answers false, the tuft's flag after the call.
    bool CutGrass();
    void StartGrowing();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsGrassSprite);
    Routine Grow();

    RoutineSlot growing;
    TimedCall delay;
};

class MWCGrandparentsGrassSocket : public MWBehaviour {
public:
    Core::RComponent grassSprite; // the tuft's transform
    bool canBeCut = true;

    // Cuts the tuft once; refuses until the tuft has grown back.
    void CutGrass();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsGrassSocket);
    void GrownBack(Ref<MWBehaviour> tuft);

    Ref<MWCGrandparentsGrassSprite> grass;
};

} // namespace Mirrowen::Locations
