/*
 * Carries a rescue mission from the call to the return home. ClickOnPointerDown readies the
 * vehicle for the number on ScreenChanger and sends the camera to the garage or the helipad;
 * HandleStart and HandleBack then run YStartMission and YBackMission in the one slot, drive. Those
 * routines shut the controls, move the vehicle in two legs with a change of room between them, and
 * end in Controls, which opens everything again. isanim bars a second drive, while inMission tells
 * a save whether the vehicle belongs in the street or in the garage. StartUp has to finish before
 * saving and loading touch any of this.
 */
#include "locations/firestation/control_room/mission_call.hpp"

#include <algorithm>
#include <cctype>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/pets/pet.hpp"
#include "features/rewards/unlock_button.hpp"
#include "locations/firestation/control_room/alarm.hpp"
#include "locations/firestation/control_room/ladder.hpp"
#include "locations/firestation/control_room/mission_screen.hpp"
#include "locations/firestation/doors/garage_door.hpp"
#include "locations/firestation/exterior/loudspeaker.hpp"
#include "locations/firestation/garage/ladder.hpp"
#include "locations/firestation/garage/vehicle.hpp"
#include "locations/firestation/helipad/helicopter.hpp"
#include "locations/firestation/mision/burning_house.hpp"
#include "locations/firestation/mision/street_lamps.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;
using Extensions::MWEPetController;

namespace {

// Values of ScreenChanger's numerator. Any number other than rescue takes the fire truck, and
// YStartMission also tests for 3 directly.
constexpr int rescue = 0, houseFire = 1, petRescue = 2;
constexpr int rescueFace = 3;

// Collects components from every scene of the current world, leaving out disabled ones and those
// on objects that are inactive themselves or through a parent.
template <class T>
std::vector<Ref<T>> AllActive() {
    std::vector<Ref<T>> found;
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            for (const Ref<T>& c : root->GetAllInChildren<T>())
                if (c && c->Owner().ActiveInHierarchy() && c->Enabled())
                    found.push_back(c);
    return found;
}

void Face(MWECharacterController& doll, int emotion) {
    if (const auto face = doll.Owner().GetInChildren<Extensions::MWEEmotions>(true))
        face->UpdateFace(emotion);
}

// Only her sleeping sound is muted. It stays so until HandleRemoved turns it on again.
void MuteSleep(MWECharacterController& doll, bool mute) {
    if (const auto ac = doll.SleepAudioController())
        if (const auto source = ac->Source())
            source->SetMute(mute);
}

// Null both for an empty reference and for an object that is no doll, so callers use it as the
// test for a doll.
Ref<MWECharacterController> DollIn(const Ref<MWDraggableObject>& d) {
    return d ? d->Get<MWECharacterController>() : nullptr;
}

// Uses the live target if there is one, otherwise searches by identifier; an ID of 0 means there
// is nothing to search for. The result can be empty, so each use has to test it.
template <class T>
Ref<T> Resolve(const Core::RComponent& r) {
    if (Ref<T> t = r.GetTarget<T>())
        return t;
    Ref<Core::MWIdentifier> found;
    if (r.ID() != 0 && Core::MWIdentifier::TrySlowFind(r.ID(), found) && found)
        return found->Get<T>();
    return {};
}

// The same two steps for a plain object. The result is not kept, so each call may repeat the
// search.
Ref<Engine::SceneObject> Obj(const Core::RGameObject& r) {
    if (r.Target())
        return r.Target();
    Ref<Core::MWIdentifier> found;
    if (r.ID() != 0 && Core::MWIdentifier::TrySlowFind(r.ID(), found) && found)
        return Ref<Engine::SceneObject>(&found->Owner());
    return {};
}

} // namespace

// --- The references.

Ref<MWCFireStationFireAmbulanceTruck> MWCFireStationMissionButton::fireTruck() const {
    return Resolve<MWCFireStationFireAmbulanceTruck>(FireTruck);
}
Ref<MWCFireStationFireAmbulanceTruck> MWCFireStationMissionButton::ambulanceTruck() const {
    return Resolve<MWCFireStationFireAmbulanceTruck>(AmbulanceTruck);
}
Ref<MWClickableObject> MWCFireStationMissionButton::startButton() const {
    return Resolve<MWClickableObject>(StartButton);
}
Ref<MWClickableObject> MWCFireStationMissionButton::backButton() const {
    return Resolve<MWClickableObject>(BackButton);
}
Ref<MWCFireStationInteriorDoor> MWCFireStationMissionButton::lever() const {
    return Resolve<MWCFireStationInteriorDoor>(Lever);
}
Ref<MWCFireStationOpenLadder> MWCFireStationMissionButton::lace() const {
    return Resolve<MWCFireStationOpenLadder>(Lace);
}
std::vector<Ref<MWCMissionFire>> MWCFireStationMissionButton::Fires() const {
    std::vector<Ref<MWCMissionFire>> found;
    for (const auto& f : fires)
        if (const auto fire = Resolve<MWCMissionFire>(f))
            found.push_back(fire);
    return found;
}

