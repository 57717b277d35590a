// The strength dial on top of the high striker: a round game of the arcade's kind whose play button starts and stops
// a needle swinging from side to side until the round ends.
#pragma once

#include "engine/tween/ease.hpp"
#include "locations/park/arcade/arcade_game.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1HammerGamePrototype : public MWCBrisko1Game {
public:
    static constexpr const char* SWING_TWEEN = "MoveAim";

    Ref<Engine::SceneObject> aim; // the needle
    Vec3 startRotation{0, 0, 40};
    Vec3 endRotation{0, 0, -40};
    float speed = 1;
    Engine::Ease easyType = Engine::Ease::InQuad;

    void PlayButton_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void StartGame() override;
    void StopGame() override;
};

} // namespace Mirrowen::Locations
