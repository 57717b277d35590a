// The baking room's water tap. A tap on it turns it on or off: the handle turns the short way in half a second, the
// stream and the running water start or stop, and the water picture fades in and slides down to its running place,
// or fades out and slides back. The glass socket under it takes cups only; a cup held under the running tap fills
// with the stream's colour, to its own pouring sound. With autoStart the tap turns itself on while a cup is held
// under it and off when the cup is taken away. Nothing of the tap is kept with the room.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECup;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBakeryFaucet : public MWInteractive {
public:
    static constexpr float TURN_TIME = 0.5f, FADE_TIME = 0.2f, SLIDE_TIME = 2, ON_WAIT = 0.2f, OFF_WAIT = 2;

    Ref<Engine::Transform> faucet; // the handle, turned about z
    bool isOn = false;
    Ref<Engine::SpriteRenderer> water;
    float maxY = 0, minY = 0; // the water picture's local y running and off
    Ref<Engine::AudioClip> waterSound, pourSound;
    Ref<Extensions::MWEInstantiateParticleSystem> psInst; // the stream
    Ref<MWSocket> glassSocket;
    float rotation = 0; // the handle's angle when on
    bool autoStart = true;

    bool Turning() const { return playAnimationCoroutine.IsRunning(); }
    bool Fading() const { return fadeInWater.IsRunning() || fadeOutWater.IsRunning(); }
    bool PourSounding();
    bool WaterSounding();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryFaucet);
    void Turn();
    Routine PlayAnimation();
    Routine WaterFader(float endY, std::uint8_t endAlpha, float wait);
    void GlassSocket_OnDraggableHoldOverMe(Ref<MWDraggableObject> held, Vec2);
    void GlassSocket_OnDraggableExitOverMe(Ref<MWDraggableObject> held, Vec2);
    void HandleOnIsFull();
    void SetStream(bool on);
    void SetCollider(bool on);

    Ref<MWAudioController> ac, pourController;
    RoutineSlot fadeInWater, fadeOutWater, playAnimationCoroutine;
    bool alreadyCalled = false;
    Ref<Extensions::MWECup> filling;
};

// On the tap's glass socket: it senses and takes cups only.
class MWCBakeryFaucetSocket : public MWBehaviour {
protected:
    void WhenCreated() override;

private:
    bool IgnoresAllButCups(Ref<MWDraggableObject> draggable, Vec2);
    Required<MWSocket> sock{this};
};

} // namespace Mirrowen::Locations