// --- The vehicles and the number.

int MWCFireStationMissionButton::missionNum() const {
    // Without a screen the number is 0, which is the same as rescue.
    return ScreenChanger ? ScreenChanger->numerator : 0;
}

Ref<MWCFireStationFireAmbulanceTruck> MWCFireStationMissionButton::MissionVehicle() const {
    return missionNum() == rescue ? ambulanceTruck() : fireTruck();
}

// Mirrors MissionVehicle, so one of the pair is always the mission's and the other the spare; a
// change to one needs the same change in the other.
Ref<MWCFireStationFireAmbulanceTruck> MWCFireStationMissionButton::SpareVehicle() const {
    return missionNum() == rescue ? fireTruck() : ambulanceTruck();
}

// Reads the mask's own active flag; the overload with an argument sets it.
bool MWCFireStationMissionButton::SetMask() const {
    return Obj(garageMask) && Obj(garageMask)->ActiveSelf();
}

void MWCFireStationMissionButton::SetMask(bool shown) {
    if (Obj(garageMask))
        Obj(garageMask)->SetActive(shown);
}

// --- Start-up.

const Engine::Component* MWCFireStationMissionButton::Here(const Ref<Engine::SceneObject>& place) const {
    // Gives a sound the place to play from, falling back to this component when the place is not
    // set.
    return place ? static_cast<const Engine::Component*>(&place->GetTransform()) : this;
}

void MWCFireStationMissionButton::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// Runs over several frames because it waits for other objects. Until it sets started at its end,
// WhenSaving and WhenLoaded do nothing.
Routine MWCFireStationMissionButton::StartUp() {
    isanim = false;
    if (goSound) {
        goAud1 = BorrowSound(*this, goSound, {.keep = true, .at = Here(Obj(garageParking))});
        goAud2 = BorrowSound(*this, goSound, {.keep = true, .at = Here(Obj(characterPosition))});
    }
    if (arriveSound) {
        backAud1 = BorrowSound(*this, arriveSound, {.keep = true, .at = Here(Obj(garageParking))});
        backAud2 = BorrowSound(*this, arriveSound, {.keep = true, .at = Here(Obj(characterPosition))});
    }
    SetMask(false);
    // Looks for the menu's button for at most ten frames; without it the station works on, only
    // HandleStartGame is never called.
    for (int i = 0; i < 10 && !mainBut && Obj(mainMenuRoom); ++i) {
        mainBut = Obj(mainMenuRoom)->GetInChildren<Core::MWRoomNavigator>();
        if (!mainBut)
            co_await Engine::EndOfFrame();
    }
    // This wait has no limit: the mission number below comes from the screen, and without a screen
    // it would read as rescue.
    while (!ScreenChanger || !ScreenChanger->garagePanel())
        co_await Engine::EndOfFrame();
    if (Obj(characterPosition))
        charSocket = Obj(characterPosition)->GetInChildren<MWSocket>(true);
    if (charSocket) {
        charSocket->OnReceivedObject.Add<&MWCFireStationMissionButton::HandleRecieve>(this);
        charSocket->OnRemovedObject.Add<&MWCFireStationMissionButton::HandleRemoved>(this);
        // A doll who already lies there came before the listener above, so HandleRecieve has not
        // hooked her up.
        if (const auto doll = DollIn(charSocket->FirstChild()))
            doll->OnBecameVisible.Add<&MWCFireStationMissionButton::HandleVisible>(this);
    }
    // An alarm that is still on is started again, together with its speaker and the start button.
    if (const auto alarm = Get<MWCFireStationAllAlarmButton>(); alarm && alarm->isOn) {
        alarm->StartAlarm();
        if (const auto speaker = Resolve<MWCFireStationSpeakerSound>(Speaker))
            speaker->SetSpeaker(true);
        StartButtonOn(true);
    }
    SetBlanket(charSocket && charSocket->Count() > 0);
    SetButton(true);
    ShowHouse(housePos);
    BackButtonOn(true);
    if (click)
        click->OnPointerDown.Add<&MWCFireStationMissionButton::ClickOnPointerDown>(this);
    if (startButton())
        startButton()->OnPointerDown.Add<&MWCFireStationMissionButton::HandleStart>(this);
    // A game closed during a mission opens with the vehicle still out in the street.
    const std::string last = LastRoom();
    // Either sign is enough: the flag written by WhenSaving, or a last room whose name contains
    // the mission room's.
    if (wasInMission || (!last.empty() && last.find(missionRoom.RoomName) != std::string::npos))
        ResetMissionCar();
    else
        ChangeCar();
    if (mainBut)
        mainBut->OnPointerDown.Add<&MWCFireStationMissionButton::HandleStartGame>(this);
    for (const auto& fire : Fires())
        if (fire && fire->GetTransform().ChildCount() > 0) {
            const bool lit = missionNum() == houseFire;
            // The flames are the first child. They are put out of sight by lifting them 100 units,
            // and at 0 they are in place.
            fire->GetTransform().Child(0)->SetLocalPosition({0, lit ? 0.f : 100.f, 0});
            if (lit)
                fire->fireSize(1);
            if (lit)
                fire->EnableCollider();
            else
                fire->DisableCollider();
            fire->SetSound(lit && fire->fireSize() > 0.1f);
        }
    if (backButton())
        backButton()->OnPointerDown.Add<&MWCFireStationMissionButton::HandleBack>(this);
    // FoldLadder needs both: the ladder under the fire truck and the click animation on the same
    // object.
    if (fireTruck())
        ladder = fireTruck()->Owner().GetInChildren<MWCFireStationFireTruckLadder>(true);
    if (ladder)
        anim = ladder->Get<Extensions::MWEClickObjectAnimation>();
    CleanAllPets();
    // From here on a save or a load may move the vehicles.
    started = true;
}

