// The start room's intro after each load, on a capable and on a weak device, under real frames, and what it hides
// while its camera comes down.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/device/device.hpp"
#include "engine/render/camera.hpp"
#include "menus/interface/intro_camera.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

// Drives the start room's intro from the first frame after creation to its final layout and
// compares what stands in the scene at chosen moments. Build wires two cameras, the items and the
// banners' hide counter to the component, so a test calls it first and sets the travel hook, if it
// needs one, before running a frame. The Loaded message then starts the descent or goes straight
// to the end, and Final checks the layout in which the full, repeated and weak-device runs all
// finish. The titles test builds its own objects and leaves these fields null.
struct Intro : Mirrowen::Testing::WorldTest {
    MWEAfterLoadCameraAnimation* intro = nullptr;
    Engine::SceneObject *main = nullptr, *descending = nullptr;
    Ref<Engine::SceneObject> house, figures, logo, tree, play, reset;
    Core::ScriptableHandle* banners = new Core::ScriptableHandle(); // the hide counter of the start room's banners

    void Build(bool lowEnd) {
        Engine::Device::SetMemoryMB(lowEnd ? 1024 : 4096);
        Engine::Device::SetSystemLevel(30);
        main = &Make("Main");
        main->Add<Engine::Camera>();
        descending = &Make("Descending");
        descending->Add<Engine::Camera>();
        descending->GetTransform().SetLocalPosition({0, 36, -10});
        descending->SetActive(false);
        auto item = [&](const char* name, bool active) {
            Engine::SceneObject& o = Make(name);
            o.SetActive(active);
            return Ref<Engine::SceneObject>(&o);
        };
        house = item("House", false), figures = item("Figures", false), logo = item("Logo", true);
        tree = item("Tree", true), play = item("Play", false), reset = item("Reset", false);
        // Flat at the start, so Final's full scale of 1 on y can only come from the intro.
        tree->GetTransform().SetLocalScale({1, 0, 1});
        auto& o = Make("Intro");
        // Kept inactive until each reference below is set; the switch-on at the end of Build lets
        // the component start fully wired.
        o.SetActive(false);
        intro = &o.Add<MWEAfterLoadCameraAnimation>();
        intro->_mainCamera = main->Get<Engine::Camera>();
        intro->_animationCamera = descending->Get<Engine::Camera>();
        intro->_homeItem = house, intro->_charactersItem = figures, intro->_logo = logo, intro->_tree = tree;
        intro->_playButton = play, intro->_resetButton = reset;
        intro->_hideWhilePlaying = {Ref<Core::ScriptableHandle>(banners)};
        o.SetActive(true);
    }
    // The device overrides and the travel hook are static and outlive the world. Left set, they
    // would choose the weak or the skipped path for whichever test runs next.
    ~Intro() override {
        Engine::Device::SetMemoryMB(std::nullopt);
        Engine::Device::SetSystemLevel(std::nullopt);
        MWEAfterLoadCameraAnimation::cameBackFromTravel = nullptr;
    }
    // Leaves out the descending camera, which a weak device no longer has, so that both kinds of
    // device can share the check.
    void Final() const {
        EXPECT_NEAR(main->GetTransform().LocalPosition().y, 3.84f, 1e-3f);
        EXPECT_TRUE(main->Get<Engine::Camera>()->Enabled());
        EXPECT_TRUE(house->ActiveSelf());
        EXPECT_NEAR(house->GetTransform().LocalPosition().y, -5.5f, 1e-3f);
        EXPECT_NEAR(figures->GetTransform().LocalPosition().y, -6.25f, 1e-3f);
        EXPECT_EQ(tree->GetTransform().LocalScale(), Engine::Vec3(1, 1, 1));
        EXPECT_TRUE(play->ActiveSelf());
        EXPECT_TRUE(reset->ActiveSelf());
    }
};

