// The bathroom's small reactions: a tap target that grows or shrinks something, a tap target that plays a sound and
// stays deaf while it plays, a place that shrinks what it holds, a place that makes random sounds while it holds
// something, a place that holds its own tap target still while it receives, a place that strips a doll of what its
// chosen body sockets hold, and the laundry basket that takes only clothes and stacks them. Times are seconds of game
// time; scales are uniform local scales.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_response.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
}
namespace Mirrowen::Core {
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;
using Engine::Vec2;

// A tap grows or shrinks `scalable` between intervall.x and intervall.y over `duration` after `delay`; a tap during a
// scaling turns it back from where it is, taking as long as the part already played. Other locations derive from it.
class MWCHomeOnClickScale : public Core::MWInteractive {
public:
    enum class purpose : std::int32_t { Increase = 0, Decrease = 1, Both = 2 };

    Ref<Engine::SceneObject> scalable;
    Vec2 intervall{0, 1};
    float delay = 0;
    float duration = 1;
    purpose myPurpose = purpose::Both;
    float lastTime = 0; // what a cut-short scaling still had left
    float endTime = 0;  // game time at which the running or cut-short scaling ends; 0 when none
    bool increase = false;

    virtual void Scale();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    Engine::Routine StartScale(float seconds);
    Engine::Routine Scaling(float from, float to);
    Engine::Routine ScalingFrom(Engine::Vec3 from, float to);

private:
    Engine::Routine Run(Engine::Vec3 from, Engine::Vec3 to);
};

// A tap plays its sound; until the sound ends its box collider is off, so further taps find nothing.
class MWCHomeOnClickAudio : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

    void EnableBoxCollider();

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Engine::BoxCollider2D> boxCollider;
};

// What the socket on its object holds is shown at 0.65 of its size, and at its own size again once taken out.
class MWCHomeOnReceiveScale : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);

    Ref<Core::MWSocket> socket;
};

// While its socket holds something, a random one of its sounds plays after each random pause.
class MWCHomeReceiveSound : public Core::MWInteractive {
public:
    Ref<Core::MWSocket> socket;
    std::vector<Ref<Engine::AudioClip>> sounds;
    Vec2 delays{1, 3};              // shortest and longest pause
    Ref<Engine::SceneObject> check; // while it is active, an arrival starts no sounds

    void PlaySound();
    void StartSound();
    void EndSound();

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
};

// While its socket takes something in, the body of its own tap target is held still. A thing put away for good on
// its way in (DestroyMe) lets the body go too, so the tap target is never left still for good.
class MWCHomeDisableOnReceiving : public MWBehaviour {
public:
    Ref<Core::MWSocket> mySocket;

protected:
    void WhenStarted() override;

private:
    void HandleBefore(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleDestroyed(Ref<MWBehaviour> sender);
    void Simulate(bool on);

    Ref<Core::MWClickableObject> myClickable;
};

// A doll it receives drops what its sockets of the listed tags hold, and those sockets take nothing until the doll
// leaves. A save stores the doll with those sockets working, and whoever is still here after a save or a load is
// stripped again, so no doll comes back from a save with a socket that never works again.
class MWCHomeDiscard : public MWBehaviour {
public:
    std::vector<Core::SensitiveType> sockets;

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Strip(MWDraggableObject& object);
    void StripEveryone();
    void GiveBack();

    Ref<Core::MWSocket> socket;
    std::vector<Ref<Core::MWSocket>> draggableSockets; // emptied and switched off
};

// The laundry basket: it senses only clothes, stacks them one above the other, and lets only the top one be taken.
class MWCHomeBasketBathRoom : public Core::MWResponse {
public:
    float GetHeight() const;

protected:
    void WhenCreated() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    void TopOnly();

    std::vector<Ref<MWDraggableObject>> draggableList; // in order of arrival, the last on top
};

} // namespace Mirrowen::Locations
