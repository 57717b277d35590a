// The kids room's desk chair: a tap on its lever sends the seat up, the next one down again, with a doll on it or
// not. The lever takes no tap while the seat moves.
#pragma once

#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsHydraulicChair : public MWBehaviour {
public:
    static constexpr float MoveTime = 0.2f;

    bool isUp = false;
    float moveAmount = 0.5f;

    bool Moving() const { return lock.Holding(); }

protected:
    void WhenStarted() override;
    // A save never keeps the seat half way: it is put where it was going first.
    void WhenSaving() override;

private:
    void Tapped();

    Ref<MWSocket> socket;
    Ref<MWClickableObject> clickable;
    Held lock;
    Engine::Tween seatMove, leverMove;
};

} // namespace Mirrowen::Locations
