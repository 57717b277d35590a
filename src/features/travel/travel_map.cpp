/*
 * Runs the travel map from entering its room to sending the player to another app. Entering turns
 * the other interfaces off, refreshes the pins and centres the camera; leaving turns them on again
 * and drops the route. A pin press stores the route in activeAnimation_, which the drawing and
 * driving routines share and test again after each frame, so resetting it ends their loops. A
 * drawn route either waits for the go button or opens the destination directly, and a finished
 * drive hands over the visible travel car first. On loading, a saved record or the launch may name
 * a car to bring in.
 */
#include "features/travel/travel_map.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/travel/app_launching.hpp"
#include "features/travel/map_pin.hpp"
#include "features/travel/map_slider.hpp"
#include "features/travel/roads.hpp"
#include "features/travel/travel_record.hpp"
#include "menus/interface/intro_camera.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSMap, MWBehaviour, linePrefab, currentPin, targetPin, exitButton, goButton, car, animationSpeed,
             lineWidth, lineBonusHeight, routeCreateClip, exitClip, routeCreatedClip, carStartClip, carDrivingClip,
             arrivedToDestinationClip);

using RoomInformations = Core::MWGeneralGameManager::RoomInformations;

namespace {

// The angle in degrees of the way from `to` back to `from`, as a segment and the car marker face: their pictures
// reach toward local -x.
float FacingAngle(Vec3 from, Vec3 to) {
    // From (0,0) to (10,0) the way is (-10,0) and the angle 180 degrees; a picture that reaches
    // toward local -x then points along +x, at the second point.
    const Vec3 way = from - to;
    // Two points in the same place give no direction to normalise, so the angle stays 0.
    if (way.Magnitude() < 0.00001f)
        return 0;
    const Vec3 n = way.Normalized();
    return std::atan2(n.y, n.x) * 180.f / 3.14159265358979f;
}

template <class T>
Ref<T> FindInScenes() {
    // Scenes are searched in order and their roots in order; the first match wins, and an empty
    // reference comes back when there is none.
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (Ref<T> found = root->GetInChildren<T>(true))
                return found;
    return {};
}

// The segment's progress over one frame: a longer segment takes longer.
float Advance(float progress, const Engine::SceneObject& segment, float speed) {
    const Ref<Engine::SpriteRenderer> drawn = segment.GetInChildren<Engine::SpriteRenderer>(true);
    // A missing renderer or a zero width counts as length 10, which also keeps the division below
    // from dividing by zero.
    const float length = drawn && drawn->Size().x > 0 ? drawn->Size().x : 10.f;
    // At speed 4 a segment 10 long fills in a quarter of a second and one 20 long in half a
    // second. The clamp lets the last step land exactly on 1, where the callers' loops end.
    return std::clamp(progress + Engine::DeltaTime() * speed * (10.f / length), 0.f, 1.f);
}

} // namespace

void GPSMap::WhenCreated() {
    instance = Ref<GPSMap>(this);
    // A car on its way here skips the opening intro: the player arrives in the car room.
    Menus::MWEAfterLoadCameraAnimation::cameBackFromTravel = [] {
        // The lambda captures nothing and goes through the static instance, so it answers false
        // when there is no map. The test for an empty target keeps a car that is not travelling
        // from matching.
        const GPSMap* map = instance.Get();
        return map && static_cast<bool>(map->TryGetCar([](const GPSMapCar& c) {
                   return !c.targetFrontGame.empty() && c.targetFrontGame == Engine::App::Identifier();
               }));
    };
    if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
        game->unfocused.Add<&GPSMap::UnFocused>(this);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&GPSMap::RoomChanged>(this);
    dayReward_ = FindInScenes<DayRewardPanel>();
    if (dayReward_)
        dayReward_->shouldNotShow.Add<&GPSMap::ShouldNotShowDayRewards>(this);
    // The camera's depth is noted here because entering the map sets a whole new position and must
    // keep this z; without a camera the default of -10 stays.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (Engine::Transform* camera = cameras->CameraTransform())
            gameCameraZ_ = camera->Position().z;
    // The pins are collected once; a pin added below the map later is not in this list.
    mapGame_ = Owner().GetAllInChildren<GPSMapGame>(true);
    routeClip_.Attach(this, routeCreateClip, {.loop = true});
    drivingAudio_.Attach(this, carDrivingClip, {.loop = true, .spatialBlend = 1});
}