TEST_F(Intro, TheCameraDescendsThenTheItemsDropAndTheButtonsComeLast) {
    Build(false);
    Frames(1);
    EXPECT_FALSE(main->Get<Engine::Camera>()->Enabled());
    EXPECT_TRUE(descending->ActiveSelf());
    // The cameras are swapped before the load, but the banners' counter rises only once Loaded is
    // raised.
    EXPECT_EQ(banners->Counter().RefCount(), 0u);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(0.4f);
    EXPECT_NEAR(descending->GetTransform().LocalPosition().y, 36, 1e-3f) << "waits half a second";
    EXPECT_EQ(banners->Counter().RefCount(), 1u) << "the banners hide over the sky";
    RunFor(2);
    const float midway = descending->GetTransform().LocalPosition().y;
    EXPECT_LT(midway, 36);
    EXPECT_GT(midway, 3.84f);
    EXPECT_FALSE(play->ActiveSelf()) << "never during the descent";
    EXPECT_EQ(banners->Counter().RefCount(), 1u);
    RunFor(1.2f);
    EXPECT_FALSE(descending->ActiveSelf()) << "landed and put away";
    EXPECT_EQ(banners->Counter().RefCount(), 0u) << "and the banners come with the house";
    EXPECT_TRUE(main->Get<Engine::Camera>()->Enabled());
    EXPECT_TRUE(house->ActiveSelf());
    RunFor(2.2f);
    EXPECT_FALSE(play->ActiveSelf()) << "the buttons come 2.5 s after the landing";
    RunFor(0.5f);
    Final();
    EXPECT_EQ(logo->GetTransform().LocalScale(), Engine::Vec3(1, 1, 1));

    // The next load finds the descending camera put away and shows the final layout.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // One frame is too short for another descent: if one had begun, the main camera would be off
    // and Final would fail.
    Frames(1);
    Final();
    EXPECT_EQ(banners->Counter().RefCount(), 0u);
}

TEST_F(Intro, AWeakDeviceAndAReturnFromTravelShowTheFinalLayoutAtOnce) {
    Build(true);
    // No Loaded has been raised yet, so the layout here comes from creation alone.
    Frames(1);
    Final();
    // A load after that uses no camera that creation destroyed.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    Final();
}

TEST_F(Intro, ComingBackInTheTravelCarSkipsTheIntro) {
    Build(false);
    MWEAfterLoadCameraAnimation::cameBackFromTravel = [] { return true; };
    Frames(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    EXPECT_FALSE(descending->ActiveSelf());
    EXPECT_TRUE(main->Get<Engine::Camera>()->Enabled());
    EXPECT_TRUE(play->ActiveSelf());
    EXPECT_NEAR(house->GetTransform().LocalPosition().y, -5.5f, 1e-3f);
}

TEST_F(Intro, TheTitleSequencePlaysThreeTitlesInTurnThenShowsThePlayButton) {
    // Hides the fixture's member of the same name, which stays null in this test.
    auto& play = Make("Play");
    auto& button = play.Add<Core::MWClickableObject>();
    auto& o = Make("Titles");
    o.SetActive(false);
    auto& menu = o.Add<RoomMainMenu>();
    menu.btnPlay = Ref<Core::MWClickableObject>(&button);
    for (int i = 0; i < 3; ++i) {
        auto& title = Make("Title " + std::to_string(i)).Add<Engine::Animator>();
        Engine::AnimatorController c;
        c.name = "Title";
        c.defaultState = "idle";
        // No transitions are given, so a title leaves idle only when the menu tells it to play.
        c.states = {{.name = "idle"}, {.name = "play"}};
        title.SetController(c);
        menu.titleAnimations.emplace_back(&title);
    }
    o.SetActive(true);
    Frames(1);
    EXPECT_FALSE(play.ActiveSelf());
    EXPECT_EQ(menu.titleAnimations[0]->StateName(), "play");
    EXPECT_NE(menu.titleAnimations[1]->StateName(), "play");
    // The titles start about a second apart: the second has begun by 1.1 s, the third by 2.1 s,
    // and the button shows by then too.
    RunFor(1.1f);
    EXPECT_EQ(menu.titleAnimations[1]->StateName(), "play");
    EXPECT_FALSE(play.ActiveSelf());
    RunFor(1);
    EXPECT_EQ(menu.titleAnimations[2]->StateName(), "play");
    EXPECT_TRUE(play.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