// Empty when there is no save manager, which callers treat as no known room.
std::string MWCFireStationMissionButton::LastRoom() const {
    const Core::MWSaveManager* save = Core::MWSaveManager::Instance.Get();
    return save ? save->LastRoomName() : std::string();
}

bool MWCFireStationMissionButton::InMenu() const {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const auto* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room)
        return false;
    std::string name = room->RoomName;
    // Compared in lower case, so "MainMenu" and "menu_2" both count as the menu. The character is
    // taken as unsigned because tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("menu") != std::string::npos;
}

// --- The controls a drive shuts.

void MWCFireStationMissionButton::StartButtonOn(bool on) {
    // Switches the collider and not the object: the button stays visible but takes no press.
    if (const auto b = startButton())
        if (const auto c = b->Get<Engine::Collider2D>())
            c->SetEnabled(on);
}

void MWCFireStationMissionButton::BackButtonOn(bool on) {
    if (const auto b = backButton())
        if (const auto c = b->Get<Engine::Collider2D>())
            c->SetEnabled(on);
}

void MWCFireStationMissionButton::SetButton(bool on) {
    if (rbutton)
        rbutton->SetEnabled(on);
}

// Shutting takes a hold on the lever's collider and keeps it in leverShut; opening releases it.
// The Holding test stops a second call from taking another hold on top of the first.
void MWCFireStationMissionButton::LeverOn(bool on) {
    if (on) {
        leverShut.Release();
    } else if (lever() && lever()->lever && !leverShut.Holding()) {
        if (const auto c = lever()->lever->Get<Engine::Collider2D>())
            leverShut = Hold(c);
    }
}

void MWCFireStationMissionButton::OpenGarage() {
    // The lever is pressed only while it is not up, so calling this with the door already open
    // changes nothing.
    if (lever() && !lever()->isUp) {
        lever()->PointerDown();
        lever()->SetLever(true);
    }
}

// Undoes what a drive shut. Both drive routines finish here, including the branch that calls a
// mission off, and so does WhenLoaded for a drive that was stopped.
void MWCFireStationMissionButton::Controls() {
    LeverOn(true);
    StartButtonOn(true);
    BackButtonOn(true);
    SetButton(true);
    isanim = false;
}

// --- The call.

void MWCFireStationMissionButton::ClickOnPointerDown() {
    if (AllAlarmButton && !AllAlarmButton->isOn)
        AllAlarmButton->Owner().SetActive(true);
    // The vehicles change places before the camera moves, so the garage already holds the right
    // one when it comes into view.
    ChangeCar();
    if (!ScreenChanger)
        return;
    const int n = ScreenChanger->numerator;
    // The sprite changes only if the number has a picture, but garagePanelNumerator takes the
    // number either way.
    if (const auto panel = ScreenChanger->garagePanel();
        panel && n >= 0 && n < static_cast<int>(ScreenChanger->missionsGarage.size()))
        panel->SetSprite(ScreenChanger->missionsGarage[n]);
    ScreenChanger->garagePanelNumerator = n;
    const std::string room = ScreenChanger->MissionRoomName();
    const bool helipad = room == "Helipad";
    if (!helipad) {
        if (const auto alarm = Get<MWCFireStationAllAlarmButton>())
            alarm->StartAlarm();
        if (const auto speaker = Resolve<MWCFireStationSpeakerSound>(Speaker))
            speaker->SetSpeaker(true);
    } else if (const auto heli = Resolve<MWCFireStationHelicopterMovement>(helicopter)) {
        heli->ResetSmoke();
    }
    // A helipad mission raises no alarm and is not driven from the garage, so its start button
    // stays shut.
    StartButtonOn(!helipad);
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    if (room == "Mision" || room == "Exterior" || room == "Garage")
        cameras->GoToRoom("Garage", 1, 0);
    else if (helipad) {
        cameras->GoToRoom("Helipad", 1, 0);
        // Lace flips the ladder, so it is pulled only when not lowered; otherwise this would fold
        // it up.
        if (lace() && !lace()->isgoingdown)
            lace()->Lace();
    }
}

