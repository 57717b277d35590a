/*
 * Takes cars through the doors between the street and a room, with paired buttons for the way in
 * and the way out. Cars report through CarDetected and CarLeft; Press opens the doors and moves
 * the car at once, or drives it off first and leaves the move to Buffer. MoveCarAndSetPreview does
 * the transfer in both directions and then clears this button's car. An entrance neither lights up
 * for a reported car nor moves one while its target spot is taken.
 */
#include "locations/garage/street/entrance_button.hpp"

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/street/garage_doors.hpp"

namespace Mirrowen::Locations {

namespace {

// Tools hanging on a car fall off as it goes through a door.
void DropCarTools(Engine::SceneObject& car) {
    if (Ref<MWCGarageCarRepairTool> repairs = car.Get<MWCGarageCarRepairTool>())
        repairs->DroppAllRepairTools();
}

// The tool ghosts go, and the room's arrow shows the car's picture while the car stands in that room.
void ShowCarPreview(Engine::SceneObject& car, bool carWash, bool shown) {
    if (Ref<MWCGarageCarRepairTool> repairs = car.Get<MWCGarageCarRepairTool>())
        repairs->DeactivatePreviews();
    Ref<MWCGarageCarTire> tire = car.Get<MWCGarageCarTire>();
    if (!tire)
        return;
    if (Engine::SceneObject* preview = carWash ? tire->previewCarWash : tire->previewGarage)
        preview->SetActive(shown);
}

} // namespace

void MWCGarageEntranceButton::WhenStarted() {
    if (arrowAnim)
        arrowAnim->PlayTheAnimation();
    // A car that already stands in the room at start becomes the current car, so it can leave
    // without having been detected.
    if (roomSpawner && roomSpawner->GetTransform().ChildCount() > 0)
        currentCar = Ref<Engine::SceneObject>(&roomSpawner->GetTransform().Child(0)->Owner());
    collider = Get<Engine::BoxCollider2D>();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageEntranceButton::Press>(this);
    ResolvePair();
}

// Does nothing once the partner is known, so it can be called again just before the partner is
// needed.
void MWCGarageEntranceButton::ResolvePair() {
    if (!targetRoomButton && targetRoomButtonGameObject.Target())
        targetRoomButton = targetRoomButtonGameObject.Target()->Get<MWCGarageEntranceButton>();
}

Ref<Engine::SceneObject> MWCGarageEntranceButton::TargetSpot() const {
    return targetSpawner.Target();
}

bool MWCGarageEntranceButton::IsSpawnerOccupied() const {
    Ref<Engine::SceneObject> spot = TargetSpot();
    return spot && spot->GetTransform().ChildCount() > 0;
}

void MWCGarageEntranceButton::TurnButtonOn() {
    if (ButtonOff)
        ButtonOff->SetActive(false);
    AnimationSetActive(true);
    if (collider)
        collider->SetEnabled(true);
    buttonIsActive = true;
}

// Leaves currentCar alone, unlike DeactivateButton; Press relies on this, as it darkens the button
// and still has to move the car.
void MWCGarageEntranceButton::TurnButtonOff() {
    if (ButtonOff)
        ButtonOff->SetActive(true);
    AnimationSetActive(false);
    if (collider)
        collider->SetEnabled(false);
    buttonIsActive = false;
}

void MWCGarageEntranceButton::AnimationSetActive(bool active) {
    if (arrowAnim)
        arrowAnim->Owner().SetActive(active);
}

void MWCGarageEntranceButton::ActivateButton(Ref<Engine::SceneObject> car) {
    TurnButtonOn();
    currentCar = car;
}

void MWCGarageEntranceButton::DeactivateButton() {
    TurnButtonOff();
    currentCar = {};
}

void MWCGarageEntranceButton::CarDetected(Ref<Engine::SceneObject> car) {
    if (!car)
        return;
    // A car before a full room is listed but does not light the button. As it keeps reporting
    // while held, the button lights once the spot is free.
    if (!buttonIsActive && (!isEntrance || !IsSpawnerOccupied()))
        ActivateButton(car);
    ListOnce(carsAtGarage, car);
}

void MWCGarageEntranceButton::CarLeft(Ref<Engine::SceneObject> car) {
    // A button lit by its partner has a current car that was never listed; Unlist finds nothing
    // then, and the button stays lit.
    if (!buttonIsActive || !Unlist(carsAtGarage, car))
        return;
    if (carsAtGarage.empty())
        DeactivateButton();
    else
        currentCar = carsAtGarage.back();
}

void MWCGarageEntranceButton::Press() {
    if (!currentCar)
        return;
    carLeftEvent();
    TurnButtonOff();
    OpenGarageDoor(outsideDoor);
    OpenGarageDoor(insideDoor);
    DropCarTools(*currentCar);
    // The car drives DRIVE_OFF along x first, and the tween's completion calls Buffer. currentCar
    // has to last until then.
    if (hasAnimation) {
        const Vec3 at = currentCar->GetTransform().Position();
        Engine::Tween::Move(*currentCar, {at.x + DRIVE_OFF, at.y, at.z}, DRIVE_TIME)
            .Axes(Engine::Axes::X)
            .Ease(Engine::Ease::Linear)
            .OnComplete(Owner(), "Buffer");
        return;
    }
    MoveCarAndSetPreview(currentCar);
}

void MWCGarageEntranceButton::Buffer() {
    // Copied first, because the move clears currentCar and the search below still needs the car.
    Ref<Engine::SceneObject> car = currentCar;
    MoveCarAndSetPreview(car);
    if (isEntrance || !car)
        return;
    // A car that has just come out stands before the door, so the entrance to the same room is lit
    // for it at once. The first match ends the search.
    for (const Ref<MWCGarageEntranceButton>& entrance :
         Core::MWUtilities::FindAllComponentsOfType<MWCGarageEntranceButton>()) {
        if (entrance->isEntrance && entrance->selectedRoom == selectedRoom) {
            entrance->ActivateButton(car);
            return;
        }
    }
}

void MWCGarageEntranceButton::MoveCarAndSetPreview(Ref<Engine::SceneObject> car) {
    Ref<Engine::SceneObject> spot = TargetSpot();
    // On refusal nothing has changed yet: the car, the button and the list stay as they were.
    if (!car || !spot || (isEntrance && IsSpawnerOccupied()))
        return;
    Engine::Transform& t = car->GetTransform();
    // Parenting without keeping the world pose and then zeroing the local position puts the car
    // exactly on the spot.
    t.SetParent(&spot->GetTransform(), false);
    t.SetLocalPosition({0, 0, 0});
    if (!isEntrance) {
        // On the way out the spot only gives the place. The car moves up to the spot's parent, or
        // it would remain a child and the spot would count as taken.
        t.SetParent(spot->GetTransform().Parent(), true);
        if (Ref<Engine::SortingGroup> group = car->Get<Engine::SortingGroup>())
            group->SetSortingOrder(OUTSIDE_ORDER);
    }
    // Set after the parenting, so that the final local scale does not depend on either parent
    // change.
    t.SetLocalScale({-1, 1, 0});
    // An entrance shows the room's picture of the car, an exit hides it.
    ShowCarPreview(*car, selectedRoom == room::CarWash, isEntrance);
    ResolvePair();
    // Only the way in lights the partner here; for the way out Buffer looks for the entrance.
    if (isEntrance && targetRoomButton)
        targetRoomButton->ActivateButton(car);
    if (targetRoomButton)
        targetRoomButton->carRecivedEvent();
    // Must precede DeactivateButton, which empties the currentCar used here.
    Unlist(carsAtGarage, currentCar);
    DeactivateButton();
}

MW_ENUM(MWCGarageEntranceButton::room, Garage, CarWash);

MW_REGISTER(MWCGarageEntranceButton, MWBehaviour) {
    using M = MWCGarageEntranceButton;
    type.Event<&M::carRecivedEvent>("carRecivedEvent");
    type.Event<&M::carLeftEvent>("carLeftEvent");
    // Press names Buffer as a string for the tween's completion, so the name here must match it.
    type.Operation<&M::Buffer>("Buffer");
    type.Operation<&M::TurnButtonOn>("TurnButtonOn");
    type.Operation<&M::TurnButtonOff>("TurnButtonOff");
    type.Operation<&M::DeactivateButton>("DeactivateButton");
    MW_FIELDS(M, currentCar, buttonIsActive, carsAtGarage, ButtonOff, roomSpawner, arrowAnim, targetSpawner,
              outsideDoor, insideDoor, isEntrance, selectedRoom, hasAnimation, targetRoomButtonGameObject);
}

} // namespace Mirrowen::Locations
