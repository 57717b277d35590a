// The office cabinet: each door opens and shuts with a tap, and has a shelf behind it. A door opened all the way
// shows its shelf and lets what stands there be taken; shut, it hides the shelf's things and locks them in.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPoliceCabinet : public MWBehaviour {
public:
    static constexpr Vec2 OpenTapArea{-0.33f, 0.46f}, ShutTapArea{-0.081f, 0.6654f};

    Ref<Engine::AudioClip> openSound, closeSound;

    void Anim_onEndAnimReached(Ref<MWBehaviour> sender);
    void Anim_onStartAnimReached(Ref<MWBehaviour> sender);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPoliceCabinet);
    Routine Start();
    void Door(MWBehaviour& door, bool open);

    Ref<MWAudioController> ac, ac2;
};

} // namespace Mirrowen::Locations
