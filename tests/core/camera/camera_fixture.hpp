// A game scene reduced to what the camera manager needs: a game camera with its bounds, the game manager driving the
// camera manager and the rooms table, touches from the input, and toys that record the pointer events they get.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/carried_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sorting_group.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {

// Records its pointer events; PointerHold answers `keep`.
class PointerToy : public MWBehaviour, public IInput, public ICarriedObject {
public:
    std::vector<std::string>* log = nullptr;
    bool keep = true, inSocket = false;
    std::vector<int> holdIndices;
    std::function<void()> onUp;

    void PointerDown(Vec2) override { Note("down"); }
    void PointerUp(Vec2) override {
        Note("up");
        if (onUp)
            onUp();
    }
    bool PointerHold(Vec2, int index) override {
        holdIndices.push_back(index);
        Note("hold");
        return keep;
    }
    void PointerDrag(Vec2, Vec2) override { Note("drag"); }
    bool HaveASocketParent() const override { return inSocket; }
    void BeginDrop() override { Note("fall"); }

private:
    void Note(const std::string& what) {
        if (log)
            log->push_back(Owner().Name() + " " + what);
    }
};

inline constexpr int ToyLayer = 8;
// The floors the toys of these rooms stand on.
inline constexpr int FloorLayer = 9;

class CameraTest : public Mirrowen::Testing::WorldTest {
protected:
    std::vector<std::string> log;
    MWCameraManager* camera = nullptr;
    MWGeneralGameManager* general = nullptr;
    MWGameManager* game = nullptr;
    Engine::Camera* view = nullptr;

    CameraTest() {
        Engine::Input::Attach(world);
        Engine::Screen::SetSize(1280, 720);
        auto& eye = Make("Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        view = &eye.Add<Engine::Camera>();
        eye.Add<MWCameraBounds>();
        camera = new MWCameraManager();
        camera->interactiveLayer = {1u << ToyLayer};
        camera->scrollSpeed = 2;
        general = new MWGeneralGameManager();
        general->rooms = {Room("Hall", -10, 10), Room("Kitchen", 20, 40), Room("Attic", 50, 60)};
        general->startRoom.RoomName = "Hall";
    }
    ~CameraTest() override {
        Engine::Input::Reset();
        for (Engine::Object* asset : {static_cast<Engine::Object*>(camera), static_cast<Engine::Object*>(general)})
            if (asset && !asset->IsDestroyed())
                Engine::DestroyImmediate(*asset);
        MWCameraManager::Instance = nullptr;
        MWGeneralGameManager::Instance = nullptr;
        MWSharingHooks::sharingEnabled = true; // the game manager turned saving off for its run
    }
    static RoomInformations Room(std::string name, float left, float right) {
        RoomInformations r;
        r.RoomName = std::move(name);
        r.leftLimit = left;
        r.rightLimit = right;
        r.navigator = (left + right) / 2;
        return r;
    }
    // The game manager with both managers; the game starts in the next frame unless a check holds it back.
    void StartGame(bool ready = true) {
        auto& o = Make("Game");
        o.SetActive(false);
        game = &o.Add<MWGameManager>();
        game->enableSharing = false;
        game->managers = {Ref<Engine::DataAsset>(camera), Ref<Engine::DataAsset>(general)};
        if (!ready)
            game->CanLoad.push_back([] { return false; });
        o.SetActive(true);
        Frames(1);
    }
    PointerToy& MakeToy(std::string name, Vec2 at, int order = 0, bool trigger = true) {
        auto& o = Make(std::move(name));
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({1, 1});
        box.SetIsTrigger(trigger);
        o.Add<Engine::SortingGroup>().SetSortingOrder(order);
        auto& toy = o.Add<PointerToy>();
        toy.log = &log;
        return toy;
    }
    Vec2 Pixel(Vec2 w) const {
        const Vec3 s = view->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    float CameraX() const { return view->GetTransform().Position().x; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

} // namespace Mirrowen::Core::Testing
