// The skate shop's small props: the arrow sign whose light runs along it, the traffic light, the television that
// shows its pictures in turn, the speakers that play from the start, the bins that throw back boxes and wigs, the
// shelf that puts what leaves it at one depth, and the two sparkles that play where a finger touches.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetArrowLight : public MWBehaviour {
public:
    Ref<Engine::Transform> lightSprite;
    std::vector<Vec3> poses;
    float waitTime = 0.3f;
    bool turnOn = false;
    int index = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetArrowLight);
    void Tapped();
    void RoomChanged();
    Routine BlinkLight();
    Required<MWClickableObject> clickable{this};
    RoutineSlot BlinkCoroutine;
};

class MWCStreetTrafficLight : public MWBehaviour {
public:
    Ref<Engine::Transform> lightSprite;
    Color redColor{1, 0, 0, 1}, yellowColor{1, 1, 0, 1}, greenColor{0, 1, 0, 1};
    Vec3 redPos, yellowPos, greenPos;
    int index = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetTrafficLight);
    void Tapped();
    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> sR;
};

class MWCStreetSkateTV : public MWBehaviour {
public:
    float waitTime = 2;
    std::vector<Ref<Engine::SceneObject>> screens;
    int index = 0;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetSkateTV);
    void Tapped();
    Routine TvOn();
    Required<MWClickableObject> clickable{this};
    RoutineSlot TvOnCoroutine;
};

class MWCStreetSpeakers : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> insts;
    bool isOn = false; // silenced

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetSpeakers);
    void Tapped();
    void Play(bool on);
    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> ac1, ac2;
};

// A bin that takes no delivery box: the box falls out again.
class MWCStreetDiscardDeliveryBox : public Engine::Behaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetDiscardDeliveryBox);
    void Before(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

// A bin that takes no wig.
class MWCStreetDiscardWigs : public Engine::Behaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetDiscardWigs);
    void Before(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

// What is taken off this socket stands at one depth afterwards.
class MWCStreetRecalculateZ : public Engine::Behaviour {
public:
    float newZ = -0.1f;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetRecalculateZ);
    void Removed(Ref<MWDraggableObject> draggable);
    Ref<MWSocket> socket;
};

// Sparkles where the finger touched, once, with a sound.
class MWCStreetParticlePlayOnPointer : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    virtual bool Loops() const { return false; }
    Ref<Engine::ParticleSystem> System();
    void PlayAt(Vec2 position);

    Required<MWClickableObject> clickableObj{this};
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    Ref<MWAudioController> aud;

private:
    MW_REFLECTED(MWCStreetParticlePlayOnPointer);
    void Tapped(Vec2 position);
};

// Sparkles that go on where the finger touched until the next tap.
class MWCStreetParticlePlayAndStopOnPointer : public MWCStreetParticlePlayOnPointer {
public:
    bool isOn = false;

protected:
    void WhenStarted() override;
    bool Loops() const override { return true; }

private:
    MW_REFLECTED(MWCStreetParticlePlayAndStopOnPointer);
    void Toggled(Vec2 position);
};

} // namespace Mirrowen::Locations
