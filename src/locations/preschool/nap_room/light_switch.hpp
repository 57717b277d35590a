// The light switch by the door: the room's lights are on when the room opens, and each tap turns them off or on
// again, the switch showing which.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolSwitch : public MWInteractive {
public:
    Ref<Engine::Sprite> onSprite, offSprite;
    Ref<Engine::Transform> lightSprites; // the lights it switches

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolSwitch);
    bool isOn = true;
    Ref<Engine::SpriteRenderer> spr;
};

} // namespace Mirrowen::Locations
