/*
 * Connects the car buttons, the rows they sit in and the way into the map to the cars found below
 * the map room. Rebuild makes a button for each car that CarsOfTheMapRoom returns, and a press on
 * it shows or hides that car, moving the camera to the car room if needed. The cars report back
 * through onVisibleChanged, which ShowGPSGoToRoomBehaviour uses together with the camera's room
 * changes to switch its object on and off. The cars hold the visible state; the buttons keep no
 * copy and ask the car each time.
 */
#include "features/travel/car_buttons.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/travel/travel_car.hpp"
#include "features/travel/travel_map.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/interface/small_interface.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSCarButton, MWBehaviour);
MW_COMPONENT(GPSCreateCarButtonsBehaviour, MWBehaviour, carPrefab, carButtonParent, gpsButton);
MW_COMPONENT(MWButtonListPopupCloser, MWBehaviour, _toClose);
MW_COMPONENT(ShowGPSGoToRoomBehaviour, MWBehaviour, _goGameObject);

using RoomInformations = Core::MWGeneralGameManager::RoomInformations;

namespace {

// Compares rooms by name, not by address. A missing camera manager, current room or car room
// counts as being elsewhere.
bool InCarRoom() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
    const RoomInformations* carRoom = GPSMapCar::CarRoom();
    return current && carRoom && current->RoomName == carRoom->RoomName;
}

} // namespace

// The search is made anew on each call and leaves out inactive cars, so a car that is inactive at
// that moment gets no button from Rebuild and no subscription from WhenLoaded.
std::vector<Ref<GPSMapCar>> CarsOfTheMapRoom() {
    Ref<Core::MWRoom> room;
    if (!Core::MWRoom::TryGet(room, [](const Core::MWRoom& r) { return r.RoomTag.RoomName == GPSMap::GPSRoomName; })) {
        Engine::LogError("Could not find GPS!");
        return {};
    }
    return room->Owner().GetAllInChildren<GPSMapCar>(false);
}

// --- A car's button

void GPSCarButton::WhenStarted() {
    if (const Ref<Menus::MWInterfaceButton> button = Get<Menus::MWInterfaceButton>())
        button->pointerClick.Add<&GPSCarButton::ButtonPressed>(this);
}

void GPSCarButton::SetCar(Ref<GPSMapCar> car) {
    car_ = car;
    if (const Ref<Engine::Image> image = Get<Engine::Image>(); image && car)
        image->sprite = car->uiSprite;
}

void GPSCarButton::ButtonPressed() {
    if (!car_)
        return;
    if (car_->IsVisible()) {
        Pressed(false);
        car_->HideCar();
        return;
    }
    Pressed(true);
    // The visible cars are collected before the first one is hidden, because ShowCar needs the
    // full list of those that have to leave. With cars A, B and C and only B visible, a press on
    // A's button collects {B}, hides B and calls A's ShowCar with {B}.
    std::vector<Ref<GPSMapCar>> visible;
    if (Engine::Transform* parent = car_->GetTransform().Parent())
        for (const Ref<GPSMapCar>& other : parent->Owner().GetAllInChildren<GPSMapCar>(true))
            if (other != car_ && other->IsVisible())
                visible.push_back(other);
    for (const Ref<GPSMapCar>& other : visible)
        other->HideCar();
    car_->ShowCar(visible);
}

