// A game's rooms with what the minigames need of the location: the scene loader, the screen fade, the starter with
// its interface handle, and a data folder of the test's own, so that the shipped minigame scenes load over a room
// and their currencies start from nothing.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/device/files.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "extensions/extensions_fixture.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/screen_fade.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {

class MinigameTest : public Extensions::Testing::ExtensionsTest {
protected:
    MinigameTest() {
        Engine::Folders::SetDataFolder(scratch / "data");
        auto& location = Make("Location");
        sceneLoader = &location.Add<Core::SupervisorSceneLoader>();
        starter = &location.Add<MinigameStarter>();
        hideUI = new Core::ScriptableHandle();
        assets.push_back(hideUI);
        starter->_hideUI = Ref<Core::ScriptableHandle>(hideUI);
        auto& fadeObject = Make("Fade");
        fadeImage = &fadeObject.Add<Engine::Image>();
        fadeImage->color = Engine::Color{0, 0, 0, 0};
        fade = &fadeObject.Add<FadeInOut>();
        fade->img = Ref<Engine::Image>(fadeImage);
        Frames(1);
        camera->GoToRoom("Kitchen", 0.5f, 0);
        Frames(2);
        Bounds()->bonusHeight = 1.5f;
    }
    ~MinigameTest() override {
        for (Engine::Object* asset : assets)
            if (!asset->IsDestroyed())
                Engine::DestroyImmediate(*asset);
        FadeInOut::instance = {};
        MinigameController::Instance = {};
        Engine::Assets::UnloadAll();
        Engine::Folders::SetDataFolder({});
    }

    Core::MWCameraBounds* Bounds() { return Core::MWCameraBounds::Instance().Get(); }
    CurrencyType& Currency(int amount, std::string name = "hearts") {
        auto* c = new CurrencyType();
        c->SetName(std::move(name));
        c->_amount = amount;
        assets.push_back(c);
        return *c;
    }
    ObjectUniqueTag& Tag(bool unlocked = false) {
        auto* t = new ObjectUniqueTag();
        t->_isUnlocked = unlocked;
        assets.push_back(t);
        return *t;
    }
    MinigameData& Game(std::string scene) {
        auto* g = new MinigameData();
        g->minigameName = scene;
        g->gameSceneName = std::move(scene);
        assets.push_back(g);
        return *g;
    }
    // Starts a shipped minigame through the starter and waits until it stands. The shipped games run under the VIP
    // pass, which every child has and which doubles what they pay; the cases here count the games' own pay, so the
    // pass is locked for them (the controller's own cases and the play scripts take the pass as shipped).
    MinigameController& Open(const std::string& scene) {
        starter->StartMinigame(Game(scene));
        RunFor(1.5f);
        EXPECT_TRUE(world.FindScene(scene)) << scene << " did not open";
        MinigameController& game = *MinigameController::Running();
        if (Ref<ObjectUniqueTag> pass = ObjectUniqueTag::Live(game.quillPassVIP))
            pass->SetIsUnlocked(false);
        return game;
    }
    bool Open_(const std::string& scene) const { return world.FindScene(scene) != nullptr; }
    float FadeAlpha() const { return fadeImage->color.a; }
    bool SliderOff() { return general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom; }
    // A widget's middle on the screen, as a finger aims at it.
    static Vec2 Middle(Engine::SceneObject& widget) {
        Vec3 corners[4];
        widget.Get<Engine::RectTransform>()->WorldCorners(corners);
        return ((corners[0] + corners[2]) * 0.5f).XY();
    }
    void Tap(Vec2 pixel) {
        Engine::TouchScript::Down(1, pixel);
        Frames(1);
        Engine::TouchScript::Up(1, pixel);
        Frames(2);
    }
    void TapWidget(Engine::SceneObject& widget) { Tap(Middle(widget)); }

    Mirrowen::Testing::ScratchFolder scratch{"mw-minigames"};
    MinigameStarter* starter = nullptr;
    Core::SupervisorSceneLoader* sceneLoader = nullptr;
    Core::ScriptableHandle* hideUI = nullptr;
    FadeInOut* fade = nullptr;
    Engine::Image* fadeImage = nullptr;
    std::vector<Engine::Object*> assets;
};

} // namespace Mirrowen::Features::Testing
