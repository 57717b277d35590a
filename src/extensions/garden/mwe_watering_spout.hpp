// What makes a carried watering can water the garden: held with a plant below its spout, the can tips forward, rain
// falls from the spout and every plant under it grows one step per frame. Let go, or moved off the plants, it stands
// up again and the rain stops. Nothing of it is saved.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWESprout;

class MWEWateringSpout : public Core::MWInteractive {
public:
    Vec2 spout{-0.8f, 0.2f};           // where the water leaves, from the can's middle, in world units
    float reach = 0.8f;                // half the width of the strip below the spout that gets wet
    float depth = 4;                   // how far below the spout the water reaches
    float tilt = 35;                   // degrees the can tips while pouring
    Ref<Engine::ParticleSystem> water; // rain from the spout, where it is not saved with a room
    Ref<Engine::SceneObject> stream;   // a drawn stream shown while pouring
    Ref<Engine::AudioClip> waterSound;

    bool IsPouring() const { return pouring; }
    // The plants under the spout now.
    std::vector<Ref<MWESprout>> PlantsBelow() const;

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenDisabled() override;

private:
    void SetPouring(bool on);

    Ref<Core::MWDraggableObject> draggable;
    Ref<Core::MWAudioController> sound;
    bool held = false, pouring = false;
};

} // namespace Mirrowen::Extensions
