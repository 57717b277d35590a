/*
 * Drives a car that carries dolls in and out of its room, and keeps its place and passengers
 * across saves. On start it restores its position, collects its seats and puts the saved dolls
 * back; a car sent to this app waits for its room to be entered and then drives in. Showing and
 * hiding run as routines that can interrupt each other: isVisible_ changes when a drive is
 * ordered, while onVisibleChanged reports true at the end of an arrival and false at the start of
 * a departure. Dolls are masked on sitting down and restored from a per-doll record on leaving.
 */
#include "features/travel/travel_car.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/music_and_media/instrument.hpp"
#include "features/travel/car_fittings.hpp"
#include "features/travel/map_room_loading.hpp"
#include "features/travel/travel_map.hpp"
#include "menus/shelf/bottom_menu.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Features {

MW_STRUCT(SocketData, socket, character);
MW_COMPONENT(GPSMapCar, MWBehaviour, socketData, mapSprite, uiSprite, carSpeed, lastGame, lastGamePosition,
             targetFrontGame, wheels, rollSpeed, objectAnimations, entering, idle, leaving, maskedMaterial);

using Extensions::MWECharacterController;
using RoomInformations = Core::MWGeneralGameManager::RoomInformations;

namespace {

const std::string& ThisApp() {
    return Engine::App::Identifier();
}

// The list holds every car below the same parent, this one included, so a caller has to skip
// itself. A car without a parent gets an empty list.
std::vector<Ref<GPSMapCar>> CarsBesides(const GPSMapCar& car) {
    Engine::Transform* parent = car.GetTransform().Parent();
    if (!parent)
        return {};
    return parent->Owner().GetAllInChildren<GPSMapCar>(true);
}

} // namespace

// The car's room is the second in the general manager's list. Null when there is no manager or
// fewer than two rooms, so each caller needs a fallback.
const RoomInformations* GPSMapCar::CarRoom() {
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    return general && general->rooms.size() > 1 ? &general->rooms[1] : nullptr;
}

int GPSMapCar::IdentityOf(const MWECharacterController& character) {
    const Ref<Core::MWShareItem> item = character.Get<Core::MWShareItem>();
    return item ? IdentityOf(*item) : 0;
}

// A static id wins over the object id when it is not 0. Saving and reseating both go through here,
// so a doll is found again by the number it was stored under.
int GPSMapCar::IdentityOf(const Core::MWShareItem& item) {
    const auto& info = item.shareInformations;
    return info.staticObjectID != 0 ? info.staticObjectID : info.objectID;
}

// True for null and for anything that is not a doll, which keeps loose objects out of the seats.
bool GPSMapCar::ShouldIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !draggable->Get<MWECharacterController>();
}

// Half the span from the leftmost to the rightmost sprite edge: sprites covering 2 to 5 and 4 to
// 10 give (10 - 2) / 2 = 4. Without sprites it is 0.
float GPSMapCar::HalfWidth() const {
    float half = 0;
    bool any = false;
    float left = 0, right = 0;
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(false)) {
        if (r->Owner().GetInParent<MWECharacterController>(true))
            continue; // the dolls riding along are not the car
        const Engine::Bounds b = r->WorldBounds();
        left = any ? std::min(left, b.Min().x) : b.Min().x;
        right = any ? std::max(right, b.Max().x) : b.Max().x;
        any = true;
    }
    if (any)
        half = (right - left) / 2;
    return half;
}

// Touching edges do not count. With a room from 10 to 30, a car at 8 with half width 3 reaches 11
// and overlaps; with half width 2 it reaches exactly 10 and does not.
bool GPSMapCar::OverlapsCarRoom() const {
    const RoomInformations* room = CarRoom();
    if (!room)
        return false;
    const float x = WorldPositionX(), half = HalfWidth();
    return room->rightLimit > x - half && room->leftLimit < x + half;
}

