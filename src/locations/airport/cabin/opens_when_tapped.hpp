// Cabin props that open and close at a tap: a tray table that grows out of the seat back, a curtain that slides
// aside. A tap during a move is not heard.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportOnClickScale : public MWInteractive {
public:
    Vec2 closedScale{1, 1}, openScale{1, 1};
    bool isOpen = false;
    float animationSeconds = 1;
    bool isAnimating = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine DoStuff();
};

class MWCAirportOnClickTranslate : public MWInteractive {
public:
    Vec2 closedPos{0, 0}, openPos{0, 0};
    bool isOpen = false;
    float animationSeconds = 1;
    bool isAnimating = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine DoStuff();
};

} // namespace Mirrowen::Locations
