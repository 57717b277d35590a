// The entrance's billboards: one whose caption is shown in the player's language, and one that scrolls to another
// poster, drawn at random, on each tap.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
}

namespace Mirrowen::Locations {

class MWCAirportBillboardText : public MWBehaviour {
public:
    Ref<Engine::WorldText> text;
    std::string transKey;
    std::string translation;

protected:
    void WhenStarted() override;
};

class MWCAirportBillboardImageChange : public MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> ads; // the posters
    Vec3 shownPos{}, parkedPos{};              // world places of the poster on show and of those waiting
    float outY = 0;                            // world y where a poster scrolled out ends

    int index = 0;       // the poster on show
    int helpMyIndex = 0; // the poster coming in

    void ResetPos();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Held scrolling; // the billboard's collider, off while a poster scrolls
};

} // namespace Mirrowen::Locations