// Only the three named missions have lights to switch; for any other number nothing happens.
void MWCFireStationMissionButton::SetLights(bool on) {
    const int n = missionNum();
    if (n == rescue && ambulanceTruck())
        ambulanceTruck()->SetLight(on);
    else if ((n == houseFire || n == petRescue) && fireTruck())
        fireTruck()->SetLight(on);
}

void MWCFireStationMissionButton::HandleStart() {
    if (isanim)
        return; // one drive at a time: a second press would start a second drive of the same vehicle
    SetLights(true);
    if (const auto lamps = Resolve<MWCMissionLamps>(Lamps))
        lamps->SetLamps();
    // The slot holds one drive at a time, which lets WhenSaving and WhenLoaded stop whichever one
    // is running.
    drive.Restart(this, YStartMission());
}

// A press while a vehicle drives would set a second routine moving it: it is not taken.
void MWCFireStationMissionButton::HandleBack() {
    if (isanim)
        return;
    // Cleared at the press, before the vehicle moves, so a save during the way home puts the
    // vehicles back in the station and not in the street.
    inMission = false;
    SetLights(false);
    drive.Restart(this, YBackMission());
}

// --- The lay-out.

void MWCFireStationMissionButton::ShowHouse(int index) {
    // Shows the one house at index and hides the others; an index outside the list hides them all.
    for (int i = 0; i < static_cast<int>(houses.size()); ++i)
        if (const auto house = Obj(houses[i]))
            house->SetActive(i == index);
}

// Sets place, size, collider and sound together, so that a fire put out is also silent and cannot
// be touched.
void MWCFireStationMissionButton::LayOutFires(bool lit) {
    for (const auto& fire : Fires()) {
        if (!fire)
            continue;
        if (fire->GetTransform().ChildCount() > 0)
            fire->GetTransform().Child(0)->SetLocalPosition({0, lit ? 0.f : 100.f, 0});
        fire->fireSize(lit ? 1.f : 0.f);
        if (lit)
            fire->EnableCollider();
        else
            fire->DisableCollider();
        fire->SetSound(lit);
    }
}

void MWCFireStationMissionButton::FoldLadder() {
    if (!ladder || !ladder->isOpen)
        return;
    ladder->Fold();
    // The click animation is played back only if it has left its original state, so that it agrees
    // with the folded ladder.
    if (anim && !anim->isInOriginalState())
        anim->PlayAnimation(true);
}

void MWCFireStationMissionButton::Park(Ref<MWCFireStationFireAmbulanceTruck> vehicle, Ref<Engine::SceneObject> place,
                                       Vec3 local) {
    if (!vehicle || !place)
        return;
    // The parent has to change first, because the local position is measured from it.
    vehicle->GetTransform().SetParent(&place->GetTransform(), false);
    vehicle->GetTransform().SetLocalPosition(local);
}

// Moves in world space at even speed for one second. The vehicle is captured by value and tested
// at each step, since it may vanish while the routine waits.
Routine MWCFireStationMissionButton::Drive(Ref<MWCFireStationFireAmbulanceTruck> vehicle, Vec3 from, Vec3 to) {
    if (!vehicle)
        co_return;
    co_await Over(1, [vehicle, from, to](float t) {
        if (vehicle)
            vehicle->GetTransform().SetPosition(from + (to - from) * t);
    });
    // Sets the end point exactly, whatever the last step came to.
    if (vehicle)
        vehicle->GetTransform().SetPosition(to);
}

void MWCFireStationMissionButton::SettleVehicles(Ref<MWCFireStationFireAmbulanceTruck> vehicle) {
    if (!vehicle)
        return;
    // Both calls are made for either vehicle, only in a different order; a vehicle that is not the
    // fire truck goes the second way.
    if (vehicle == fireTruck()) {
        vehicle->CloseDoors();
        vehicle->ResetLine();
    } else {
        vehicle->ResetLine();
        vehicle->CloseDoors();
    }
}

