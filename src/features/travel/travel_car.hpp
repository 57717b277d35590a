// A travel car: a vehicle that stands in the car room (the location's second room) and carries the dolls seated in
// it to the family's other apps. The cars live below the travel map's room "GPS" and move along x into and out of
// the car room; a parked car waits at x -999. Showing one sends every other visible car away first.
//
// Before every save the seated dolls leave their seats for the first ordinary room, and the car remembers who sat
// where (by the doll's share identity); at its start it seats them again, so the dolls are saved with a room and
// come back to their seats. A car that another app sent here (`targetFrontGame` is this app) waits for the car room
// and drives in with its dolls.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Core {
class MWShareItem;
}
namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEClickObjectAnimation;
class MWEInstrument;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Features {

// One seated doll: the seat's index among the car's seats and the doll's share identity.
struct SocketData {
    int socket = 0;
    int character = 0;
    bool operator==(const SocketData&) const = default;
};

class GPSMapCar : public MWBehaviour {
public:
    static constexpr float ParkedX = -999;

    std::vector<SocketData> socketData;
    Engine::Event<bool> onVisibleChanged;
    Ref<Engine::Sprite> mapSprite, uiSprite;
    float carSpeed = 4;
    std::string lastGame;             // the app where the car last stood
    float lastGamePosition = ParkedX; // its x there
    std::string targetFrontGame;      // the app it is travelling to; empty once shown
    std::vector<Ref<Engine::SceneObject>> wheels;
    float rollSpeed = 30;
    std::vector<Ref<Extensions::MWEClickObjectAnimation>> objectAnimations;
    Ref<Engine::AudioClip> entering, idle, leaving;
    Ref<Engine::Material> maskedMaterial;

    bool IsVisible() const { return isVisible_; }
    bool IsHiding() const { return hiding_.IsRunning(); }
    bool IsShowing() const { return showing_.IsRunning(); }
    const std::vector<Ref<MWSocket>>& Sockets() const { return sockets_; }

    // Drives into the car room after the cars to wait for have driven out; nothing when visible.
    void ShowCar(std::vector<Ref<GPSMapCar>> waitFor = {});
    // Drives out of the car room, or parks at once when not in it; nothing when hidden.
    void HideCar();
    void HideInstantly();
    // The car of another app: the camera's next room change into the car room lets it arrive.
    void WaitEnter();
    void StartCameFromOtherGame();
    void HideOtherVisibleCars();
    // Only dolls are seated.
    static bool ShouldIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    // The share identity the car remembers a doll by; 0 without a share item.
    static int IdentityOf(const Extensions::MWECharacterController& character);
    static int IdentityOf(const Core::MWShareItem& item);
    // The room where the cars stand: the second of the rooms table; none without one.
    static const Core::MWGeneralGameManager::RoomInformations* CarRoom();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    struct CharacterSaveData {
        std::vector<std::pair<Ref<Engine::SpriteRenderer>, Ref<Engine::Material>>> materials;
        std::vector<Ref<Extensions::MWEInstrument>> instruments;
        std::vector<Ref<MWSocket>> sockets;
        void ClearAll() {
            materials.clear();
            instruments.clear();
            sockets.clear();
        }
    };

    void CheckPosition();
    bool IgnoresDraggable(Ref<MWDraggableObject> draggable, Vec2 position) {
        return ShouldIgnoreDraggable(draggable, position);
    }
    bool OverlapsCarRoom() const;
    float HalfWidth() const;
    void ReassignCharactersToSockets();
    void ShowInFront(const Core::MWGeneralGameManager::RoomInformations& room);
    void SocketReceivedObject(Ref<MWDraggableObject> draggable);
    void SocketRemovedObject(Ref<MWDraggableObject> draggable);
    void SocketRemoveItem();
    void CharacterEnterMenu(Ref<MWBehaviour> sender);
    void CharacterExitMenu(Ref<MWBehaviour> sender);
    void SetupCharacterInCar(Extensions::MWECharacterController& character);
    void SetupCharacterOutOfCar(Extensions::MWECharacterController& character);
    void ReseatEveryone();
    void PlayIdle();
    void TurnWheels(float degrees);
    void PrepareForDrive();
    Routine ShowRoutine(bool fromOffScreen, std::vector<Ref<GPSMapCar>> waitFor);
    Routine HideRoutine();
    Routine CameFromOtherGame();
    Routine StopInstruments(Ref<Extensions::MWECharacterController> character);

    MW_REFLECTED(GPSMapCar);
    std::vector<Ref<MWSocket>> sockets_;
    RoutineSlot showing_, hiding_, arriving_;
    std::vector<std::pair<Ref<MWDraggableObject>, Vec3>> leftPositions_, rightPositions_;
    std::map<Engine::ObjectId, CharacterSaveData> characterMaterials_;
    std::set<Engine::ObjectId> inside_;
    std::vector<Ref<Extensions::MWECharacterController>> subscribed_;
    OwnSound enterSound_, leaveSound_, idleSound_;
    bool isVisible_ = false;
};

} // namespace Mirrowen::Features
