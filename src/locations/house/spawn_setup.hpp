// Set-up behaviours of the house's entrance and yard: an ambient sound placed in the world, objects that appear one
// by one after random delays, adjustments of what a spawner puts out (a scale, a drawing order by height, a turn),
// objects that follow this one's enabled state, and draggables let fall when their holder is switched on.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeBackgroundSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> target; // what the sound follows
    float volume = 1;
    float delay = 0;       // seconds before it starts
    float minDistance = 1; // heard at full volume up to here
    float maxDistance = 7;
    bool loop = true;
    bool is3D = true;

    Ref<Core::MWAudioController> SoundController() const { return soundController; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeBackgroundSound);
    Ref<Core::MWAudioController> soundController;
};

class MWCHomeInvokeEnable : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> items; // inactive at start
    Vec2 time{0, 0};                             // shortest and longest delay, seconds

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeInvokeEnable);
    Engine::Routine EnableAfter(Ref<Engine::SceneObject> item, float seconds);
};

// Every spawned thing gets the scale (scale, scale).
class MWCHomeOnSpawnScale : public MWBehaviour {
public:
    float scale = 1;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnSpawnScale);
    void HandleDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<Core::MWConstantSpawner> spawner;
};

// Every spawned thing is drawn in order of the bottom of its collider, lower in front.
class MWCHomeOnSpawnSorting : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnSpawnSorting);
    void HandleDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<Core::MWConstantSpawner> spawner;
};

// Turns to newRotation when the spawner puts a thing out or the resetter socket receives one, and back to
// defaultRotation when the resetter is tapped or the resetter socket lets go. World degrees about z.
class MWCHomeOnSpawnRotation : public MWBehaviour {
public:
    float defaultRotation = 0;
    float newRotation = 0;
    Ref<Core::MWConstantSpawner> mySpawner;
    Ref<Core::MWClickableObject> resetterCliclable;
    Ref<Core::MWSocket> resetterSocket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnSpawnRotation);
    void MySpawner_OnDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject>) { SetWorldRotation(newRotation); }
    void Resetter_OnPointerDown(Ref<MWBehaviour>, Vec2) { SetWorldRotation(defaultRotation); }
    void ResetterSocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) { SetWorldRotation(newRotation); }
    void ResetterSocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) { SetWorldRotation(defaultRotation); }
};

// Each time it is enabled, the draggables below it fall freely again.
class MWCHomeOnEnableDiscard : public MWBehaviour {
protected:
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWCHomeOnEnableDiscard);
};

// A set of objects shown and hidden with this component.
class MWCHomeOnEnableObject : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> objects;

protected:
    void WhenEnabled() override { Set(true); }
    void WhenDisabled() override { Set(false); }
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnEnableObject);
    void Set(bool on);
};

} // namespace Mirrowen::Locations