void GPSMap::WhenStarted() {
    starting_.Restart(this, Start());
}

Routine GPSMap::Start() {
    // The wait also ends when there is no game manager, so a scene without one still gets its map
    // set up.
    co_await Until([] {
        const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        return !game || game->GameStarted();
    });
    // Until this point the path finder and the slider are empty, which is why Focus and
    // PressedOnGame test for them.
    pathFinder_ = Owner().GetInChildren<GPSPathFinder>(true);
    slider_ = Owner().GetInChildren<GPSMapSlider>(true);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&GPSMap::RoomChanged>(this);
    if (goButton)
        goButton->OnPointerDown.Add<&GPSMap::Navigate>(this);
    if (exitButton)
        exitButton->OnPointerDown.Add<&GPSMap::Back>(this);
    // This comes after the slider is found, since the update brings this app's pin into view
    // through Focus, which does nothing without a slider.
    UpdateGamesStatus();
}

std::vector<Ref<GPSMapCar>> GPSMap::Cars() const {
    return Owner().GetAllInChildren<GPSMapCar>(false);
}

// --- Pins

void GPSMap::UpdateGamesStatus() {
    GPSAppHandler::GetInstalledApplications();
    for (const Ref<GPSMapGame>& pin : mapGame_) {
        if (!pin)
            continue;
        // The update runs at the start and at every entry to the map. Removing the handler first
        // keeps one press from counting several times and silences a pin that is no longer
        // reachable.
        pin->onPressed.Remove<&GPSMap::PressedOnGame>(this);
        // This app's own pin gets no press handler: it is the start of every route, and its
        // closest road point is where both markers stand.
        if (pin->IsThisGame()) {
            activeGame_ = pin;
            if (const Ref<GPSPathPoint> point = pin->ClosestPoint()) {
                const Vec3 at = point->GetTransform().Position();
                if (currentPin)
                    currentPin->GetTransform().SetPosition(at);
                if (car)
                    car->GetTransform().SetPosition(at);
            }
            Focus(pin->GetTransform().Position(), false);
            continue;
        }
        // A pin that is launched but not installed can be pressed too; RouteDrawn then opens it
        // without waiting for the go button.
        const bool reachable = pin->IsGameInstalled() || pin->IsGameLaunched();
        // A place for the tests that this run does not reach is no place on a child's map.
        if (const FamilyApp* app = pin->MapDataItem(); app && app->forTests)
            pin->Owner().SetActive(reachable);
        if (reachable) {
            pin->onPressed.Add<&GPSMap::PressedOnGame>(this);
            pin->ActivateText();
        } else {
            pin->DisableText();
        }
    }
}

// --- Entering and leaving the room

void GPSMap::RoomChanged(const RoomInformations& room) {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (room.RoomName == GPSRoomName) {
        if (cameras)
            cameras->DropAllObjects();
        HideOtherUI();
        UpdateGamesStatus();
        // The camera goes to the middle of the room: limits 20 and 40 give x 30, with the fixed
        // map height and the depth noted at creation.
        const Vec3 at{(room.leftLimit + room.rightLimit) / 2, CamerasFinalY, gameCameraZ_};
        if (cameras)
            if (Engine::Transform* camera = cameras->CameraTransform())
                camera->SetPosition(at);
        // The same position is set again a frame later, so a camera move made after this handler
        // in the current frame does not last.
        recenter_.Restart(this, Recenter(at));
        return;
    }
    ShowOtherUI();
    // Leaving during a drive does not stop the driving routine here; it finds the route gone when
    // it resumes, and its Arrived call then hands nothing over.
    CleanLastAnimationData();
    if (targetPin && car) {
        targetPin->GetTransform().SetPosition(ParkedMarker);
        if (activeGame_)
            if (const Ref<GPSPathPoint> point = activeGame_->ClosestPoint())
                car->GetTransform().SetPosition(point->GetTransform().Position());
    }
}