void GPSMapCar::WhenStarted() {
    idleSound_.Attach(this, idle, {.loop = true, .spatialBlend = 1});
    enterSound_.Attach(this, entering, {.spatialBlend = 1});
    leaveSound_.Attach(this, leaving, {.spatialBlend = 1});
    // The order matters: the sounds are attached before PlayIdle uses one, and CheckPosition fills
    // sockets_, without which the dolls would find no seat below.
    CheckPosition();
    if (isVisible_)
        PlayIdle();
    if (!targetFrontGame.empty() && targetFrontGame == ThisApp())
        WaitEnter();
    ReassignCharactersToSockets();
}

void GPSMapCar::CheckPosition() {
    // A car last seen in another app is parked out of the way. One last seen here returns to its
    // saved position and counts as visible only if it overlaps the room, so a car saved while
    // driving off stays hidden.
    if (lastGame != ThisApp()) {
        SetWorldPositionX(ParkedX);
        isVisible_ = false;
        onVisibleChanged.Raise(false);
    } else {
        SetWorldPositionX(lastGamePosition);
        isVisible_ = OverlapsCarRoom();
    }
    sockets_.clear();
    // Only direct children are seats, and their order gives the index that socketData stores.
    // Reordering them in the scene would send saved dolls to other seats.
    for (Engine::Transform* child : GetTransform().Children())
        if (Ref<MWSocket> seat = child->Owner().Get<MWSocket>()) {
            sockets_.push_back(seat);
            seat->OnReceivedObject.Add<&GPSMapCar::SocketReceivedObject>(this);
            seat->OnRemovedObject.Add<&GPSMapCar::SocketRemovedObject>(this);
            seat->draggableIgnoreInterogations.Add<&GPSMapCar::IgnoresDraggable>(this);
        }
}

void GPSMapCar::WhenSaving() {
    Ref<Core::MWRoom> room;
    // Seated dolls are taken out and handed to the save hierarchy of a room other than the map's,
    // or to no parent when none is found; socketData alone remembers where they sat.
    Core::MWRoom::TryGet(
        room, [](const Core::MWRoom& r) { return r.SaveHierarchy && r.RoomTag.RoomName != GPSMap::GPSRoomName; });
    Engine::Transform* newParent = room ? &room->SaveHierarchy->GetTransform() : nullptr;
    socketData.clear();
    for (const Ref<MWECharacterController>& character : MWECharacterController::characters) {
        if (!character)
            continue;
        const Ref<MWDraggableObject> draggable = character->DraggableObject();
        const Ref<MWSocket> seat = draggable ? draggable->CurrentSocketParent() : Ref<MWSocket>();
        const auto at = std::find(sockets_.begin(), sockets_.end(), seat);
        if (!seat || at == sockets_.end())
            continue;
        seat->Remove(*draggable);
        character->GetTransform().SetParent(newParent, true);
        // A doll in the third seat is stored as socket 2 with its identity.
        socketData.push_back({static_cast<int>(at - sockets_.begin()), IdentityOf(*character)});
    }
}

// Undoes WhenSaving: indexes the dolls by identity, then goes through the saved seats. A saved
// doll that is not among them is skipped, and when two share an identity the later one in the list
// is used.
void GPSMapCar::ReassignCharactersToSockets() {
    std::map<int, Ref<MWECharacterController>> byId;
    for (const Ref<MWECharacterController>& character : MWECharacterController::characters) {
        if (!character)
            continue;
        const Ref<Core::MWShareItem> item = character->Get<Core::MWShareItem>();
        if (item && !item->ImDone())
            byId[IdentityOf(*character)] = character;
    }
    for (const SocketData& seated : socketData) {
        const auto found = byId.find(seated.character);
        if (found == byId.end() || !found->second)
            continue;
        MWECharacterController& character = *found->second;
        // A doll lying in the bottom menu has to leave it before it is seated, or it would be
        // listed there and sit in the car at once.
        if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
            if (menu->ContainsObject(character.GetGroupString(), character.Owner())) {
                menu->RemoveObjectFromMenu(character.GetGroupString(), character.Owner());
                character.PullOutFromMenu();
            }
        // The saved seat is used if the index fits this car and the seat is empty; otherwise the
        // first empty seat is. With all seats taken the doll stays unseated.
        Ref<MWSocket> seat;
        if (seated.socket >= 0 && seated.socket < static_cast<int>(sockets_.size()) && sockets_[seated.socket] &&
            sockets_[seated.socket]->Count() == 0)
            seat = sockets_[seated.socket];
        for (std::size_t i = 0; !seat && i < sockets_.size(); ++i)
            if (sockets_[i] && sockets_[i]->Count() == 0)
                seat = sockets_[i];
        if (seat)
            if (const Ref<MWDraggableObject> draggable = character.DraggableObject())
                seat->Receive(*draggable, false, true);
        if (const Ref<Core::MWShareItem> item = character.Get<Core::MWShareItem>())
            item->UpdateCurrentGame();
    }
}

