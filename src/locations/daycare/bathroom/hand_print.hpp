// The big hand print on the bathroom wall: every tap paints it again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareHandColor : public MWBehaviour {
public:
    const std::vector<Color>& Colours() const { return list; }

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> sr;
    std::vector<Color> list;
};

} // namespace Mirrowen::Locations
