// A room for the house's machines: the camera, touches and a floor, as the carried figures have them, and a tap.
#pragma once

#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using Engine::TouchScript;
using Engine::Vec2;

class HouseTest : public Extensions::Testing::ExtensionsTest {
protected:
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // A finger that presses, drags to `to` and stays there; Release lets go.
    void Press(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        finger = at;
    }
    void DragTo(Vec2 to, int steps = 8) {
        const Vec2 from = finger;
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        finger = to;
    }
    // Brings what the finger holds so that its place is at `to`: a lifted thing rides above the finger.
    void BringTo(Core::MWBehaviour& held, Vec2 to) {
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - held.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    void Release() {
        TouchScript::Up(1, Pixel(finger));
        Frames(2);
    }
    Vec2 finger{0, 0};
};

} // namespace Mirrowen::Locations::Testing