Routine GPSMap::Recenter(Vec3 cameraAt) {
    co_await NextFrame();
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (Engine::Transform* camera = cameras->CameraTransform())
            camera->SetPosition(cameraAt);
}

void GPSMap::HideOtherUI(Ref<Core::MWUserInterface> keep) {
    for (const Ref<Core::MWUserInterface>& ui : Core::MWUserInterface::interfaces) {
        if (!ui || ui == keep)
            continue;
        if (const Ref<Engine::Canvas> canvas = ui->Get<Engine::Canvas>()) {
            // A canvas that was already off is not recorded, so ShowOtherUI will not turn on
            // something this map did not turn off.
            if (!canvas->Enabled())
                continue;
            canvas->SetEnabled(false);
            disabledInterfaces_.push_back({ui, canvas});
        } else {
            ui->Owner().SetActive(false);
            // The empty canvas tells ShowOtherUI to switch the whole object back on instead of a
            // canvas.
            disabledInterfaces_.push_back({ui, {}});
        }
    }
}

void GPSMap::ShowOtherUI() {
    for (const Disabled& d : disabledInterfaces_) {
        if (d.canvas)
            d.canvas->SetEnabled(true);
        else if (d.ui)
            d.ui->Owner().SetActive(true);
    }
    // With the list emptied, the calls made by later room changes outside the map restore nothing
    // a second time.
    disabledInterfaces_.clear();
}

bool GPSMap::ShouldNotShowDayRewards() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    // Without a camera manager or a current room the answer is false, so the reward panel is not
    // held back. UnFocused uses the same test to tell whether the map is on show.
    const RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    return room && room->RoomName == GPSRoomName;
}

void GPSMap::UnFocused() {
    if (!ShouldNotShowDayRewards())
        return;
    if (Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get()) {
        settings->commonData.showInFront = Engine::App::Identifier();
        settings->Save();
    }
}

// --- Keeping a point in view

void GPSMap::Focus(Vec3 point, bool eased) {
    // The slider is missing until the start routine has found it; calls before that are dropped.
    if (!slider_ || !slider_->content)
        return;
    const Engine::Bounds view = slider_->Bounds();
    // The point may wander within an eighth of the view's extents around the centre before the
    // content moves. With centre 0 and extent 8 the margin is 1: a point at x 3 shifts the content
    // by -2, which brings the point to the margin's edge at 1, not to the centre.
    const Vec3 c = view.center, k = view.extents * (1.f / 8);
    const Vec3 p = slider_->content->GetTransform().Position();
    Vec3 t = p;
    if (point.x > c.x + k.x)
        t.x = p.x - (point.x - (c.x + k.x));
    if (point.x < c.x - k.x)
        t.x = p.x + ((c.x - k.x) - point.x);
    if (point.y > c.y + k.y)
        t.y = p.y - (point.y - (c.y + k.y));
    if (point.y < c.y - k.y)
        t.y = p.y + ((c.y - k.y) - point.y);
    // Eased calls come once per frame and cover part of the remaining way, about 7 percent at 60
    // frames a second. The clamp keeps a frame longer than a quarter of a second from
    // overshooting.
    const Vec3 to = eased ? p + (t - p) * std::clamp(4 * Engine::DeltaTime(), 0.f, 1.f) : t;
    slider_->TryToMove({to.x, to.y});
}

// --- Routes

