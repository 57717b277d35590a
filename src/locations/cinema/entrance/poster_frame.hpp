// The poster frame by the doors: each tap shows the next film's poster, and after the last the first again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaEntrancePosters : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> posters;
    int index = 0; // the poster shown

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    void Show();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> frame;
};

} // namespace Mirrowen::Locations
