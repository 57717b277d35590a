// A lipstick or a hair dye: brought over a doll's hover region of its tag, it colours the lips or the hair.
#pragma once

#include "core/sockets/mw_hovering.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEColor : public Core::MWInteractive {
public:
    enum class Component : std::int32_t { Lipstick = 0, Hair = 1 };
    Component component = Component::Lipstick;
    Engine::Color color = Engine::Color::White();
    Core::MWHoverTag socket; // the hover regions that react
    Engine::Ref<Engine::AudioClip> sound;

protected:
    void OnOverHoverEnter(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEColor);
};

} // namespace Mirrowen::Extensions