void GPSMap::PressedOnGame(Ref<GPSMapGame> pin) {
    // A press during a drive is ignored, but one during drawing is accepted and replaces the
    // route.
    if (!activeGame_ || movingCar_.IsRunning())
        return;
    routeClip_.Stop();
    // The old route must go before the new one is stored, since its segments are reachable for
    // destruction only through activeAnimation_.
    CleanLastAnimationData();
    routeClip_.SetClip(routeCreateClip);
    routeClip_.Play();
    const Ref<GPSPathPoint> start = activeGame_->ClosestPoint(), end = pin->ClosestPoint();
    DisableGoButton();
    if (targetPin && end)
        targetPin->GetTransform().SetPosition(end->GetTransform().Position());
    // Without a path finder or a road point at either end the route stays empty but keeps its
    // destination; DrawPath then goes straight to RouteDrawn.
    DrawAnimation animation{.game = pin};
    if (pathFinder_ && start && end) {
        animation.points = pathFinder_->CalculateBestPath(*start, *end);
        animation.segments = CreatePath(*start, animation.points);
    }
    // Stored before the routine starts, because DrawPath reads the number of segments once at its
    // beginning.
    activeAnimation_ = std::move(animation);
    drawing_.Restart(this, DrawPath());
}

std::vector<Ref<Engine::SceneObject>> GPSMap::CreatePath(GPSPathPoint& start,
                                                         const std::vector<Ref<GPSPathPoint>>& route) {
    std::vector<Ref<Engine::SceneObject>> segments;
    if (!linePrefab || route.size() < 2)
        return segments;
    Engine::Transform* parent = start.GetTransform().Parent();
    const Vec3 scale = start.GetTransform().LossyScale();
    // Segment i joins points i and i + 1, so four points give three segments. DrawPath and MoveCar
    // rely on this pairing of indexes.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Vec3 from = route[i]->GetTransform().Position(), to = route[i + 1]->GetTransform().Position();
        Engine::SceneObject* segment = Engine::SceneObject::Instantiate(*linePrefab);
        segment->SetActive(true);
        segment->GetTransform().SetParent(parent, true);
        segment->GetTransform().SetAsFirstSibling();
        segment->GetTransform().SetPosition(from);
        const Ref<Engine::SpriteRenderer> renderer = segment->GetInChildren<Engine::SpriteRenderer>(true);
        if (renderer) {
            renderer->SetDrawMode(Engine::SpriteDrawMode::Tiled);
            const float length = Vec2(to.x - from.x, to.y - from.y).Magnitude();
            // The segment hangs below a scaled parent, so world sizes are divided by the start
            // point's scale. A length of 30 with a bonus of 20 at scale 2 gives a local width of
            // 25. A scale of 0 counts as 1.
            renderer->SetSize(
                {(length + lineBonusHeight) / (scale.x != 0 ? scale.x : 1), lineWidth / (scale.y != 0 ? scale.y : 1)});
            // A picture drawn about its middle is moved so that it reaches from its object toward local -x.
            if (&renderer->Owner() != segment)
                renderer->GetTransform().SetLocalPosition({-renderer->Size().x / 2, 0, 0});
            renderer->SetSortingLayerName("S_INTERACTIVE");
            renderer->SetSortingOrder(5);
        }
        segment->GetTransform().SetEulerAngles({0, 0, FacingAngle(from, to)});
        // The object's origin sits on the first point, so raising the x scale from 0 to 1 makes
        // the line grow from there toward the second.
        segment->GetTransform().SetLocalScale({0, 1, 1});
        segments.emplace_back(segment);
    }
    return segments;
}

Routine GPSMap::DrawPath() {
    const std::size_t count = activeAnimation_ ? activeAnimation_->segments.size() : 0;
    for (std::size_t i = 0; i < count && activeAnimation_; ++i) {
        float progress = 0;
        while (activeAnimation_ && progress < 1) {
            const Ref<Engine::SceneObject> segment = activeAnimation_->segments[i];
            // A segment that no longer exists is passed over and drawing goes on with the next.
            if (!segment)
                break;
            progress = Advance(progress, *segment, animationSpeed);
            const Vec3 from = activeAnimation_->points[i]->GetTransform().Position(),
                       to = activeAnimation_->points[i + 1]->GetTransform().Position();
            // The point kept in view lies one unit above the tip of the growing line.
            Focus(Lerp(from, to, progress) + Vec3{0, 1, 0}, true);
            segment->GetTransform().SetLocalScale({progress, 1, 1});
            co_await NextFrame();
        }
    }
    // Reached for an empty route as well, so the destination can still be opened when no line
    // could be drawn.
    RouteDrawn();
}