// Both kinds of press notify the owner and close the bottom menu; status decides only whether the
// camera may move. Calling a car in from another room goes to the car room, while sending one away
// leaves the camera where it is.
void GPSCarButton::Pressed(bool status) {
    Owner().SendMessage("ChildPressed", true);
    if (const Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(false);
    if (status && !InCarRoom())
        if (const RoomInformations* room = GPSMapCar::CarRoom())
            if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
                cameras->GoToRoom(room, -0.1f, 0);
}

void GPSCarButton::HideCar() {
    // Without a visible car nothing happens at all, so the menu is not closed for a car that is
    // already away.
    if (car_ && car_->IsVisible()) {
        Pressed(false);
        car_->HideCar();
    }
}

// --- The row of car buttons

void GPSCreateCarButtonsBehaviour::WhenStarted() {
    SetActive(true);
    Rebuild();
}

void GPSCreateCarButtonsBehaviour::SetActive(bool active) {
    Owner().SetActive(active);
    if (gpsButton)
        gpsButton->SetEnabled(active);
}

void GPSCreateCarButtonsBehaviour::DestroyCarButtons() {
    for (const Ref<GPSCarButton>& button : carButtons_)
        if (button)
            Engine::DestroyImmediate(button->Owner());
    carButtons_.clear();
}

// Runs at the start and again after each load, so it first clears what the previous run made.
// Without a prefab or a row it stops there and the button list stays empty.
void GPSCreateCarButtonsBehaviour::Rebuild() {
    DestroyCarButtons();
    if (!carPrefab || !carButtonParent)
        return;
    for (const Ref<GPSMapCar>& car : CarsOfTheMapRoom()) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*carPrefab, &carButtonParent->GetTransform());
        made->SetActive(true);
        made->GetTransform().SetLocalPosition({0, 0, 0});
        Ref<GPSCarButton> button = made->Get<GPSCarButton>();
        // A prefab that carries no GPSCarButton of its own is given one here.
        if (!button)
            button = Ref<GPSCarButton>(&made->Add<GPSCarButton>());
        button->SetCar(car);
        carButtons_.push_back(button);
    }
    // The row's own buttons, inactive ones too: outside the car room the row's button is switched off, and a row
    // built then would hold nothing to fold out.
    carButtonParent->elements = carButtonParent->Owner().GetAllInChildren<Engine::RectTransform>(true);
    // The search goes through all levels, but the row lays out only its direct children. For a row
    // holding a button with a picture inside, the button stays and the picture is dropped, as is
    // the row's own transform.
    std::erase_if(carButtonParent->elements, [this](const Ref<Engine::RectTransform>& e) {
        return !e || &e->Owner() == &carButtonParent->Owner() ||
               e->GetTransform().Parent() != &carButtonParent->GetTransform();
    });
    // The new buttons wait folded, as the row does until its button opens it.
    if (!carButtonParent->IsVisible()) {
        carButtonParent->HideInstant();
        for (const Ref<Engine::RectTransform>& e : carButtonParent->elements)
            e->SetSizeDelta({0, 0});
    }
}

// Speaks to the cars directly, unlike GPSCarButton::HideCar, so no press is announced and the
// bottom menu stays as it is.
void GPSCreateCarButtonsBehaviour::HideActiveCar() {
    for (const Ref<GPSCarButton>& button : Owner().GetAllInChildren<GPSCarButton>(true))
        if (button->MapCar() && button->MapCar()->IsVisible())
            button->MapCar()->HideCar();
}

// --- Closer

void MWButtonListPopupCloser::WhenStarted() {
    // Works in one direction: this object's row becoming visible hides _toClose. For two rows that
    // shut each other, each needs its own closer.
    if (const Ref<Menus::MWButtonListPopup> me = Get<Menus::MWButtonListPopup>())
        me->onBecameVisible.Add<&MWButtonListPopupCloser::Hide>(this);
}

void MWButtonListPopupCloser::Hide() {
    if (_toClose)
        _toClose->Hide();
}

// --- The way into the map

void ShowGPSGoToRoomBehaviour::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&ShowGPSGoToRoomBehaviour::RoomChanged>(this);
    // The cars are subscribed to first, and then the present state is read once, since a car that
    // is already standing there raises no event.
    WhenLoaded();
    RoomCheck();
}

void ShowGPSGoToRoomBehaviour::Show(bool shown) {
    if (_goGameObject)
        _goGameObject->SetActive(shown);
}

void ShowGPSGoToRoomBehaviour::RoomCheck() {
    if (!InCarRoom()) {
        Show(false);
        return;
    }
    bool any = false;
    for (const Ref<GPSMapCar>& car : CarsOfTheMapRoom())
        any = any || car->IsVisible();
    Show(any);
}

void ShowGPSGoToRoomBehaviour::WhenLoaded() {
    for (const Ref<GPSMapCar>& car : CarsOfTheMapRoom()) {
        // Removing before adding keeps a single subscription per car, although this runs from
        // WhenStarted and again on loading.
        car->onVisibleChanged.Remove<&ShowGPSGoToRoomBehaviour::VisibilityChanged>(this);
        car->onVisibleChanged.Add<&ShowGPSGoToRoomBehaviour::VisibilityChanged>(this);
    }
}

// An arriving car brings the camera to the car room from wherever it is; a departing one moves
// nothing.
void ShowGPSGoToRoomBehaviour::VisibilityChanged(bool visible) {
    if (visible)
        if (const RoomInformations* room = GPSMapCar::CarRoom())
            if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
                cameras->GoToRoom(room, -0.1f, 0);
    Show(visible);
}

} // namespace Mirrowen::Features
