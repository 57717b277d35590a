// The wall picture: it swings and shows the next picture at each tap. Times are seconds of game time.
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

// A picture on a hinge: a tap gives it a push to one side and shows the next of its pictures.
class MWCHomePainting : public MWBehaviour {
public:
    static constexpr float push = 10;

    std::vector<Ref<Engine::SceneObject>> frames; // exactly one shows
    int index = 0;                                // the picture the next change shows
    bool isStatic = false;                        // changes without swinging

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    void ShowNext();

    Ref<Engine::Rigidbody2D> rigidBody;
};

} // namespace Mirrowen::Locations
