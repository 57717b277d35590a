// A ball's contact sounds: one for the net, one for anything else.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEOnGroundSound : public Core::MWInteractive {
public:
    Engine::Ref<Engine::AudioClip> ballHittingGround, ballInNet;

protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWEOnGroundSound);
};

} // namespace Mirrowen::Extensions