// --- Seats and the dolls in them

void GPSMapCar::SocketReceivedObject(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = draggable->Get<MWECharacterController>();
    if (!character)
        return;
    // The doll is masked first, then watched for going in and out of the menu, so that it loses
    // the car's look there and regains it on return. SocketRemovedObject takes back the same
    // steps.
    SetupCharacterInCar(*character);
    if (std::find(subscribed_.begin(), subscribed_.end(), character) == subscribed_.end())
        subscribed_.push_back(character);
    character->OnBecameInvisible.Add<&GPSMapCar::CharacterEnterMenu>(this);
    character->OnBecameVisible.Add<&GPSMapCar::CharacterExitMenu>(this);
}

void GPSMapCar::SocketRemovedObject(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = draggable->Get<MWECharacterController>();
    if (!character)
        return;
    SetupCharacterOutOfCar(*character);
    character->OnBecameInvisible.Remove<&GPSMapCar::CharacterEnterMenu>(this);
    character->OnBecameVisible.Remove<&GPSMapCar::CharacterExitMenu>(this);
    std::erase(subscribed_, character);
}

void GPSMapCar::CharacterEnterMenu(Ref<MWBehaviour> sender) {
    if (const Ref<MWECharacterController> character = sender.As<MWECharacterController>())
        SetupCharacterOutOfCar(*character);
}

void GPSMapCar::CharacterExitMenu(Ref<MWBehaviour> sender) {
    if (const Ref<MWECharacterController> character = sender.As<MWECharacterController>())
        SetupCharacterInCar(*character);
}

void GPSMapCar::SocketRemoveItem() {
    ReseatEveryone();
}

// Puts every seated doll through out and in again, because its record no longer fits once
// something was taken from it. The thing taken gets its own material back, and what is still on
// the doll is recorded afresh. The seat's list is copied, so the loop does not depend on the live
// one.
void GPSMapCar::ReseatEveryone() {
    for (const Ref<MWSocket>& seat : sockets_)
        if (seat)
            for (const Ref<MWDraggableObject>& d : std::vector(seat->DraggablesList()))
                if (const Ref<MWECharacterController> character = d ? d->Get<MWECharacterController>() : nullptr) {
                    SetupCharacterOutOfCar(*character);
                    SetupCharacterInCar(*character);
                }
}

