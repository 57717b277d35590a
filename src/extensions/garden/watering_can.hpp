// A watering can: a liquid container that, held with its spout over garden holes or planted pots, tilts, pours a
// stream of water and makes every plant below it grow one step per frame while it has water. It empties as it pours
// and is filled at a tap or from a bottle like any container. A doll can hold it; the hand's offset then moves the
// watering spot and the pivot of the tilt. Positions are world units, angles degrees, times seconds of game time.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Extensions {

class MWESeedHole;
class MWESprout;

class MWEWateringCan : public MWELiquidItem {
public:
    Ref<Engine::SpriteRenderer> targetPoint; // marks the watering spot while held
    Vec2 wateringPoint;                      // the spot, from the can's position
    Vec2 rotatePoint;                        // the tilt's pivot, from the can's position
    Ref<Engine::AudioClip> fillSound;        // looped while pouring
    float fillSoundDelay = 0;
    Ref<MWAudioController> fillSoundController;
    bool isPlayingFillSound = false;
    Ref<Engine::ParticleSystem> waterParticle;
    Ref<MWEInstantiateParticleSystem> psInstatiate;
    bool pouring = false;
    Ref<MWDraggableObject> character; // the doll holding it
    Ref<MWDraggableObject> draggable;
    Vec2 offset;        // the hand's offset while a doll holds it
    bool isLeft = true; // the spout is on the left

    Vec2 WateringPoint() const;
    Vec2 RotatePoint() const;
    // The holes under the spout now, once per collider that reaches them.
    std::vector<Ref<MWESeedHole>> HolesBelow() const;
    // Planted pots under the spout: their sprouts grow alongside the holes.
    std::vector<Ref<MWESprout>> SproutsBelow() const;

    bool Pour(float speed) override;
    bool Fill(float speed, Color target) override;

protected:
    void WhenCreated() override;
    void WhenSaving() override {
        if (HasStarted())
            StandUp();
    }
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEWateringCan);
    std::string PourTag() const;
    std::string TiltBackTag() const;
    bool OnSpoutSide(float x) const;
    void TurnSprites(float angle);
    void StartWater();
    void StopWater();
    void StartTiltBack();
    void ClearCharacter();
    void StandUp();
    Routine PourRoutine(float speed);
    Routine TiltBack();
    Routine FillSoundLater(float delay);
};

} // namespace Mirrowen::Extensions
