// The make-up store's sticker cabinet: one page in view, a left and a right arrow; pages switch at once and wrap
// around. Every visit starts on the cabinet's start page.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestStickerCabinet : public MWBehaviour {
public:
    static constexpr float HiddenY = 200; // local y of the pages out of view

    Ref<MWClickableObject> leftArrow, rightArrow;
    std::vector<Ref<Engine::SceneObject>> pagesToScroll; // at least one
    int pageToStartOn = 0;

    int pageIndex = 0;

    void DisablePages();
    void EnablePage();

protected:
    void WhenStarted() override;

private:
    void OnPointerDownHandler(Ref<MWBehaviour> sender);
};

} // namespace Mirrowen::Locations
