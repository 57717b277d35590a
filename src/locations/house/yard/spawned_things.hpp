// What the yard's spawners put out: a scale, a drawing order by height, a turn.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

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

} // namespace Mirrowen::Locations
