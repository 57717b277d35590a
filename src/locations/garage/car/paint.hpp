// A car's paint: the colour of its body's pictures and of the previews that show the car elsewhere.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarColor : public MWBehaviour {
public:
    Color color{1, 1, 1, 1};
    std::vector<Ref<Engine::SpriteRenderer>> sprites;
    std::vector<Core::RGameObject> preview;

    void UpdateColor();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarColor);
};

} // namespace Mirrowen::Locations
