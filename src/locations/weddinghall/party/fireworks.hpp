// The party room's fireworks launcher: a tap presses its button, the fuse hisses and the rockets fly up, each
// drifting a little the way it leans; at the top each goes out in a burst of sparks. The launcher is ready again
// half a minute later. A save meanwhile finishes the show: the rockets stand back in place and the launcher is ready.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCWeddingFireworks : public MWBehaviour {
public:
    static constexpr float ButtonDown = 4.25f, ButtonUp = 4.34f; // the push button's local y
    static constexpr float FlightTime = 0.5f, Drift = 0.5f, BurstDelay = 0.2f, ReadyAgain = 30;

    std::vector<Ref<Engine::Transform>> fireworks, initPos;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> explosionParticles;
    float topLimit = 3;
    Ref<Engine::Transform> button;
    Ref<Engine::AudioClip> fuseLoop, explode;

    bool Ready() const { return !lock.Holding(); }
    void Kill(Ref<Engine::SceneObject> rocket);
    void PlayFireworkPs();
    void Reset();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCWeddingFireworks);
    void Clickable_OnPointerDown();
    void SetButton(float y);
    Routine Fly(Ref<Engine::Transform> rocket, Vec3 to);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> bxcl;
    Ref<MWAudioController> fuseController, explodeController;
    Held lock;
};

// A rocket's own end, for a scene that calls it: it goes back to its pile.
class MWCWeddingDestroyFirework : public MWBehaviour {
public:
    void KillMe();

private:
    MW_REFLECTED(MWCWeddingDestroyFirework);
};

// A socket that cannot be touched while it holds something: its collider is off until the thing is taken away.
class MWCWeddingDisableBxclIfFull : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingDisableBxclIfFull);
    void Received() { SetCollider(false); }
    void Removed() { SetCollider(true); }
    void SetCollider(bool on);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
