/*
 * Steps a mission number through a fixed round with two arrows and swaps the screen's picture to
 * match. Both arrow handlers first show the arrow pressed, then move numerator, then redraw, so
 * MissionRoomName() and the picture both follow that one number. A short routine puts the arrow's
 * look back, and a save does the same at once. The rest registers the settings record and runs a
 * navigator handler that can send the camera to another room and then ignores later releases.
 */
#include "locations/firestation/control_room/mission_screen.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// --- The picker.

void MWCFireStationMissionChange::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// The arrows are hooked up only after the frame's end, so a press before that changes nothing.
Routine MWCFireStationMissionChange::StartUp() {
    co_await Engine::EndOfFrame();
    if (LeftButton)
        LeftButton->OnPointerDown.Add<&MWCFireStationMissionChange::HandleLeft>(this);
    if (RightButton)
        RightButton->OnPointerDown.Add<&MWCFireStationMissionChange::HandleRight>(this);
}

// An index outside the list gives an empty name, so callers must be ready for one: with three
// rooms listed, mission 3 has none.
std::string MWCFireStationMissionChange::MissionRoomName() const {
    return numerator >= 0 && numerator < static_cast<int>(missionRooms.size()) ? missionRooms[numerator].RoomName
                                                                               : std::string();
}

// The direct target is tried first; the slow search by identifier runs only when that fails and
// the identifier is not 0. The result can still be null.
Ref<Engine::SpriteRenderer> MWCFireStationMissionChange::garagePanel() const {
    if (const auto r = GaragePanel.GetTarget<Engine::SpriteRenderer>())
        return r;
    Ref<Core::MWIdentifier> found;
    if (GaragePanel.ID() != 0 && Core::MWIdentifier::TrySlowFind(GaragePanel.ID(), found) && found)
        return found->Get<Engine::SpriteRenderer>();
    return {};
}

void MWCFireStationMissionChange::Press(Ref<MWClickableObject> arrow) {
    if (!arrow)
        return;
    Engine::Transform& t = arrow->GetTransform();
    // Both looks must be there before either is switched, or the arrow could vanish with nothing
    // in its place.
    if (t.ChildCount() < 2)
        return;
    t.Child(0)->Owner().SetActive(false);
    t.Child(1)->Owner().SetActive(true);
    Engine::StartRoutine(*this, Unpress(arrow));
}

// The reference is taken by value, so the routine keeps its own through the wait.
Routine MWCFireStationMissionChange::Unpress(Ref<MWClickableObject> arrow) {
    co_await Seconds(0.2f);
    ShowReleased(arrow);
}

void MWCFireStationMissionChange::ShowReleased(const Ref<MWClickableObject>& arrow) {
    if (!arrow || arrow->GetTransform().ChildCount() < 2)
        return;
    arrow->GetTransform().Child(0)->Owner().SetActive(true);
    arrow->GetTransform().Child(1)->Owner().SetActive(false);
}

// An arrow saved in the moment it shows pressed comes back as it looks at rest.
void MWCFireStationMissionChange::WhenSaving() {
    ShowReleased(LeftButton);
    ShowReleased(RightButton);
}

// A number with no picture in the list leaves the former picture standing.
void MWCFireStationMissionChange::ShowPicture() {
    if (PicturesRenderer && numerator >= 0 && numerator < static_cast<int>(missions.size()))
        PicturesRenderer->SetSprite(missions[numerator]);
}

void MWCFireStationMissionChange::HandleRight() {
    Press(RightButton);
    // Wraps at count, not at the length of either list: from 3, 3 + 1 reaches 4 and gives 0.
    numerator = numerator + 1 >= count ? 0 : numerator + 1;
    ShowPicture();
}

void MWCFireStationMissionChange::HandleLeft() {
    Press(LeftButton);
    // The same round backwards: from 0, 0 - 1 is below 0 and gives 4 - 1 = 3.
    numerator = numerator - 1 < 0 ? count - 1 : numerator - 1;
    ShowPicture();
}

MW_COMPONENT(MWCFireStationMissionChange, MWInteractive, LeftButton, RightButton, PicturesRenderer, missions,
             missionsGarage, missionsRed, missionsRedGarage, missionRooms, numerator, GaragePanel,
             garagePanelNumerator);

// --- The missions' record.

using Missions = MWCFireStationMissionControl::Missions;
MW_REGISTER(Missions, Engine::NoBase) {
    type.Fields<&Missions::blinkingSprites, &Missions::vehicle, &Missions::startingRoom, &Missions::goToScene,
                &Missions::houseSprite, &Missions::housePosition>("blinkingSprites", "vehicle", "startingRoom",
                                                                  "goToScene", "houseSprite", "housePosition");
}
MW_ENUM(MWCFireStationMissionControl::VehicleType, Chopper, Firetruck, Ambulance);
MW_COMPONENT(MWCFireStationMissionControl, MWBehaviour, currentVehicle, missions);

// --- The test navigator.

void MWCFireStationTestMission::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFireStationTestMission::StartUp() {
    // The reference may still be empty at the start, so it is looked at again each frame until it
    // is set.
    while (!startButton)
        co_await Engine::EndOfFrame();
    startButton->OnPointerUp.Add<&MWCFireStationTestMission::HandleRelease>(this);
}

void MWCFireStationTestMission::HandleRelease() {
    if (isStarted)
        return;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        // There may be no current room, hence the null check; rooms are compared by name.
        const auto* current = cameras->CurrentRoom();
        if (current && current->RoomName == missionRoom.RoomName)
            cameras->GoToRoom(otherRoom.RoomName, 0.5f, 0);
    }
    isStarted = true;
}

MW_COMPONENT(MWCFireStationTestMission, MWBehaviour, missionRoom, otherRoom, startButton);

} // namespace Mirrowen::Locations
