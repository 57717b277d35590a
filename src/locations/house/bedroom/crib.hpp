// The crib: it takes only dolls of one body type.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
}
namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWECharacterController;
class MWEObjectAnimation;
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// A place that senses and takes only dolls of one body type: a crib for babies.
class MWCHomeReceiveThat : public MWBehaviour {
public:
    Extensions::CharacterBodyType characterType = Extensions::CharacterBodyType::Baby;

protected:
    void WhenStarted() override;

private:
    bool Ignore(Ref<Core::MWDraggableObject> draggable, Vec2 position);

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
