// The emergency fire box on a wall: behind its glass a tool waits in a socket. Each tap (or each blow of the
// emergency hammer) cracks the glass one state further; the last breaks it: the shards fall and fade, the tool can
// be taken out, and the box takes no more taps. Faded shards are put away. canBreak and curr are saved with the room,
// so a broken box stays broken and a cracked one stays cracked.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

class MWCMuseumFirebox : public Core::MWInteractive {
public:
    Ref<Engine::SceneObject> windowsStates; // its children are the glass states: intact, then the cracks
    std::vector<Ref<Engine::SceneObject>> glassShards;
    Ref<Core::MWSocket> socket;           // holds the tool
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
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWCMuseumFirebox);
    int StateCount() const;
    void ShowState(int index, bool show);
    Engine::Routine YFade();
};

// Binds the fire box to its socket again after a load, by the socket object's identifier.
class MWCMuseumFireboxSaver : public Core::MWBehaviour {
public:
    Core::RGameObject socket;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCMuseumFireboxSaver);
    void HandleAfterLoad();
};

} // namespace Mirrowen::Extensions
