// What the game manager needs of the layers above core, declared here and provided from above: the sharing service
// (saving and restoring the rooms) and the reload of a scene are installed by the saving layer and the app; the
// camera, sound and save managers are among the game manager's managers and are found there by these interfaces.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Mirrowen::Core {

class MWShareItem;

// The player the family's apps play as: the slot id that every app of the family gives that player, and the
// player's profile record (name and picture) as a slot keeps it, for an app that makes the slot anew.
struct FamilyPlayer {
    std::string id;
    std::string profile;
};

// The service that saves and restores the state of the active scene. Each call runs to its end on the main thread,
// but for the commit of a save made while playing.
class ISharingService {
public:
    virtual ~ISharingService() = default;
    // Prepares the service for this game's save folder.
    virtual void SetupSharing() = 0;
    // Saves and returns once everything is on disk.
    virtual void Save() = 0;
    // Saves with the files' commit going on beside the frames (a trip, a change of scene); the next save, a load and
    // WaitForCommit wait for it.
    virtual void SaveWhilePlaying() { Save(); }
    // Returns once no save's commit runs: the quit calls it.
    virtual void WaitForCommit() {}
    // Raises the load hooks and restores the saved state; it may reload the scene instead.
    virtual void Load() = 0;
    virtual void DeleteAllSavesOfGames() = 0;
    // Hands an object of another game back to it through that game's restore folder; false when nothing was
    // written (the object must then stay).
    virtual bool SaveToRestoreFolder(MWShareItem&) { return false; }

    // The family's player as the last change of player in any of its apps left it; none before the first.
    virtual std::optional<FamilyPlayer> ReadFamilyPlayer() { return std::nullopt; }
    virtual void RecordFamilyPlayer(const FamilyPlayer&) {}
    // Another player's turn: every game's room saves are replaced by the ones that player kept (none, or bytes
    // that do not read: deleted, so that the rooms start as authored) and the player recorded as the family's, in
    // one commit.
    virtual void BringPlayer(const FamilyPlayer&, const std::optional<std::string>& keptRooms) {
        (void)keptRooms;
        DeleteAllSavesOfGames();
    }
};

// The camera manager's part in pausing and resuming.
class ICameraRooms {
public:
    virtual ~ICameraRooms() = default;
    // Puts the camera at once in the middle of the first room of the rooms table.
    virtual void ShowFirstRoomNow() = 0;
    // Tells the room-changed listeners of the current room again.
    virtual void SendRoomChangedEvent() = 0;
};

// The sound manager's gift sounds, by name.
class IGiftSounds {
public:
    virtual ~IGiftSounds() = default;
    virtual void PlayGiftSound(const std::string& name) = 0;
};

// The save manager's memory of the last room shown.
class ILastRoom {
public:
    virtual ~ILastRoom() = default;
    virtual void ForgetLastRoom() = 0;
};

// The save manager's memory of the last room shown other than the start room, and of the camera's relative position
// there (0 left edge, 1 right edge); read by a room navigator that leads back to it. An empty name: none.
class IRememberedRoom {
public:
    virtual ~IRememberedRoom() = default;
    virtual std::string LastRoomName() const = 0;
    virtual float LastRoomPercent() const = 0;
};

namespace GameServices {
// Empty until the saving layer installs it; the game manager then neither saves nor loads.
inline ISharingService* sharing = nullptr;
// Loads a scene by name in place of the current ones; installed by the app.
inline std::function<void(const std::string& sceneName)> reloadScene;
// Gives back memory that nothing uses any more (unused assets and the like); installed by the app, may be empty.
inline std::function<void()> releaseUnusedMemory;
} // namespace GameServices

} // namespace Mirrowen::Core
