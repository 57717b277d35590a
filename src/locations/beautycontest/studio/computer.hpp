// The studio's computer: each tap picks the next backdrop, shown on its own screen and behind the photo stand; the
// choice also picks the border of the next poster.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeautyContestComputerScreen : public MWInteractive {
public:
    int startBackgroundIndex = 0;
    std::vector<Ref<Engine::Sprite>> computerBGs;    // the choices, as the computer's screen shows them
    std::vector<Ref<Engine::Sprite>> photoScreenBGs; // the same choices on the photo backdrop
    Ref<Engine::SpriteRenderer> computerScreen, photoScreen;
    Ref<Engine::AudioClip> tapSound;
    int currentBackgroundIndex = 0;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBeautyContestComputerScreen);
    void Show();
};

} // namespace Mirrowen::Locations
