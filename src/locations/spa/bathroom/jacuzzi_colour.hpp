// The jacuzzi's colours: a bottle of bath colour held over the water stays where it is and pours; when its pouring
// frames end, the bubbles take the bottle's colour (blue, green, yellow or red, by its name). A bottle let go before
// the end pours nothing. After a pour the water waits 3 s (2 s after a broken-off one) before it takes another.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSpaJacuzziColor : public MWBehaviour {
public:
    static constexpr float pouredRest = 3, brokenOffRest = 2;

    Ref<Engine::AudioClip> pouringSound;
    std::vector<Ref<Engine::SceneObject>> bubbles; // the bubble pictures to tint
    Ref<Extensions::MWEInstantiateParticleSystem> part;
    Vec2 leftTableLimits, rightTableLimits; // x: left edge, y: right edge of each side table, in world x
    Color blue{85 / 255.f, 119 / 255.f, 1, 1};
    Color green{0, 187 / 255.f, 17 / 255.f, 1};
    Color yellow{227 / 255.f, 189 / 255.f, 0, 1};
    Color red{252 / 255.f, 3 / 255.f, 51 / 255.f, 1};

    bool Pouring() const { return static_cast<bool>(drag); }
    bool Resting() const { return onCd; }
    void CancelCooldown() { onCd = false; }

protected:
    void WhenStarted() override;

private:
    void HandleEnter(Ref<MWBehaviour> sender, Ref<MWDraggableObject> bottle);
    void HandlePoured();
    void HandleLetGo();
    Ref<Extensions::MWEObjectAnimation> Pour() const;
    void EndPour(const Ref<Extensions::MWEObjectAnimation>& anim);

    Required<MWSocket> socket{this};
    Ref<MWDraggableObject> drag;
    Ref<MWAudioController> _audioController;
    bool onCd = false;
    TimedCall rest;
};

} // namespace Mirrowen::Locations
