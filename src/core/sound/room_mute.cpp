/*
 * Turns a shared count of mute requests into silence in the current room. Handles raise and lower
 * one counter; once the game has started, a routine applies the count as it stands and then
 * subscribes to its changes, so both ways lead into SoundController. Muting drops what is held and
 * remembers the room, and a count of zero unmutes the remembered rooms.
 */
#include "core/sound/room_mute.hpp"
#include "core/camera/mw_camera_manager.hpp"

#include <algorithm>

#include "core/runtime/mw_game_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

// The game's camera manager; without one, a component of the scene that stands in for it.
IRoomMuteCamera* FindCamera() {
    if (MWCameraManager* manager = MWCameraManager::Instance.Get())
        return manager;
    for (const Engine::Ref<Engine::Behaviour>& b : MWUtilities::FindAllComponentsOfType<Engine::Behaviour>())
        if (auto* camera = dynamic_cast<IRoomMuteCamera*>(b.Get()))
            return camera;
    return nullptr;
}

} // namespace

RefCounter& RoomMuteBehaviour::Counter() {
    // Made on first use, so a handle can be taken before any RoomMuteBehaviour exists.
    static RefCounter counter;
    return counter;
}

bool RoomMuteBehaviour::GameHasStarted() {
    Ref<MWGameManager> game = MWGameManager::Instance();
    return game && game->GameStarted();
}

void RoomMuteBehaviour::WhenStarted() {
    start_.Restart(this, StartWhenGameStarted());
}

Engine::Routine RoomMuteBehaviour::StartWhenGameStarted() {
    co_await Engine::Until(&GameHasStarted);
    // Applied by hand first, since handles taken before the subscription below are not announced
    // to it.
    RefCountChanged(&Counter(), Counter().RefCount());
    Counter().CountChanged.Add<&RoomMuteBehaviour::RefCountChanged>(this);
}

void RoomMuteBehaviour::RefCountChanged(RefCounter*, std::uint32_t count) {
    SoundController(count != 0);
}

void RoomMuteBehaviour::SoundController(bool status) {
    IRoomMuteCamera* camera = FindCamera();
    if (!camera)
        return;
    if (!status) {
        // An entry whose reference is empty, or is no mutable room, casts to null and is skipped.
        for (Engine::Ref<Engine::Behaviour>& room : mutedRooms_)
            if (auto* mutable_ = dynamic_cast<IMutableRoom*>(room.Get()))
                mutable_->SetMute(false);
        mutedRooms_.clear();
        return;
    }
    camera->DropAllObjects();
    Engine::Ref<Engine::Behaviour> room = camera->CurrentMutableRoom();
    auto* mutable_ = dynamic_cast<IMutableRoom*>(room.Get());
    if (!mutable_)
        return;
    mutable_->SetMute(true);
    // A second request can mute the same room again; it is still listed once.
    if (std::none_of(mutedRooms_.begin(), mutedRooms_.end(), [&](const auto& r) { return r.Get() == room.Get(); }))
        mutedRooms_.push_back(room);
}

void MuteSoundBehaviour::WhenEnabled() {
    if (!_handle.IsHeld())
        _handle = RoomMuteBehaviour::GetHandle();
}

void MuteSoundBehaviour::WhenDisabled() {
    if (_handle.IsHeld())
        _handle.Dispose();
}

MW_COMPONENT(RoomMuteBehaviour, Engine::Behaviour);
MW_COMPONENT(MuteSoundBehaviour, Engine::Behaviour);

} // namespace Mirrowen::Core