Routine MWCFireStationMissionButton::YStartMission() {
    // Number and vehicle are read once, so a change on the screen during the waits cannot swap the
    // vehicle halfway.
    const int n = missionNum();
    const Ref<MWCFireStationFireAmbulanceTruck> vehicle = MissionVehicle();
    // Stays false until the camera goes to the street, so a save in the first half brings the
    // vehicles back to the station.
    inMission = false;
    isanim = true;
    SetButton(false);
    StartButtonOn(false);
    // Old mud goes first because ShowMud only ever switches it on. The draw is kept for the
    // vehicle, which gets its mud after leaving the garage.
    HideMud();
    const bool isMud = ShowMud();
    LeverOn(false);
    for (const auto& v : {fireTruck(), ambulanceTruck()})
        if (v)
            v->CloseDoors();
    // A rescue shows the doll's spot, a pet rescue the pets' spot, and a house fire neither. Other
    // numbers leave both where they are.
    if (n == rescue) {
        SetCharacterPos(false);
        SetPetPos(true);
    } else if (n == houseFire) {
        SetCharacterPos(true);
        SetPetPos(true);
    } else if (n == petRescue) {
        SetCharacterPos(true);
        SetPetPos(false);
    }
    co_await Seconds(0.5f);
    OpenGarage();
    if (n != 3) {
        for (const auto& e : equipment)
            if (const auto o = Obj(e))
                o->SetActive(false);
        FoldLadder();
    }
    OpenEyes();
    Engine::Random& random = Engine::GameRandom();
    // A house fire always uses house 1; other missions draw one from the list. The choice goes
    // into housePos, which StartUp reads to show the same house again.
    int house = 1;
    if (n == houseFire) {
        LayOutFires(true);
    } else {
        house = houses.empty() ? 0 : random.Range(0, static_cast<int>(houses.size()));
        LayOutFires(false);
    }
    housePos = house;
    ShowHouse(housePos);

    if (n == rescue) {
        // Stays false for a doll drawn below, so she comes with a piece of equipment; only one who
        // was already there goes without.
        bool fetched = false;
        if (charSocket && charSocket->Count() > 0) {
            if (const auto doll = DollIn(charSocket->FirstChild())) {
                Face(*doll, rescueFace);
                MuteSleep(*doll, true);
            }
            fetched = true; // she is already there: no equipment
        } else if (charSocket) {
            Ref<MWECharacterController> doll = GetRandomCharacter();
            for (int i = 0; i < 5 && !doll; ++i)
                doll = GetRandomCharacter();
            if (doll) {
                doll->PullOutFromMenu();
                const Ref<MWDraggableObject> d = doll->DraggableObject();
                if (d) {
                    // She leaves her old socket and its owner is told before she is moved, so the
                    // socket does not go on counting her as its content.
                    if (const Ref<MWSocket> from = d->CurrentSocketParent()) {
                        from->Remove(*d);
                        d->TriggerRemovedFromSocket(Ref<MWBehaviour>(from->Get<MWBehaviour>()), from);
                    }
                    const Vec3 at = charSocket->GetTransform().Position();
                    d->GetTransform().SetPosition(at);
                    co_await Seconds(0.1f);
                    co_await Seconds(0.1f);
                    co_await Seconds(0.1f);
                    // Both are tested anew, because either may have gone during the 0.3 s of
                    // waiting.
                    if (d && charSocket) {
                        charSocket->Receive(*d);
                        if (const auto laid = DollIn(d)) {
                            SetPosInSocket(*laid);
                            MuteSleep(*laid, true);
                            Face(*laid, rescueFace);
                        }
                    }
                }
            }
        }
        if (!fetched) {
            // With no equipment the pick is -1, which matches no index; otherwise exactly one
            // piece is switched on.
            const int pick = equipment.empty() ? -1 : random.Range(0, static_cast<int>(equipment.size()));
            for (int i = 0; i < static_cast<int>(equipment.size()); ++i)
                if (const auto o = Obj(equipment[i]))
                    o->SetActive(i == pick);
        }
    }
    co_await Seconds(1.9f);

    // Out of the garage, whose door stands fully open by now.
    if (lever() && lever()->IsMoving())
        lever()->FinishMove();
    if (vehicle && Obj(garageParking)) {
        // Offsets are added to the parking place with z left alone. A place at (2, 1, 5) with
        // driveOut (-20, 0) ends at (-18, 1, 5).
        const Vec3 from = Obj(garageParking)->GetTransform().Position();
        const Vec3 to = from + Vec3{driveOut.x, driveOut.y, 0};
        if (goAud1)
            goAud1->Play();
        co_await Drive(vehicle, from, to);
    }
    if (isMud && vehicle)
        vehicle->ShowMud();
    co_await Seconds(0.6f);

    // A child who went to the main menu meanwhile calls the mission off: the vehicles go home and the controls
    // come back.
    if (InMenu()) {
        ChangeCar();
        SetMask(false);
        Controls();
        co_return;
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->GoToRoom(missionRoom.RoomName, 0.85f, 0);
    // From here a save counts the mission as under way, and ResetMissionCar puts the vehicle at
    // the end of the second leg.
    inMission = true;
    SetMask(false);
    if (n == petRescue)
        GetRandomPet();
    // The button's collider is open again, but HandleStart goes on refusing presses until Controls
    // clears isanim.
    StartButtonOn(true);
    // Mission 3 keeps the vehicle under its present parent, yet it still drives the same stretch
    // below.
    if (n != 3)
        Park(vehicle, Obj(missionStartPos), {0, 0, 0});

    // Into the mission street.
    if (Obj(missionStartPos) && vehicle) {
        const Vec3 from = Obj(missionStartPos)->GetTransform().Position();
        const Vec3 to = from + Vec3{driveIn.x, driveIn.y, 0};
        co_await Seconds(0.5f);
        if (backAud2)
            backAud2->Play();
        co_await Drive(vehicle, from, to);
    }
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
    SettleVehicles(vehicle);
    Controls();
}

// Runs the two legs of YStartMission backwards: from the end of driveIn to its start, then from
// the end of driveOut to the parking place.
Routine MWCFireStationMissionButton::YBackMission() {
    const int n = missionNum();
    const Ref<MWCFireStationFireAmbulanceTruck> vehicle = MissionVehicle();
    isanim = true;
    SetButton(false);
    StartButtonOn(false);
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->CloseDoors();
    OpenGarage();
    if (n == houseFire || n == petRescue)
        FoldLadder();
    if (Obj(missionStartPos) && vehicle) {
        const Vec3 end = Obj(missionStartPos)->GetTransform().Position();
        const Vec3 start = end + Vec3{driveIn.x, driveIn.y, 0};
        if (goAud2)
            goAud2->Play();
        if (IsMud())
            vehicle->ShowMud();
        // Drives only if something is parked under missionStartPos, which is where YStartMission
        // and ResetMissionCar attach the vehicle.
        if (Obj(missionStartPos)->GetTransform().ChildCount() > 0)
            co_await Drive(vehicle, start, end);
    }
    // A child already in the menu is left there, while the vehicles still go home.
    if (!InMenu())
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->GoToRoom(garageRoom.RoomName, 1, 0);
    inMission = false;
    if (Obj(garageParking) && vehicle) {
        const Vec3 end = Obj(garageParking)->GetTransform().Position();
        const Vec3 start = end + Vec3{driveOut.x, driveOut.y, 0};
        Park(vehicle, Obj(garageParking), {0, 0, 0});
        // Parking puts the vehicle on the parking place itself, so it is moved out to the start of
        // the leg afterwards.
        vehicle->GetTransform().SetPosition(start);
        Park(SpareVehicle(), Obj(outsideParking), {0, 0, 0});
        if (backAud1)
            backAud1->Play();
        co_await Drive(vehicle, start, end);
    }
    SettleVehicles(vehicle);
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
    HideMud();
    Controls();
}

// --- Where the vehicles stand.

void MWCFireStationMissionButton::ChangeCar() {
    // A rescue keeps the ambulance in the garage and the fire truck outside; any other mission
    // does the reverse. The two outside objects follow the same flag with opposite values.
    const bool ambulanceOut = missionNum() != rescue;
    Park(ambulanceTruck(), ambulanceOut ? Obj(outsideParking) : Obj(garageParking), {0, 0, 0});
    Park(fireTruck(), ambulanceOut ? Obj(garageParking) : Obj(outsideParking), {0, 0, 0});
    if (Obj(fireTruckOutside))
        Obj(fireTruckOutside)->SetActive(ambulanceOut);
    if (Obj(ambulanceOutside))
        Obj(ambulanceOutside)->SetActive(!ambulanceOut);
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
}

void MWCFireStationMissionButton::ResetMissionCar() {
    const Ref<MWCFireStationFireAmbulanceTruck> vehicle = MissionVehicle();
    if (vehicle && Obj(missionStartPos)) {
        Park(vehicle, Obj(missionStartPos), {0, 0, 0});
        // The end point of the drive into the street, so the vehicle stands where an uninterrupted
        // mission would have left it. Its parent matters too: YBackMission drives away only if
        // missionStartPos has a child.
        vehicle->GetTransform().SetPosition(Obj(missionStartPos)->GetTransform().Position() +
                                            Vec3{driveIn.x, driveIn.y, 0});
    }
    Park(SpareVehicle(), Obj(outsideParking), {0, 0, 0});
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
}

void MWCFireStationMissionButton::HandleStartGame() {
    const std::string last = LastRoom();
    // An empty name would be found in any string, so it is ruled out first. If neither room
    // matches, the vehicles stay where they are.
    if (!missionRoom.RoomName.empty() && last.find(missionRoom.RoomName) != std::string::npos)
        ResetMissionCar();
    else if (!garageRoom.RoomName.empty() && last.find(garageRoom.RoomName) != std::string::npos)
        ChangeCar();
}

// --- Saving. A drive cut off by a save is not resumed: the vehicles stand where the mission stood.

void MWCFireStationMissionButton::WhenSaving() {
    // Before StartUp is through, wasInMission still holds the earlier value that StartUp has yet
    // to read, so it must not be overwritten.
    if (!started)
        return;
    drive.Stop();
    // inMission follows the drive as it goes on; wasInMission is the copy that StartUp and
    // WhenLoaded act on.
    wasInMission = inMission;
    if (isanim) {
        StartButtonOn(true);
        isanim = false;
    }
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
}

void MWCFireStationMissionButton::WhenLoaded() {
    // Nothing to do this early: StartUp places the vehicles itself once the screen is ready.
    if (!started)
        return;
    // The drive stops before the vehicles are placed, or its next step would move them off again.
    drive.Stop();
    SetButton(true);
    if (wasInMission)
        ResetMissionCar();
    else
        ChangeCar();
    if (isanim)
        isanim = false;
    Controls();
    for (const auto& v : {ambulanceTruck(), fireTruck()})
        if (v)
            v->Unlock();
    SetBlanket(charSocket && charSocket->Count() > 0);
}

// --- Mud.

bool MWCFireStationMissionButton::IsMud() const {
    return Obj(mudSpot) && Obj(mudSpot)->ActiveSelf();
}

bool MWCFireStationMissionButton::ShowMud() {
    // mudChance counts in thousandths: at 250 the draws 0 to 249 bring mud, one in four. At 0
    // there is never any.
    const int draw = Engine::GameRandom().Range(0, 1000);
    if (Obj(mudSpot) && draw < mudChance) {
        Obj(mudSpot)->SetActive(true);
        return true;
    }
    return false;
}

void MWCFireStationMissionButton::HideMud() {
    if (Obj(mudSpot))
        Obj(mudSpot)->SetActive(false);
}

// --- The doll's and the pet's spots.

void MWCFireStationMissionButton::SetBlanket(bool set) {
    if (Obj(blanket))
        Obj(blanket)->SetActive(set);
}

// Hiding lifts the spot and the blanket to a height of 13 instead of switching them off, so the
// socket and a doll in it stay active.
void MWCFireStationMissionButton::SetCharacterPos(bool hide) {
    if (Obj(characterPosition)) {
        Engine::Transform& t = Obj(characterPosition)->GetTransform();
        t.SetLocalPosition({t.LocalPosition().x, hide ? 13.f : 1.089f, 0});
    }
    if (Obj(blanket)) {
        Engine::Transform& t = Obj(blanket)->GetTransform();
        t.SetLocalPosition({t.LocalPosition().x, hide ? 13.f : 1.234f, 0});
    }
}

void MWCFireStationMissionButton::SetPetPos(bool hide) {
    const Ref<Engine::SceneObject> first = petPositions.empty() ? nullptr : Obj(petPositions[0]);
    if (!first)
        return;
    // Only the parent of the first spot is moved, so the other spots go along only if they hang
    // under that same parent.
    if (Engine::Transform* spot = first->GetTransform().Parent())
        spot->SetLocalPosition({spot->LocalPosition().x, hide ? 6.f : 0.f, 0});
}

void MWCFireStationMissionButton::SetPosInSocket(MWECharacterController& character) {
    using Extensions::CharacterBodyType;
    using Extensions::CharacterGender;
    Face(character, rescueFace);
    Engine::Transform& t = character.GetTransform();
    // Body types without a case of their own keep the x they have; the height becomes 0 for all of
    // them.
    float x = t.LocalPosition().x;
    const bool male = character.gender == CharacterGender::Male;
    switch (character.bodyType) {
    case CharacterBodyType::Adult:
        x = male ? 0.f : -0.14999f;
        break;
    case CharacterBodyType::Teenager:
        x = -0.3999f;
        break;
    case CharacterBodyType::Child:
        x = male ? -0.53f : -0.55f;
        break;
    default:
        break;
    }
    t.SetLocalPosition({x, 0, t.LocalPosition().z});
}

void MWCFireStationMissionButton::HandleRecieve(Ref<MWDraggableObject> draggable) {
    const auto doll = DollIn(draggable);
    // Other objects get neither the blanket nor the hooks.
    if (!doll)
        return;
    SetPosInSocket(*doll);
    SetBlanket(true);
    // Removed before being added, so a doll who was hooked up already, as in StartUp, does not
    // call the handler twice.
    doll->OnBecameVisible.Remove<&MWCFireStationMissionButton::HandleVisible>(this);
    doll->OnBecameVisible.Add<&MWCFireStationMissionButton::HandleVisible>(this);
    doll->OnBecameInvisible.Remove<&MWCFireStationMissionButton::HandleVisible>(this);
    doll->OnBecameInvisible.Add<&MWCFireStationMissionButton::HandleVisible>(this);
}

// Serves both appearing and disappearing, and puts the rescue face back in case it changed while
// she lay there.
void MWCFireStationMissionButton::HandleVisible() {
    if (charSocket)
        if (const auto doll = DollIn(charSocket->FirstChild()))
            Face(*doll, rescueFace);
}

void MWCFireStationMissionButton::HandleRemoved(Ref<MWDraggableObject> draggable) {
    // Comes before the test for a doll, so the blanket goes whatever was taken out.
    SetBlanket(false);
    const auto doll = DollIn(draggable);
    if (!doll)
        return;
    // Without this she would go on getting the rescue handler's calls after leaving the spot.
    doll->OnBecameVisible.Remove<&MWCFireStationMissionButton::HandleVisible>(this);
    doll->OnBecameInvisible.Remove<&MWCFireStationMissionButton::HandleVisible>(this);
    MuteSleep(*doll, false);
    ChangeToStand(doll.Get());
}

void MWCFireStationMissionButton::ChangeToStand(MWECharacterController* character) {
    if (!character)
        return;
    auto& v = character->visualData;
    if (v.bodyRenderer)
        v.bodyRenderer->SetEnabled(true);
    if (v.hairRenderer2)
        v.hairRenderer2->SetEnabled(true);
    auto& s = character->socketData;
    // The two lists differ on purpose of use: colliders come back for the hands and glasses too,
    // while objects are shown for gloves, outfit and shoes, which the first list leaves out.
    for (const auto& socket : {s.leftHand, s.rightHand, s.hat, s.wig, s.mask, s.accesory, s.glasses, s.neck})
        if (socket)
            if (const auto c = socket->Collider())
                c->SetEnabled(true);
    for (const auto& socket : {s.wig, s.hat, s.accesory, s.mask, s.neck, s.gloveLeft, s.gloveRight, s.outfit, s.shoes})
        if (socket)
            socket->Owner().SetActive(true);
    character->ChangeToStanding();
    character->OpenCharacterEyes(false);
}

void MWCFireStationMissionButton::OpenEyes() {
    if (!charSocket)
        return;
    // Looks below the socket and not only at its first child; with no doll there, nothing happens.
    const auto doll = charSocket->Owner().GetInChildren<MWECharacterController>();
    if (!doll)
        return;
    doll->visualData.OpenEyes();
    doll->OpenCharacterEyes(true);
    Face(*doll, rescueFace);
}

// --- The random picks.

Ref<MWECharacterController> MWCFireStationMissionButton::GetRandomCharacter() {
    if (teston && testChar)
        return testChar;
    // A spot that already holds something draggable gets no second doll.
    if (!Obj(characterPosition) || Obj(characterPosition)->GetInChildren<MWDraggableObject>(true))
        return nullptr;
    std::vector<Ref<MWECharacterController>> qualifying;
    for (const Ref<MWECharacterController>& doll : MWECharacterController::characters) {
        // Inactive dolls and babies are passed over, and so are those with an unlock button below
        // them.
        if (!doll || !doll->Owner().ActiveInHierarchy() || doll->bodyType == Extensions::CharacterBodyType::Baby)
            continue;
        if (doll->Owner().GetInChildren<Features::BaseUnlockButton>(true))
            continue;
        const Ref<MWDraggableObject> d = doll->DraggableObject();
        const Ref<MWSocket> seat = d ? d->CurrentSocketParent() : nullptr;
        // Dolls seated in either vehicle stay there, or the rescue would pull a passenger out of
        // her seat.
        if (seat &&
            ((fireTruck() && fireTruck()->Seats(*seat)) || (ambulanceTruck() && ambulanceTruck()->Seats(*seat))))
            continue;
        qualifying.push_back(doll);
    }
    if (qualifying.empty())
        return nullptr;
    // The upper bound is the list's size, so the draw must exclude it, as the other picks here
    // also rely on.
    return qualifying[Engine::GameRandom().Range(0, static_cast<int>(qualifying.size()))];
}

void MWCFireStationMissionButton::CleanAllPets() {
    for (const auto& pet : AllActive<MWEPetController>())
        pet->ResetDirtPatterns();
}

// Birds are never drawn, but every active pet has its dirt reset, birds included.
Ref<MWEPetController> MWCFireStationMissionButton::GetRandomPet() {
    std::vector<Ref<MWEPetController>> pets;
    const auto all = AllActive<MWEPetController>();
    for (const auto& pet : all)
        if (pet->bodyType != Extensions::PetBodyType::Bird)
            pets.push_back(pet);
    for (const auto& pet : all)
        pet->ResetDirtPatterns();
    if (pets.empty() || petPositions.empty())
        return nullptr;
    Engine::Random& random = Engine::GameRandom();
    const int pick = random.Range(0, static_cast<int>(pets.size()));
    const int place = random.Range(0, static_cast<int>(petPositions.size()));
    for (const auto& spot : petPositions)
        if (const auto o = Obj(spot))
            if (const auto there = o->GetInChildren<MWEPetController>()) {
                tempPet = there;
                return tempPet;
            }
    tempPet = pets[pick];
    if (const auto d = tempPet->Get<MWDraggableObject>()) {
        if (const Ref<MWSocket> from = d->CurrentSocketParent())
            from->Remove(*d);
        // Kinematic, so that gravity and pushes do not carry the pet off its spot.
        if (const auto physics = d->Physics())
            physics->SetKinematic(true);
    }
    if (const auto spot = Obj(petPositions[place])) {
        tempPet->GetTransform().SetParent(&spot->GetTransform(), false);
        tempPet->GetTransform().SetLocalPosition({0, 0, 0});
    }
    return tempPet;
}

// What StartUp finds for itself, such as charSocket, ladder and anim, is not registered, nor are
// drive, leverShut and started.
MW_REGISTER(MWCFireStationMissionButton, MWBehaviour) {
    MW_FIELDS(MWCFireStationMissionButton, ScreenChanger, FireTruck, AmbulanceTruck, mainBut, AllAlarmButton,
              StartButton, BackButton, Lever, Lace, Lamps, Speaker, helicopter, fires, rbutton, mudSpot,
              fireTruckOutside, ambulanceOutside, garageParking, outsideParking, houses, missionStartPos, petPositions,
              equipment, characterPosition);
    MW_FIELDS(MWCFireStationMissionButton, blanket, garageMask, mainMenuRoom, mudChance, missionRoom, garageRoom, click,
              goSound, arriveSound, teston, testChar, driveOut, driveIn, inMission, wasInMission, isanim, housePos);
}

} // namespace Mirrowen::Locations
