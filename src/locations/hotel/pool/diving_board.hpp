// The diving board: a doll put on its end makes the board bend down and spring back, and is thrown off it, to the
// left and up by default, a little differently each time. Until half a second after the throw the board takes
// nobody else.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCJumpdeck : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> plank; // the board's frames as it bends, shown one at a time
    float jumpLenght = -15;                      // the throw's push across
    float jumpHeight = 11;                       // and up
    float offsetX = 0, offsetY = 0;              // half the spread of each, drawn at every throw
    Ref<Engine::AudioClip> jumpSound;

    static constexpr float FrameTime = 0.05f, Rest = 0.5f;

    Ref<MWSocket> Socket() const { return socket; }
    bool Jumping() const { return jumping.IsRunning(); }
    void Jump();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCJumpdeck);
    void HandleRecieve();
    Routine YJump();

    std::vector<Vec3> pos; // the board's tip as it bends
    Ref<MWSocket> socket;
    RoutineSlot jumping;
};

} // namespace Mirrowen::Locations
