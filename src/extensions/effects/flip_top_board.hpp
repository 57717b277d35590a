// A board whose top flips open and shut at each press, with a sound when it opens.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEActionBoard : public Core::MWInteractive {
public:
    Engine::Ref<Engine::SpriteRenderer> topSprite;
    Engine::Ref<Engine::AudioClip> sound;
    bool isOpen = false;

protected:
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEActionBoard);
};

} // namespace Mirrowen::Extensions
