// The wall picture: it swings and shows the next picture at each tap. Times are seconds of game time.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// A picture on a hinge: a tap gives it a push to one side and shows the next of its pictures.
class MWCHomePainting : public MWBehaviour {
public:
    static constexpr float push = 10;

    std::vector<Ref<Engine::SceneObject>> frames; // exactly one shows
    int index = 0;                                // the picture the next change shows
    bool isStatic = false;                        // changes without swinging

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    void ShowNext();

    Ref<Engine::Rigidbody2D> rigidBody;
};

} // namespace Mirrowen::Locations
