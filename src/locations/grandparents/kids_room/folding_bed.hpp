// The lower bunk folds away against the wall: its lever lets it down, and folds it up again while nobody lies on it.
// Folding it up drops whatever was left on it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsAutoBed : public MWBehaviour {
public:
    Ref<MWSocket> bedLeft, bedRight;

    bool Moving() const { return leverLock.Holding(); }

protected:
    void WhenStarted() override;

private:
    void LeverUp();
    void Arrived();
    void Returned();
    bool SomeoneLies() const;

    Ref<MWClickableObject> clickable;
    Ref<Engine::Collider2D> leverCollider;
    Required<Extensions::MWEObjectAnimation> anim{this};
    Held leverLock; // a save stores the lever as it normally stands
};

} // namespace Mirrowen::Locations