void GPSMap::RouteDrawn() {
    if (activeAnimation_) {
        // The pin is copied out because CleanLastAnimationData below resets the animation that
        // holds it.
        const Ref<GPSMapGame> pin = activeAnimation_->game;
        if (pin && pin->IsGameInstalled()) {
            EnableGoButton();
        } else {
            if (pin)
                pin->GoToThisGame();
            CleanLastAnimationData();
            ParkMarkers();
        }
    }
    routeClip_.Stop();
    PlayOnce(*this, routeCreatedClip);
}

void GPSMap::Navigate() {
    // The car sets off only along a fully drawn route, and a second press during the drive does
    // not restart it.
    if (!activeAnimation_ || drawing_.IsRunning() || movingCar_.IsRunning())
        return;
    movingCar_.Restart(this, MoveCar());
}

Routine GPSMap::MoveCar() {
    PlayOnce(*this, carStartClip, {.at = this});
    drivingAudio_.SetClip(carDrivingClip);
    drivingAudio_.Play();
    const std::size_t points = activeAnimation_ ? activeAnimation_->points.size() : 0;
    // Writing i + 1 < points instead of subtracting keeps the unsigned count from wrapping around
    // when the route is empty.
    for (std::size_t i = 0; i + 1 < points && activeAnimation_; ++i) {
        if (i >= activeAnimation_->segments.size() || !activeAnimation_->segments[i])
            continue;
        float progress = 0;
        // The route and its segment are tested again after each frame, since leaving the map in
        // between destroys both.
        while (activeAnimation_ && progress < 1 && activeAnimation_->segments[i]) {
            // The drive uses the same speed and segment length as the drawing, so the car needs
            // about as long for a segment as the line took to grow.
            progress = Advance(progress, *activeAnimation_->segments[i], animationSpeed);
            const Vec3 from = activeAnimation_->points[i]->GetTransform().Position(),
                       to = activeAnimation_->points[i + 1]->GetTransform().Position();
            const Vec3 at = Lerp(from, to, progress);
            if (car) {
                car->GetTransform().SetPosition(at);
                car->GetTransform().SetEulerAngles({0, 0, FacingAngle(from, to)});
            }
            Focus(at + Vec3{0, 1, 0}, true);
            co_await NextFrame();
        }
    }
    drivingAudio_.Stop();
    PlayOnce(*this, arrivedToDestinationClip);
    Arrived();
    ParkMarkers();
}

void GPSMap::ParkMarkers() {
    if (!targetPin || !car)
        return;
    // The parked place at y 100 is far above the map camera's height of 3.84, so the destination
    // marker is out of view without being switched off.
    targetPin->GetTransform().SetPosition(ParkedMarker);
    if (activeGame_)
        if (const Ref<GPSPathPoint> point = activeGame_->ClosestPoint()) {
            car->GetTransform().SetPosition(point->GetTransform().Position());
            car->GetTransform().SetEulerAngles({0, 0, 0});
        }
}

// --- Arrival and hand-over

void GPSMap::Arrived() {
    if (!activeAnimation_)
        return;
    const Ref<GPSMapGame> destination = activeAnimation_->game;
    // The hand-over comes before GoToThisGame, so the record naming the car is written by the time
    // the destination is opened. The destination itself was copied first, as the cleaning below
    // resets the route.
    if (destination)
        HandOverCar(*destination);
    CleanLastAnimationData();
    ParkMarkers();
    if (!destination)
        return;
    destination->GoToThisGame();
    // The camera leaves the map for the car room, which also brings the other interfaces back
    // through RoomChanged.
    if (const RoomInformations* room = GPSMapCar::CarRoom())
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->GoToRoom(room, -0.1f, 0);
}

