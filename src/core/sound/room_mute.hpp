// The room's music goes silent, and nothing stays in the player's hand, while anybody asks for it: an overlay scene
// that loads, a screen that plays its own sound. The request is a handle on one process-wide counter; the one
// RoomMuteBehaviour of the game scene turns the count into the effect once the game has started.
//
// The mute is applied to the room that is current when it begins; every room muted so far is remembered, so that
// releasing the last handle after a room change (every pause makes one) unmutes them all, not only the current one.
#pragma once

#include <vector>

#include "core/handles/ref_counter.hpp"
#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

// A room whose background music can be muted (both of its music sources).
class IMutableRoom {
public:
    virtual ~IMutableRoom() = default;
    virtual void SetMute(bool mute) = 0;
};

// What the room mute needs of the camera manager, which implements it.
class IRoomMuteCamera {
public:
    virtual ~IRoomMuteCamera() = default;
    // Lets go of every object a finger holds, as a normal release would.
    virtual void DropAllObjects() = 0;
    // The current room, a component that is an IMutableRoom; none without one.
    virtual Engine::Ref<Engine::Behaviour> CurrentMutableRoom() = 0;
};

class RoomMuteBehaviour : public Engine::Behaviour {
public:
    // The count rises at once; disposing the handle lowers it, once.
    [[nodiscard]] static RefCounter::Handle GetHandle() { return Counter().GetHandle(); }
    static RefCounter& Counter();

    // Mutes (dropping what is held) or unmutes, as the count says.
    void SoundController(bool status);
    void RefCountChanged(RefCounter* counter, std::uint32_t count);

protected:
    void WhenStarted() override;

private:
    static bool GameHasStarted();
    Engine::Routine StartWhenGameStarted();
    Engine::RoutineSlot start_;
    std::vector<Engine::Ref<Engine::Behaviour>> mutedRooms_;
};

// Holds a mute handle while its object is enabled.
class MuteSoundBehaviour : public Engine::Behaviour {
protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    RefCounter::Handle _handle;
};

} // namespace Mirrowen::Core
