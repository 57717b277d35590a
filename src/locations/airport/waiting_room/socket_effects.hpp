// What makes a place come alive when something is put into its socket: a burst of particles where it lands (which
// may swallow it), other things switched on while the socket is filled (their colliders or their presence, with a
// looping sound and their particles), and sounds now and then for as long as the socket holds something.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeSoundController;

class MWCAirportOnReceiveEffect : public MWBehaviour {
public:
    Ref<Engine::SceneObject> effect; // the template of the burst
    bool destroyMe = false;          // the object goes home to its pool once the burst starts

    // The bursts still going.
    std::size_t Live() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportOnReceiveEffect);
    void Received(Ref<MWDraggableObject> object);
    Routine RemoveWhenDone(Ref<Engine::SceneObject> burst);

    Ref<MWSocket> socket;
    std::vector<Ref<Engine::SceneObject>> effects;
};

class MWCAirportOnReceiveObject : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> items;
    bool disableObject = false; // switches the items' presence rather than their colliders
    bool colorPs = false;       // tints the items' particles from what was received
    Ref<MWCHomeSoundController> soundController;
    bool negateCurrentValue = false; // flips each item's collider rather than setting it
    bool disableFirstReceive = true; // the first switching makes no sound and leaves the particles alone

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportOnReceiveObject);
    void On(Ref<MWDraggableObject> object) { Switch(true, object); }
    void Off(Ref<MWDraggableObject> object);
    void Switch(bool on, const Ref<MWDraggableObject>& object);
    void Particles(Engine::SceneObject& item, bool on, const MWDraggableObject* from);
    static std::vector<Ref<Engine::ParticleSystem>> SystemsOf(Engine::SceneObject& item);
    static void Tint(Engine::ParticleSystem& ps, const MWDraggableObject& from);

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> lastOff; // a discard is heard as a removal and a discard: one switch for both
    std::uint64_t lastOffFrame = ~0ull;
};

class MWCAirportReceiveSound : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Vec2 delays{2, 4};
    Vec2 distance{1, 8};
    std::vector<Ref<Engine::AudioClip>> sounds;
    Ref<Engine::SceneObject> check; // while it is active, a receive starts nothing

    void StartSound();
    void EndSound();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportReceiveSound);
    void Received();
    Routine Loop();
};

} // namespace Mirrowen::Locations