void GPSMapCar::SetupCharacterInCar(MWECharacterController& character) {
    // Each doll is set up once until it is taken out. A second pass would record the masked
    // material as the doll's own, and the original could not be restored.
    if (!inside_.insert(character.Id()).second)
        return;
    const auto hide = [](const Ref<MWSocket>& hand, auto& remembered) {
        if (!hand)
            return;
        for (const Ref<MWDraggableObject>& held : hand->DraggablesList())
            if (held) {
                // Held things stay in the hand but are moved far out of sight; the local position
                // is noted first, for SetupCharacterOutOfCar to put back.
                remembered.emplace_back(held, held->GetTransform().LocalPosition());
                held->GetTransform().SetLocalPosition({0, 9999, 0});
            }
    };
    hide(character.socketData.leftHand, leftPositions_);
    hide(character.socketData.rightHand, rightPositions_);
    // The record is emptied here because leaving the car clears its materials and instruments but
    // not its sockets.
    CharacterSaveData& record = characterMaterials_[character.Id()];
    record.ClearAll();
    if (maskedMaterial)
        for (const Ref<Engine::SpriteRenderer>& r : character.Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
            if (r->Owner().GetInParent<Extensions::MWEEmotions>(true))
                continue; // the face keeps its look
            record.materials.emplace_back(r, r->SharedMaterial());
            r->SetSharedMaterial(maskedMaterial);
        }
    Engine::StartRoutine(*this, StopInstruments(Ref<MWECharacterController>(&character)));
    // Losing something from any socket on the doll, not just the hands, triggers a reseat.
    for (const Ref<MWSocket>& socket : character.Owner().GetAllInChildren<MWSocket>(true)) {
        record.sockets.push_back(socket);
        socket->OnRemovedObject.Add<&GPSMapCar::SocketRemoveItem>(this);
    }
}

// Waits for the end of the frame before silencing, so the doll may be gone by then and is checked
// again. Only instruments that were playing are noted, which keeps silent ones from starting when
// the doll gets out.
Routine GPSMapCar::StopInstruments(Ref<MWECharacterController> character) {
    co_await Engine::EndOfFrame();
    if (!character)
        co_return;
    CharacterSaveData& record = characterMaterials_[character->Id()];
    for (const Ref<Extensions::MWEInstrument>& instrument :
         character->Owner().GetAllInChildren<Extensions::MWEInstrument>(true))
        if (instrument->isPlaying) {
            instrument->StopEffects();
            record.instruments.push_back(instrument);
        }
}

void GPSMapCar::SetupCharacterOutOfCar(MWECharacterController& character) {
    // Does nothing for a doll that is not set up, so the menu and the seat may both report the
    // same departure.
    if (!inside_.erase(character.Id()))
        return;
    const auto giveBack = [](const Ref<MWSocket>& hand, auto& remembered) {
        if (!hand)
            return;
        for (auto& [held, position] : remembered)
            if (held) {
                held->GetTransform().SetLocalPosition(position);
                // A held thing can itself be a doll, which keeps a saved local position of its own
                // that must follow.
                if (const Ref<MWECharacterController> doll = held->template Get<MWECharacterController>())
                    doll->SetSavedLocalPos(position);
            }
        std::erase_if(remembered, [&hand](const auto& entry) { return !entry.first || hand->Contains(*entry.first); });
    };
    giveBack(character.socketData.leftHand, leftPositions_);
    giveBack(character.socketData.rightHand, rightPositions_);
    const auto found = characterMaterials_.find(character.Id());
    if (found == characterMaterials_.end())
        return;
    CharacterSaveData& record = found->second;
    for (auto& [renderer, material] : record.materials)
        if (renderer)
            renderer->SetSharedMaterial(material);
    // An instrument no longer on any doll stays silent.
    for (const Ref<Extensions::MWEInstrument>& instrument : record.instruments)
        if (instrument && instrument->Owner().GetInParent<MWECharacterController>(true))
            instrument->PlayEffects();
    for (const Ref<MWSocket>& socket : record.sockets)
        if (socket)
            socket->OnRemovedObject.Remove<&GPSMapCar::SocketRemoveItem>(this);
    record.materials.clear();
    record.instruments.clear();
}

// --- Showing and hiding

void GPSMapCar::PlayIdle() {
    idleSound_.SetClip(idle);
    idleSound_.Play();
}

void GPSMapCar::TurnWheels(float degrees) {
    for (const Ref<Engine::SceneObject>& wheel : wheels)
        if (wheel) {
            Vec3 e = wheel->GetTransform().LocalEulerAngles();
            e.z += degrees;
            wheel->GetTransform().SetLocalEulerAngles(e);
        }
}

