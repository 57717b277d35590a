// A held thing that aims at sockets of one tag within reach: a torch at a doll's face, a hair dryer at its hair, a
// pointer at a board. Its picture turns towards the socket (mirrored when the socket lies behind it), within the
// clamped angles, with a looping sound and a particle effect while it aims, and turns back when the socket is out
// of reach. Angles are degrees, distances world units.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWELookTo : public Core::MWInteractive {
public:
    float animateSpeed = 4;
    Engine::Ref<Engine::AudioClip> sound;
    Engine::Ref<MWEInstantiateParticleSystem> partInst;
    float pointerUpRotation = 0; // the picture's rotation at release
    Engine::Vec2 clampRotation;  // lowest and highest aiming angle above the horizontal
    Core::MWTagsDefinitions::SensitiveType socketTag;
    Engine::Ref<Engine::Transform> circleCastTarget; // the middle of the search; the object itself when unset
    Engine::Vec2 radius;                             // x: nearer than this is not aimed at; y: the search radius
    bool ignoreSocketChilds = false;                 // aim at sockets that already hold something

    Engine::Ref<Core::MWSocket> CurrentSocket() const { return currentSocket; }

protected:
    void WhenStarted() override;
    void OnPointerHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWELookTo);
    Engine::Ref<Core::MWSocket> FindCandidate(Engine::Vec2 centre, Engine::Vec2 pointer);
    void Enter(Core::MWSocket& socket);
    void Stay(Core::MWSocket& socket);
    void Exit(Core::MWSocket& socket);
    bool Aims(const Core::MWSocket& socket) const;
    void SetEffect(bool on);
    Engine::Routine YTurnBack(float from, float to);

    Engine::Ref<Core::MWDraggableObject> draggable;
    Engine::Ref<Core::MWAudioController> soundAc;
    Engine::Ref<Core::MWSocket> currentSocket;
    float startLerp = 0;
    float defaultRotation = 0;
    Engine::RoutineSlot turnBack;
};

} // namespace Mirrowen::Extensions
