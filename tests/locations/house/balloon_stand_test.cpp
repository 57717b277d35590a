// The yard's balloon stand under real taps: it sends the camera up to its game, keeps the room from sliding and the
// interface aside while the game is open, and gives all of it back when the game closes, by its close button or by
// the game's own way out. A load frees the room's slide.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "house_fixture.hpp"
#include "locations/house/yard/balloon_stand.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class BalloonStand : public HouseTest {
protected:
    BalloonStand() {
        Room(R"(
- name: Stand
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBalloonMinigameStartButton: {gamePos: [1, 10, -10], roomPos: [2, 0, -10], game: /Game}
- name: Game
  active: false
  at: [1, 10]
  children:
    - {name: Controller, MinigameController: {}}
)");
        stand = Find("Stand").Get<MWCBalloonMinigameStartButton>().Get();
        hide = new Core::ScriptableHandle();
        stand->_hideUI = Ref<Core::ScriptableHandle>(hide);
    }
    ~BalloonStand() override {
        Engine::DestroyImmediate(*hide);
        Features::MinigameController::Instance = {};
    }
    Vec3 CameraAt() { return camera->CameraTransform()->Position(); }
    bool HallFixed() { return general->ReturnReferencedRoom("Hall")->DisableSliderInThisRoom; }
    bool InterfaceHidden() { return hide->Counter().RefCount() > 0; }
    MWCBalloonMinigameStartButton* stand = nullptr;
    Core::ScriptableHandle* hide = nullptr;
};

TEST_F(BalloonStand, ATapOpensTheGameAboveAndClosingGivesTheRoomBack) {
    Tap({-5, 2});
    ASSERT_TRUE(stand->IsOpen());
    EXPECT_NEAR(CameraAt().x, 1, 1e-4);
    EXPECT_NEAR(CameraAt().y, 10, 1e-4);
    EXPECT_TRUE(HallFixed()) << "the room does not slide under the game";
    EXPECT_TRUE(InterfaceHidden());
    Frames(10);
    EXPECT_NEAR(CameraAt().x, 1, 1e-4) << "the camera stays at the game";

    stand->CloseGame();
    EXPECT_FALSE(stand->IsOpen());
    EXPECT_NEAR(CameraAt().x, 2, 1e-4);
    EXPECT_NEAR(CameraAt().y, 0, 1e-4);
    EXPECT_FALSE(HallFixed());
    EXPECT_FALSE(InterfaceHidden());
}

TEST_F(BalloonStand, TheGamesOwnWayOutClosesItToo) {
    Tap({-5, 2});
    Frames(2);
    Features::MinigameController* game = Features::MinigameController::Running();
    ASSERT_NE(game, nullptr) << "the open game is the running one";
    game->HandleBackButton();
    EXPECT_FALSE(stand->IsOpen());
    EXPECT_NEAR(CameraAt().y, 0, 1e-4);
    EXPECT_FALSE(HallFixed());
    EXPECT_FALSE(InterfaceHidden());
    EXPECT_EQ(Features::MinigameController::Running(), nullptr);
}

TEST_F(BalloonStand, ALoadLetsTheRoomSlideAgain) {
    Tap({-5, 2});
    ASSERT_TRUE(HallFixed());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(HallFixed());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
