// The two banners over the museum's door: a tap gives each a new picture, never the one it had, and never the same
// on both.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumChangeBanner : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> availableList; // the banners' pictures, three at least
    std::vector<Ref<Engine::Sprite>> resetList;     // all of them, as the scene lists them
    Core::RGameObject leftGameObject, rightGameObject;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine Change();
    // A picture drawn among the list's, less those given; none when none is left.
    Ref<Engine::Sprite> DrawOtherThan(std::initializer_list<Ref<Engine::Sprite>> taken);

    Ref<Engine::SpriteRenderer> left, right;
    RoutineSlot changing;
};

} // namespace Mirrowen::Locations
