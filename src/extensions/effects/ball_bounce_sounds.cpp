/*
 * Plays one of two clips at the ball when it hits something, chosen by the layer of the object it
 * hit.
 */
#include "extensions/effects/ball_bounce_sounds.hpp"

#include "core/sound/sounds.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEOnGroundSound::WhenCollisionEnter(const Engine::Collision2D& collision) {
    // A contact without a collider counts as ground; the test comes first because the layer is
    // read through the collider.
    const bool net = collision.collider && collision.collider->Owner().Layer() == Engine::Layers::Net;
    const Ref<Engine::AudioClip>& clip = net ? ballInNet : ballHittingGround;
    PlayOnce(*this, clip, {.at = this});
}

MW_REGISTER(MWEOnGroundSound, Core::MWInteractive) {
    MW_FIELDS(MWEOnGroundSound, ballHittingGround, ballInNet);
}

} // namespace Mirrowen::Extensions
