// Grandpa's armchair. A doll seated in it plays the chair's animation, whose events carry the seat along through the
// chair's three poses; a doll lifted out stops it and the seat snaps back to where it stood.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsMovingChair : public MWBehaviour {
public:
    Core::RComponent rChair; // the seat's socket
    Vec3 socketPositionState2{}, socketPositionState3{};

    // Called by the chair's animation.
    void SetPositionForSocketState1();
    void SetPositionForSocketState2();
    void SetPositionForSocketState3();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsMovingChair);
    Routine Bind();
    void Seated();
    void Left();
    void Play(std::string_view state);
    void PutSeat(Vec3 at);

    Ref<MWSocket> chairSocket;
    Vec3 defaultSocketPosition{};
};

} // namespace Mirrowen::Locations