void GPSMapCar::PrepareForDrive() {
    idleSound_.Stop();
    // Plays only the animations that stand at their last object: with three objects, index 2.
    for (const Ref<Extensions::MWEClickObjectAnimation>& animation : objectAnimations)
        if (animation && !animation->objects.empty() &&
            animation->index == static_cast<int>(animation->objects.size()) - 1)
            animation->PlayAnimation(true);
    if (const Ref<GPSMapCarSlidingDoor> door = Owner().GetInChildren<GPSMapCarSlidingDoor>(true))
        door->Close();
}

void GPSMapCar::ShowCar(std::vector<Ref<GPSMapCar>> waitFor) {
    if (isVisible_)
        return;
    const RoomInformations* room = CarRoom();
    targetFrontGame.clear();
    lastGame = ThisApp();
    // The middle of the room is a provisional place, 20 for a room from 10 to 30; ShowRoutine
    // replaces it with the camera's position.
    lastGamePosition = room ? (room->leftLimit + room->rightLimit) / 2 : 0;
    isVisible_ = true;
    bool fromOffScreen = true;
    // A car still driving off is called back. If it is in view it turns round where it stands, and
    // only one wholly outside the view starts again from the left.
    if (hiding_.IsRunning()) {
        hiding_.Stop();
        leaveSound_.Stop();
        fromOffScreen = false;
        if (Core::MWCameraBounds* bounds = Core::MWCameraBounds::Instance().Get()) {
            const Core::Rectangle view = bounds->Rect();
            const float x = WorldPositionX(), half = HalfWidth();
            fromOffScreen = x + half < view.xMin() || x - half > view.xMax();
        }
    }
    showing_.Restart(this, ShowRoutine(fromOffScreen, std::move(waitFor)));
    if (GPSMap* map = GPSMap::instance.Get())
        if (map->car)
            if (const Ref<Engine::SpriteRenderer> marker = map->car->GetInChildren<Engine::SpriteRenderer>())
                if (mapSprite)
                    marker->SetSpriteKeepingSize(mapSprite);
}

Routine GPSMapCar::ShowRoutine(bool fromOffScreen, std::vector<Ref<GPSMapCar>> waitFor) {
    PrepareForDrive();
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const float target =
        cameras && cameras->CameraTransform() ? cameras->CameraTransform()->Position().x : lastGamePosition;
    if (fromOffScreen) {
        const RoomInformations* room = CarRoom();
        // With the room's left limit at 10 and a half width of 3 the car starts at 4, so its right
        // edge at 7 is still outside the room.
        SetWorldPositionX((room ? room->leftLimit : target - 10) - 2 * HalfWidth());
        // Waits there until the given cars are neither visible nor driving off, so that two cars
        // do not cross.
        for (const Ref<GPSMapCar>& other : waitFor)
            while (isVisible_ && other && (other->IsVisible() || other->IsHiding()))
                co_await NextFrame();
        if (!isVisible_)
            co_return;
    }
    // The destination is stored before the drive, so a save made on the way puts the car where it
    // would have stopped.
    lastGamePosition = target;
    // A car called back from beyond the target has no entrance to make and goes straight to the
    // idle sound.
    if (WorldPositionX() < target && entering)
        enterSound_.Play();
    else
        PlayIdle();
    co_await Seconds(0.25f);
    while (std::abs(WorldPositionX() - target) > 0.1f) {
        const float x = WorldPositionX(), step = carSpeed * Engine::DeltaTime();
        // The last step is cut to land on the target: with 0.3 left and a step of 0.5 the car goes
        // to the target itself. A full step could carry it back and forth across.
        SetWorldPositionX(std::abs(target - x) <= step ? target : x + (target > x ? step : -step));
        TurnWheels(Engine::DeltaTime() * rollSpeed * (WorldPositionX() < target ? -1.f : 1.f));
        co_await NextFrame();
    }
    PlayIdle();
    onVisibleChanged.Raise(true);
}

