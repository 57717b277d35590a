// The yard's toy tractor. A child drives it by dragging it over the rows of seed holes, engine running and smoke
// puffing while it is held. What it does to a hole depends on what sits in the socket on its back: the plough
// ("Plow") digs the hole it comes over, the seeder sows the seed of its loaded bag into a dug, empty hole, and the
// water sprayer ("water_spray") waters every hole it covers, a growth step a frame, while the tractor is held.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCNewSeeder;

class MWCFarmHouseTractor : public MWInteractive {
public:
    static constexpr float FillSoundDelay = 0.3f;
    static constexpr float EngineVolume = 0.6f;

    Ref<Engine::AudioClip> fillSound;
    Ref<Extensions::MWEInstantiateParticleSystem> instpart; // the water jet
    Ref<Engine::AudioClip> plowNozzle, waterNozzle, seedNozzle;
    Ref<Engine::AudioClip> tractorLoop, soundWhenPlowing;
    Ref<Extensions::MWEInstantiateParticleSystem> smokePart;

    bool IsPouring() const { return _pouring; }
    Ref<MWCNewSeeder> Seeder() const { return _newSeeder; }
    bool EngineRunning() const;
    bool WaterRunning() const;
    void HandlePointerUp();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void DriveStart();
    void Fitted(Ref<MWDraggableObject> attachment);
    void Hook(MWDraggableObject& attachment, bool withSound);
    void Unfitted(Ref<MWDraggableObject> attachment);
    void Dig(Ref<MWSocket> socket);
    void Sow(Ref<MWSocket> socket);
    void Water();
    void StopWater();

    Ref<MWSocket> _tractorSocket;
    Ref<MWDraggableObject> _tractorDraggable;
    Ref<Engine::ParticleSystem> _ps;
    bool _pouring = false;
    Ref<MWAudioController> _fillSoundController, _acTractorLoop;
    Ref<MWCNewSeeder> _newSeeder;
    std::vector<Ref<Extensions::MWESeedHole>> _wateredHoles;
};

} // namespace Mirrowen::Locations
