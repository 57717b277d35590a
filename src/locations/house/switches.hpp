// Set-up and switching behaviours of the house. A light switch turns a set of objects (or their colliders) and a
// looping sound on and off; a bin empties its socket when tapped; a spot makes every finger let go; a set of things
// opens for stacking once each has been picked up; a curtain lifts the room's shade as it is dragged; a television
// plays its sound for the scene's animation events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/doors/mwe_door.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeSoundController;

class MWCHomeOnClickObject : public Core::MWInteractive {
public:
    enum class Mode : std::int32_t { SetActive = 0, SetCollider = 1 };
    std::vector<Ref<Engine::SceneObject>> gameobjects; // switched by a tap
    Ref<MWCHomeSoundController> soundController;       // switched with them
    bool isActive = false;                             // the state at start, then the switch's state
    Mode mode = Mode::SetActive;

    // One switch, as a tap makes it.
    void PointerDown();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { PointerDown(); }

private:
    MW_REFLECTED(MWCHomeOnClickObject);
    void SetItem(Engine::SceneObject& item, bool value);
    void SetItemColliders(Engine::SceneObject& item, bool value);
    // A particle effect among the objects is switched by its emission (and its popping); false for any other object.
    bool SetPs(Extensions::MWEInstantiateParticleSystem* iPs);

    Ref<Core::MWAudioController> aud; // the clip of the switch's own audio source, looped
};

// A tap empties the socket: what lay in it goes back to its pool.
class MWCHomeClickTrash : public Core::MWInteractive {
public:
    Ref<Core::MWSocket> socket;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickTrash);
};

// A tap makes every finger let go of what it holds.
class MWCHomeDiscardHoldObjects : public Core::MWInteractive {
protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeDiscardHoldObjects);
};

// Things that take others on top only once a finger has picked them up.
class MWCHomeClickActiveStack : public MWBehaviour {
public:
    std::vector<Ref<MWDraggableObject>> stackables; // not yet open for stacking

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeClickActiveStack);
    void Item_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
};

// A curtain that lifts a shade over the room as it is dragged: at every drag the shade's alpha falls by ten times the
// curtain's width, so the first drag clears it and it never comes back. The alpha is left to fall below zero; the
// drawing clamps it.
class MWCHomeCurtainDarkness : public Extensions::MWECurtainSliding {
public:
    Ref<Core::MWSprites> darkness;

protected:
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeCurtainDarkness);
};

// The television's sound, played and stopped by the scene's animation events.
class MWCHomeTv : public MWBehaviour {
public:
    Ref<Engine::AudioSource> audioo;

    void Play() {
        if (audioo)
            audioo->Play();
    }
    void Stop() {
        if (audioo)
            audioo->Stop();
    }

private:
    MW_REFLECTED(MWCHomeTv);
};

} // namespace Mirrowen::Locations
