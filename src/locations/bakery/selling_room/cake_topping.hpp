// A topping for the cake builder's top tier (a cherry): while it is carried, the top place of the top tier of the
// builder in use shows it pale, as long as that place is empty.
#pragma once

#include <string>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBakeryCakeDecorationGhostEffect : public MWInteractive {
public:
    Core::RGameObject decorSocket; // its direct children are the builders
    std::string decorPos = "decor_socket_top";

protected:
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryCakeDecorationGhostEffect);
    void SetGhost(Ref<Engine::Sprite> sprite);
};

} // namespace Mirrowen::Locations
