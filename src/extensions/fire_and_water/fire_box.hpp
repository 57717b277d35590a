// The emergency fire box on a wall: behind its glass a tool waits in a socket. Each tap (or each blow of the
// emergency hammer) cracks the glass one state further; the last breaks it: the shards fall and fade, the tool can
// be taken out, and the box takes no more taps. Faded shards are put away. canBreak and curr are saved with the room,
// so a broken box stays broken and a cracked one stays cracked.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMuseumFirebox : public MWInteractive {
public:
    Ref<Engine::SceneObject> windowsStates; // its children are the glass states: intact, then the cracks
    std::vector<Ref<Engine::SceneObject>> glassShards;
    Ref<MWSocket> socket;                 // holds the tool
    Ref<Engine::Collider2D> selfCollider; // the frame, solid once the glass is gone
    Ref<Engine::AudioClip> tapSound, breakSound;
    bool canBreak = true;
    int curr = 0;

    // One step of the glass, without sound.
    void ChangeWindowState();
    void Simulate();
    void FadeAway();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWCMuseumFirebox);
    int StateCount() const;
    void ShowState(int index, bool show);
    Routine YFade();
};

// Binds the fire box to its socket again after a load, by the socket object's identifier.
class MWCMuseumFireboxSaver : public MWBehaviour {
public:
    Core::RGameObject socket;

protected:
    void WhenLoaded() override {
        if (HasStarted())
            HandleAfterLoad();
    }

private:
    MW_REFLECTED(MWCMuseumFireboxSaver);
    void HandleAfterLoad();
};

} // namespace Mirrowen::Extensions
