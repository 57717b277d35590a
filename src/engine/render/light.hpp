// A light of the 2D world, drawn as its glow: the sprites of its object and below it show, tinted in its colour,
// while the light is enabled, and hide while it is not. A lamp's halo or a ride's bulbs are such a light over a soft
// picture, and the rooms look dark around them at night through the material their sprites are drawn with.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class Light : public Behaviour {
public:
    Color color = Color::White();
    float intensity = 1; // the glow's alpha

protected:
    void WhenEnabled() override { Show(true); }
    void WhenDisabled() override { Show(false); }

private:
    void Show(bool on);
};

} // namespace Mirrowen::Engine
