// The reception's computer: tapping its keyboard pages through the screens, a page every numClick taps.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCComputer : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> screen;
    std::vector<Ref<Engine::Sprite>> screens;
    Ref<MWClickableObject> keyboard;
    int numClick = 1; // taps a page
    int curScreen = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCComputer);
    void HandleClick();
    void Show();
    int clickNum = 0;
};

} // namespace Mirrowen::Locations
