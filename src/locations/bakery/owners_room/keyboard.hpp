// The computer's keyboard: every third press on it changes the picture on the screen to the next one.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryChangeScreenKeyboard : public MWBehaviour {
public:
    static constexpr int PRESSES_PER_SCREEN = 3;

    int screenNumber = 0;
    Ref<Engine::Transform> screenParent; // its first screenNumber children are the screen's pictures

    int ActiveIndex() const { return activeIndex; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryChangeScreenKeyboard);
    void Pressed();
    Engine::SceneObject* Screen(int i) const;

    Required<MWClickableObject> clickable{this};
    int clickcc = 0;
    int activeIndex = 0;
};

} // namespace Mirrowen::Locations