void GPSMapCar::HideCar() {
    if (!isVisible_)
        return;
    isVisible_ = false;
    // An arrival cut short has not yet reported true, so it does so here; listeners then get it
    // before the false that follows on either path below.
    if (showing_.IsRunning()) {
        showing_.Stop();
        onVisibleChanged.Raise(true);
    }
    // A car outside the room has nothing to drive out of and is parked at once.
    if (OverlapsCarRoom()) {
        hiding_.Restart(this, HideRoutine());
    } else {
        SetWorldPositionX(ParkedX);
        lastGamePosition = ParkedX;
        onVisibleChanged.Raise(false);
    }
}

// Skips the drive and parks the car. A car already driving off counts as not visible, so the call
// leaves it to finish.
void GPSMapCar::HideInstantly() {
    if (!isVisible_)
        return;
    showing_.Stop();
    hiding_.Stop();
    SetWorldPositionX(ParkedX);
    lastGamePosition = ParkedX;
    onVisibleChanged.Raise(false);
    isVisible_ = false;
}

Routine GPSMapCar::HideRoutine() {
    PrepareForDrive();
    onVisibleChanged.Raise(false);
    const RoomInformations* room = CarRoom();
    // With a right limit of 30 and a half width of 3 the target is 37, which leaves the car's left
    // edge at 34, clear of the room. Stored at once, it makes CheckPosition treat the car as
    // hidden after a reload.
    const float target = (room ? room->rightLimit : WorldPositionX() + 20) + 2 * HalfWidth() + 1;
    lastGamePosition = target;
    leaveSound_.Play();
    while (std::abs(WorldPositionX() - target) > 0.1f) {
        TurnWheels(Engine::DeltaTime() * rollSpeed * (WorldPositionX() < target ? -1.f : 1.f));
        const float x = WorldPositionX(), step = carSpeed * Engine::DeltaTime();
        SetWorldPositionX(std::abs(target - x) <= step ? target : x + (target > x ? step : -step));
        co_await NextFrame();
    }
    leaveSound_.Stop();
}

void GPSMapCar::HideOtherVisibleCars() {
    for (const Ref<GPSMapCar>& other : CarsBesides(*this))
        if (other.Get() != this && other->IsVisible())
            other->HideCar();
}

// --- Arriving from another app

void GPSMapCar::WaitEnter() {
    const RoomInformations* room = CarRoom();
    // The car's room is stored as the last room, since the arrival waits for that room to be
    // entered.
    if (Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get())
        if (room && settings->_lastRoom)
            settings->_lastRoom->SetValue(room->RoomName);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        // Once only, and forgotten with the car.
        cameras->onRoomChanged.Remove<&GPSMapCar::ShowInFront>(this);
        cameras->onRoomChanged.Add<&GPSMapCar::ShowInFront>(this);
    }
}

void GPSMapCar::ShowInFront(const RoomInformations& room) {
    // Unsubscribes whichever room comes first, so if that is not the car's room, the car does not
    // arrive on a later change.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Remove<&GPSMapCar::ShowInFront>(this);
    const RoomInformations* carRoom = CarRoom();
    if (carRoom && room.RoomName == carRoom->RoomName)
        StartCameFromOtherGame();
}

void GPSMapCar::StartCameFromOtherGame() {
    lastGame = ThisApp();
    arriving_.Restart(this, CameFromOtherGame());
}

Routine GPSMapCar::CameFromOtherGame() {
    co_await NextFrame();
    // ShowCar returns at once for a visible car, so the flag is cleared to let the arrival run
    // even if CheckPosition had set it.
    isVisible_ = false;
    HideOtherVisibleCars();
    const Ref<GPSRoomLoadBehavior> loading = GPSRoomLoadBehavior::Find();
    if (!loading) {
        Engine::Log(Engine::LogLevel::Error, "Missing GPSRoomLoadBehavior", this);
    } else if (loading->ShouldLoad()) {
        Engine::LogInfo("======+showcar = True");
        ShowCar();
    } else {
        Engine::LogInfo("GPSRoomLoadBehavior should not load!");
    }
}

} // namespace Mirrowen::Features
