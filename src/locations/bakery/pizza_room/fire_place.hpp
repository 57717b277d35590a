// The oven's fire place: a log put into it or a tap on it lights the wood fire, which crackles for a while, and
// again whenever its little door is opened while it burns. After every load the fire burns again. The saver keeps
// the fire place's door as a saved reference and hands it back after each load.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEFire;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFireHandler : public MWInteractive {
public:
    static constexpr float FIRE_SOUND_DURATION = 5;

    Ref<Extensions::MWEFire> fireRefference;
    Ref<Engine::AudioClip> sound;
    Ref<Extensions::MWEClickObjectAnimation> stoveDoor;

    void PlaySound();
    void StopSound();
    bool Burning() const { return _fireIsBurning; }

protected:
    void WhenCreated() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireHandler);
    void HandleLog();
    void FireStarted() { _fireIsBurning = true; }
    void FireEnded();
    void DoorOpened();
    void Listen(bool on);

    Ref<MWAudioController> _audio;
    Ref<MWSocket> _logsSocket;
    TimedCall stopping;
    bool _fireIsBurning = true;
};

class MWCFireHandlerSaver : public MWBehaviour {
public:
    Core::RGameObject stoveDoor;

protected:
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCFireHandlerSaver);
};

} // namespace Mirrowen::Locations
