// A washroom tap: each tap of a finger turns it on or off, and it shows which.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolTap : public MWInteractive {
public:
    Ref<Engine::Sprite> onSprite, offSprite;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolTap);
    bool isOn = false;
    Ref<Engine::SpriteRenderer> spr;
};

} // namespace Mirrowen::Locations
