// The travel map: the room "GPS" of a location, with a pin per app of the family, the roads between them, a marker
// for this app and one for the destination, a car marker, a "go" control and an exit. A tap on a reachable pin draws
// the shortest route to it segment by segment; "go" drives the car marker along it; on arrival the travel car that
// stands in the car room is handed to the destination app and the player is sent there. While the map is shown the
// other overlays are off and the daily reward panel waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Core {
class MWUserInterface;
}
namespace Mirrowen::Engine {
class SceneObject;
class Canvas;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class DayRewardPanel;
class GPSMapCar;
class GPSMapGame;
class GPSMapSlider;
class GPSPathFinder;
class GPSPathPoint;

class GPSMap : public MWBehaviour {
public:
    static constexpr const char* GPSRoomName = "GPS";
    static constexpr float CamerasFinalY = 3.84f;
    static constexpr Vec3 ParkedMarker{0, 100, 0};
    static inline Ref<GPSMap> instance;

    Ref<Engine::SceneObject> linePrefab;
    Ref<Engine::SceneObject> currentPin, targetPin;
    Ref<MWClickableObject> exitButton, goButton;
    Ref<Engine::SceneObject> car;
    float animationSpeed = 4;
    float lineWidth = 10;
    float lineBonusHeight = 20;
    Ref<Engine::AudioClip> routeCreateClip, exitClip, routeCreatedClip, carStartClip, carDrivingClip,
        arrivedToDestinationClip;

    // The route on show: its segments, its road points in order, and its destination.
    struct DrawAnimation {
        std::vector<Ref<Engine::SceneObject>> segments;
        std::vector<Ref<GPSPathPoint>> points;
        Ref<GPSMapGame> game;
    };

    const std::optional<DrawAnimation>& ActiveAnimation() const { return activeAnimation_; }
    Ref<GPSMapGame> ActiveGame() const { return activeGame_; }
    bool IsDrawing() const { return drawing_.IsRunning(); }
    bool IsDriving() const { return movingCar_.IsRunning(); }
    const std::vector<Ref<GPSMapGame>>& Pins() const { return mapGame_; }

    void UpdateGamesStatus();
    void HideOtherUI(Ref<Core::MWUserInterface> keep = {});
    void ShowOtherUI();
    void PressedOnGame(Ref<GPSMapGame> pin);
    void Navigate();
    void Back();
    void CleanLastAnimationData();
    void EnableGoButton();
    void DisableGoButton();
    void SetCarSprite(Ref<Engine::Sprite> sprite);
    // The first active car below the map that the test holds for; none when none does.
    template <class P>
    Ref<GPSMapCar> TryGetCar(P&& predicate) const;
    // A segment per pair of the route's points, made from the line template beside the start point, drawn behind the
    // pins, at the first point of its pair, facing the way back from the second, not yet grown (x scale 0).
    std::vector<Ref<Engine::SceneObject>> CreatePath(GPSPathPoint& start, const std::vector<Ref<GPSPathPoint>>& route);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    std::vector<Ref<GPSMapCar>> Cars() const;
    void RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    void UnFocused();
    bool ShouldNotShowDayRewards();
    void Focus(Vec3 point, bool eased);
    void ParkMarkers();
    void RouteDrawn();
    void Arrived();
    void HandOverCar(GPSMapGame& destination);
    Routine Start();
    Routine DrawPath();
    Routine MoveCar();
    Routine Recenter(Vec3 cameraAt);

    MW_REFLECTED(GPSMap);
    Ref<GPSPathFinder> pathFinder_;
    Ref<GPSMapSlider> slider_;
    std::optional<DrawAnimation> activeAnimation_;
    Ref<GPSMapGame> activeGame_;
    RoutineSlot drawing_, movingCar_, recenter_, starting_;
    Ref<DayRewardPanel> dayReward_;
    OwnSound routeClip_, drivingAudio_;
    std::vector<Ref<GPSMapGame>> mapGame_;
    struct Disabled {
        Ref<Core::MWUserInterface> ui;
        Ref<Engine::Canvas> canvas;
    };
    std::vector<Disabled> disabledInterfaces_;
    float gameCameraZ_ = -10;
};

} // namespace Mirrowen::Features

#include "features/travel/travel_car.hpp"

template <class P>
Mirrowen::Engine::Ref<Mirrowen::Features::GPSMapCar> Mirrowen::Features::GPSMap::TryGetCar(P&& predicate) const {
    for (const Ref<GPSMapCar>& c : Cars())
        if (c && predicate(*c))
            return c;
    return {};
}
