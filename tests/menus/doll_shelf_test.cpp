// Real dolls on the real shelf: a doll out of view waits on it under its group and comes back, and one let go over
// the open shelf stays there.
#include <gtest/gtest.h>

#include "engine/scene/content_issue.hpp"
#include "engine/scene/scene_reader.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "shelf_fixture.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Extensions::CharState;
using Extensions::MWECharacterController;
using Extensions::MWECharacterDataHolder;

// Loads the pose data and a real girl standing on a floor, on top of the shelf fixture. The tests
// move her to the shelf by changing rooms or by a drag.
struct DollShelf : ShelfTest {
    DollShelf() {
        // The content folder comes from MW_CONTENT, or is "content" when that is unset. If the
        // asset is missing or of another type, poses stays null.
        const char* c = std::getenv("MW_CONTENT");
        Engine::ContentIssues issues;
        poses = dynamic_cast<MWECharacterDataHolder*>(
            Engine::ReadDataAsset(c ? c : "content", "managers/character_poses", issues));
        if (poses)
            poses->HandleAwake();
        // Loaded after the poses have been woken, so the doll finds them ready.
        LoadScene(R"(
- name: Floor
  layer: 9
  at: [0, 0]
  BoxCollider2D: {size: [40, 0.6], offset: [0, -0.3]}
  MWPlacementCollider: {}
- {name: Girl, use: characters/girl, at: [-4, 0]}
)");
        Frames(3);
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    ~DollShelf() override {
        // This list and Instance are static and outlive the fixture, so both are emptied for the
        // next test.
        MWECharacterController::characters.clear();
        if (poses && !poses->IsDestroyed())
            Engine::DestroyImmediate(*poses);
        MWECharacterDataHolder::Instance = nullptr;
    }
    // Where the finger takes hold, 1.4 above the doll's position: standing at (-4, 0), she is
    // gripped at (-4, 1.4).
    Vec2 Grip() const { return girl->WorldPosition() + Vec2{0, 1.4f}; }

    MWECharacterDataHolder* poses = nullptr;
    MWECharacterController* girl = nullptr;
};

TEST_F(DollShelf, ADollOutOfViewWaitsUnderItsGroupAndComesBack) {
    ASSERT_NE(girl, nullptr);
    // Read before the room changes, since she must come back to this very spot.
    const Engine::Vec3 at = girl->GetTransform().Position();
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(1.5f);
    ASSERT_TRUE(shelf->ContainsObject("ChildFemale", girl->Owner()));
    const auto& groups = shelf->GetMenuData();
    ASSERT_TRUE(groups.contains("ChildFemale"));

    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(3);
    EXPECT_FALSE(shelf->ContainsObjectSlowCheck(girl->Owner()));
    EXPECT_NEAR(girl->GetTransform().Position().x, at.x, 1e-4f);
    EXPECT_NEAR(girl->GetTransform().Position().y, at.y, 1e-4f);
    EXPECT_EQ(girl->charState(), CharState::Standing);
}

TEST_F(DollShelf, ADollLetGoOverTheOpenShelfStaysOnIt) {
    Open("ChildFemale");
    ASSERT_TRUE(shelf->IsVisible());
    const Vec2 from = Grip(), to{1, -0.2f};
    TouchScript::Down(1, Pixel(from));
    Frames(2);
    // Ten equal steps with a frame after each, so the shelf sees a drag and not a jump. From (-4,
    // 1.4) to (1, -0.2) a step is 0.5 across and 0.16 down.
    for (int i = 1; i <= 10; ++i) {
        TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / 10)));
        Frames(1);
    }
    TouchScript::Up(1, Pixel(to));
    RunFor(1);
    EXPECT_TRUE(shelf->ContainsObjectSlowCheck(girl->Owner()));
    EXPECT_TRUE(girl->OwnedByMenu());
    EXPECT_FALSE(girl->IsReadyToGoInMenu()) << "its placeholder left the row";
}

} // namespace
} // namespace Mirrowen::Menus::Testing
