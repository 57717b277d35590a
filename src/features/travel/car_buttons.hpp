// The interface around the travel cars in the car room: a row of buttons, one per car, that calls a car in or sends
// it away; a closer that shuts one row when another opens; and the way into the travel map, shown only while a car
// stands in the car room.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}
namespace Mirrowen::Menus {
class MWButtonListPopup;
class MWInterfaceButton;
} // namespace Mirrowen::Menus

namespace Mirrowen::Features {

class GPSMapCar;

// The cars below the room named "GPS", active ones in scene order; empty (and "Could not find GPS!" logged) when
// there is no such room.
std::vector<Ref<GPSMapCar>> CarsOfTheMapRoom();

class GPSCarButton : public MWBehaviour {
public:
    Ref<GPSMapCar> MapCar() const { return car_; }
    // Shows the car's button picture.
    void SetCar(Ref<GPSMapCar> car);
    // A visible car is sent away; any other comes in once the visible ones beside it have driven out.
    void ButtonPressed();
    void Pressed(bool status);
    void HideCar();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GPSCarButton);
    Ref<GPSMapCar> car_;
};

class GPSCreateCarButtonsBehaviour : public MWBehaviour {
public:
    Ref<Engine::SceneObject> carPrefab;
    Ref<Menus::MWButtonListPopup> carButtonParent;
    Ref<Menus::MWInterfaceButton> gpsButton;

    void SetActive(bool active);
    void DestroyCarButtons();
    void HideActiveCar();
    const std::vector<Ref<GPSCarButton>>& Buttons() const { return carButtons_; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Rebuild(); }

private:
    void Rebuild();
    MW_REFLECTED(GPSCreateCarButtonsBehaviour);
    std::vector<Ref<GPSCarButton>> carButtons_;
};

class MWButtonListPopupCloser : public MWBehaviour {
public:
    Ref<Menus::MWButtonListPopup> _toClose;
    void Hide();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWButtonListPopupCloser);
};

class ShowGPSGoToRoomBehaviour : public MWBehaviour {
public:
    Ref<Engine::SceneObject> _goGameObject;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void RoomCheck();
    void RoomChanged() { RoomCheck(); }
    void VisibilityChanged(bool visible);
    void Show(bool shown);
    MW_REFLECTED(ShowGPSGoToRoomBehaviour);
};

} // namespace Mirrowen::Features
