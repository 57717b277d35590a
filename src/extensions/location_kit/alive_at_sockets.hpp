// Things that come alive at sockets of chosen tags (`sockets`, `mySockets`): a rattle that rocks and sparkles while
// held over a baby's hand, a lantern that swings with its flame once a doll holds it, a bottle whose bubbles rise in a
// tray, a wand that sparkles over a hat. A rocking starts with half a swing and goes on with full swings back and
// forth (`angle` degrees over `duration` seconds, each after `startDelay`), the other way for a mirrored thing. The
// particles are the first particle system below the thing; emission is switched rather than the system stopped, so
// what is out fades as usual. Nothing of these is saved.
#pragma once

#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystemRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

using TagList = std::vector<Core::MWTagsDefinitions::SensitiveType>;

// Rocks, sparkles and sounds while held over a listed socket; with snap, it is pinned to the socket meanwhile.
class MWEOnDragRotate : public Core::MWInteractive {
public:
    float startDelay = 0;
    float angle = 0; // a full swing; 0 does not rock
    float duration = 1;
    int direction = 1;
    TagList sockets;
    float lastRotation = 0; // the world rotation before the rocking, given back when it stops
    bool isRotating = false;
    Ref<Engine::ParticleSystem> iPs;
    bool playOnPointerDown = true;
    Ref<Engine::AudioClip> sound;
    float lengthInPercent = 1; // seconds the drag sound plays once started
    bool snap = false;

    void StopDragSound();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketUp(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnBeforeSocketReceive(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEOnDragRotate);
    bool Listed(const MWSocket* socket) const;
    void ParticlesOn();
    void ParticlesOff();
    void StopRocking(const MWSocket* socket);
    Engine::Routine Rock(int dir, float swing, float swingAngle, float initial);

    Ref<Core::MWAudioController> soundController;
    Engine::TimedCall stopDragSound;
    Ref<Core::MWDraggableObject> myDraggable;
    Ref<MWSocket> pointerUpSocket;
    bool overSocketUp = false;
};

// Rocks with its particles and a looping sound while a listed socket (a doll's hand) holds it; it rests while the doll
// that holds it is parked in the menu or out of view, and follows the doll into another doll's hands.
class MWEOnReceiveRotation : public Core::MWInteractive {
public:
    TagList mySockets;
    float myAngle = 30;
    float myDuration = 1;
    float myStartDelay = 0;
    float myEndDelay = 0; // seconds from leaving the socket to the stop
    bool rotateOnHold = false;
    Ref<Engine::AudioClip> mySound;
    float myVolume = 1;
    float myPitch = 1;
    bool isRotating = false;

    void StartRotate();
    void StopRotate(float delay);

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketUp(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEOnReceiveRotation);
    bool Listed(const MWSocket* socket) const;
    Engine::Routine Begin();
    Engine::Routine Rock(int dir, float swing, float swingAngle, float initial);
    Engine::Routine StopLater(float delay);
    void Bind(bool bind);
    void Listen(MWECharacterController* c, bool listen);
    void Hide(Ref<MWBehaviour>) { StopRotate(0); }
    void Show(Ref<MWBehaviour>) { StartRotate(); }
    void HolderReceived(Ref<MWSocket> socket);
    void HolderRemoved(Ref<MWSocket> socket);

    Ref<Core::MWAudioController> mySoundController;
    Ref<Engine::ParticleSystem> ps;
    Ref<MWECharacterController> character, characterParent;
    Ref<Core::MWDraggableObject> draggable, characterDraggable;
};

// Its particles play while a listed socket holds it, drawn just above the socket's holder, also while that is carried.
class MWEOnReceiveParticleSystem : public Core::MWInteractive {
public:
    TagList mySockets;

protected:
    void WhenStarted() override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEOnReceiveParticleSystem);
    bool Listed(const MWSocket* socket) const;
    void SortAbove(int order, std::int32_t layer);
    void HolderDragged();

    Ref<Engine::ParticleSystem> myPs;
    Ref<Engine::ParticleSystemRenderer> myParticleRenderer;
    Ref<Core::MWDraggableObject> myDraggable, holder;
};

// Its particles play while it is dragged over a listed socket.
class MWEHoverParticleSystem : public Core::MWInteractive {
public:
    TagList mySockets;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketDrag(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEHoverParticleSystem);
    bool Listed(const MWSocket* socket) const;

    Ref<Engine::ParticleSystem> myPs;
};

} // namespace Mirrowen::Extensions
