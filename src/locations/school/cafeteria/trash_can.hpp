// The cafeteria's trash can: whatever is thrown in, its lid flips up and falls shut again. It takes everything.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolCafeteriaTrash : public MWBehaviour {
public:
    static constexpr float FlipTurn = 0.208f, FlipTime = 0.4f, CloseTime = 0.8f;

    Core::RGameObject lid;

    void OriginPos();

protected:
    void WhenStarted() override;

private:
    void Socket_OnBeforeReceivedObject();

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
