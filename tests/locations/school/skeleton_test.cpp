// The skeleton: a tap sets one of its dances going in place of the still skeleton; when the dance ends it stands
// still again and can be set dancing only half a second later.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/school/classroom/skeleton.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Scene = R"(
- name: Skeleton
  layer: 8
  BoxCollider2D: {size: [1.2, 2.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolSkeletonAnim: {animations: ["./Sway#MWEObjectAnimation", "./Hop#MWEObjectAnimation"]}
  children:
    - {name: Still, SpriteRenderer: {sprite: "emoji:💀"}}
    - {name: Sway, active: false, MWEObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1}, children: [{name: A}, {name: B}, {name: C}]}
    - {name: Hop, active: false, MWEObjectAnimation: {objects: [./A, ./B, ./C, ./D], frameSpeed: 0.1}, children: [{name: A}, {name: B}, {name: C}, {name: D}]}
)";

class SkeletonTest : public SchoolTest {
protected:
    SkeletonTest() {
        LoadRoom(Scene);
        Component<MWCSchoolSkeletonAnim>("Skeleton").sounds = {Clip("rattle")};
        Frames(2);
    }
    MWCSchoolSkeletonAnim& Bones() { return Component<MWCSchoolSkeletonAnim>("Skeleton"); }
    bool StillShown() { return Find("Skeleton/Still").Get<Engine::SpriteRenderer>()->Enabled(); }
};

TEST_F(SkeletonTest, ItDancesTheDrawnDanceAndRestsHalfASecondAfterIt) {
    Engine::ScriptDraws({1, 0}); // the hop, the only rattle
    Tap({0, 0});
    EXPECT_EQ(Bones().Dancing(), 1);
    EXPECT_TRUE(Find("Skeleton/Hop").ActiveSelf());
    EXPECT_FALSE(Find("Skeleton/Sway").ActiveSelf());
    EXPECT_FALSE(StillShown());
    EXPECT_TRUE(Sounding(Bones().sounds[0]));

    Tap({0, 0}); // not taken mid-dance
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    RunFor(0.3f);
    EXPECT_EQ(Bones().Dancing(), -1) << "the hop is over";
    EXPECT_TRUE(StillShown());
    EXPECT_FALSE(Find("Skeleton/Hop").ActiveSelf());
    EXPECT_TRUE(Bones().IsResting());
    Tap({0, 0});
    EXPECT_EQ(Bones().Dancing(), -1) << "still resting";
    RunFor(0.5f);
    EXPECT_FALSE(Bones().IsResting());
    Engine::ScriptDraws({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Bones().Dancing(), 0);
    EXPECT_TRUE(Find("Skeleton/Sway").ActiveSelf());
}

// A dance cut short by a save (the dance shown, the still skeleton hidden) comes back as the still skeleton.
class SavedMidDanceTest : public SchoolTest {};

TEST_F(SavedMidDanceTest, ItStandsStillAgain) {
    std::string scene = Scene;
    const std::string still = "{name: Still, SpriteRenderer: {";
    scene.insert(scene.find(still) + still.size(), "enabled: false, ");
    const std::string sway = "{name: Sway, active: false,";
    scene.replace(scene.find(sway), sway.size(), "{name: Sway,");
    Room(scene);
    EXPECT_TRUE(Find("Skeleton/Still").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Skeleton/Sway").ActiveSelf());
    Tap({0, 0});
    EXPECT_NE(Component<MWCSchoolSkeletonAnim>("Skeleton").Dancing(), -1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