void GPSMap::HandOverCar(GPSMapGame& destination) {
    const Ref<GPSMapCar> visible = TryGetCar([](const GPSMapCar& c) { return c.IsVisible(); });
    // With no car on show the trip still goes on; only the record and the car's target stay
    // untouched.
    if (!visible)
        return;
    // An existing record is loaded and changed, so its other fields survive the save; a fresh one
    // is used when there is none.
    GPSStateData record = GPSStateData::TryLoadStateData().value_or(GPSStateData{});
    record.CarAppIdentifier = destination.androidIdentifier;
    record.Car = visible->Owner().Name();
    GPSStateData::SaveStateData(record);
    GPSAppHandler::SetCarSent(record.Car);
    // The car's target must equal the identifier in the record: the destination compares such an
    // identifier with its own.
    visible->targetFrontGame = destination.androidIdentifier;
}

void GPSMap::WhenLoaded() {
    // The hand-over record names the car sent here, with everyone in it; without one for this app, the launch may
    // still name a car, which then comes as this app last saw it.
    const std::optional<GPSStateData> record = GPSStateData::TryLoadStateData();
    // A record addressed to another app, such as one left by sending a car away from here, does
    // not count as an arrival.
    const bool handedOver = record && record->CarAppIdentifier == Engine::App::Identifier();
    // This local name hides the member car, the map's marker; here it is the name of a travel
    // car's object.
    const std::string car = handedOver ? record->Car : GPSAppHandler::ArrivingCar();
    GPSAppHandler::SetArrivingCar({}); // the launch's car comes with the first load only
    if (car.empty())
        return;
    // The car is matched by its object's name, the same value HandOverCar writes, so renaming a
    // car in one app breaks its arrival there.
    const Ref<GPSMapCar> arriving = TryGetCar([&car](const GPSMapCar& c) { return c.Owner().Name() == car; });
    if (!arriving)
        return;
    if (const RoomInformations* room = GPSMapCar::CarRoom())
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->GoToRoom(room->RoomName, -0.1f, 0);
    arriving->WaitEnter();
}

// --- Exit

void GPSMap::Back() {
    Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get();
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    const std::string last = settings ? settings->LastRoomName() : std::string();
    // The order of the tests matters: without settings the name is empty and the settings pointer
    // is never followed. The car room is the fallback when no room is stored, when the stored one
    // is the map itself, or when going there fails.
    if (last.empty() || last == GPSRoomName || !cameras->GoToRoom(last, settings->LastRoomPercent(), 0)) {
        PlayOnce(*this, exitClip);
        if (const RoomInformations* room = GPSMapCar::CarRoom())
            cameras->GoToRoom(room, -0.1f, 0);
    }
}

void GPSMap::CleanLastAnimationData() {
    if (activeAnimation_) {
        // Drawing stops before its segments are destroyed and the animation is reset.
        drawing_.Stop();
        routeClip_.Stop();
        for (const Ref<Engine::SceneObject>& segment : activeAnimation_->segments)
            if (segment) {
                // Detaching takes the segment out of the road's children right away, whenever the
                // destruction itself takes effect.
                segment->GetTransform().SetParent(nullptr, true);
                Engine::Destroy(*segment);
            }
        activeAnimation_.reset();
    }
    // Outside the block on purpose of every caller: without a route there is nothing to drive, so
    // the button goes off even if none was stored.
    DisableGoButton();
}

void GPSMap::EnableGoButton() {
    if (goButton)
        goButton->Owner().SetActive(true);
}

void GPSMap::DisableGoButton() {
    if (goButton)
        goButton->Owner().SetActive(false);
}

void GPSMap::SetCarSprite(Ref<Engine::Sprite> sprite) {
    // This changes the map's marker, not the travel car in the car room, and keeps the size at
    // which the marker is drawn.
    if (car)
        if (const Ref<Engine::SpriteRenderer> r = car->GetInChildren<Engine::SpriteRenderer>())
            r->SetSpriteKeepingSize(sprite);
}

} // namespace Mirrowen::Features
