// The bird's nest: eggs that show and hatch at a tap, and the mother bird's celebration at every fourth hatching.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/playground/bird_nest.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Two eggs only, so a fourth hatching needs both to be made whole in between and hatched again. An
// egg waits 1 s before it shows (activateIn), and the mother's despawnTime is 3 s. The eggs are
// 1.2 wide and 2 apart, so a tap reaches just one of them.
constexpr const char* Nest = R"(
- name: Nest
  children:
    - name: Mother
      at: [0, 2]
      SpriteRenderer: {sprite: "emoji:🐦"}
      MWCPreschoolMotherBird: {decorations: ../Flowers, eggs: ../Eggs, frames: ["emoji:🐦", "emoji:🐤"], despawnTime: 3, animationSpeed: 0.1}
      children: [{name: Eye, SpriteRenderer: {sprite: "emoji:👁"}}]
    - name: Flowers
      children:
        - {name: Flower, at: [4, 2], SpriteRenderer: {sprite: "emoji:🌱"}, MWCPreschoolFlower: {frames: ["emoji:🌱", "emoji:🌷"], animationSpeed: 0.1}}
    - name: Eggs
      children:
        - name: Egg 1
          at: [-4, 0]
          layer: 8
          BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          SpriteRenderer: {sprite: "emoji:🥚"}
          MWCPreschoolEgg: {frames: ["emoji:🥚", "emoji:🐣"], animationSpeed: 0.1, activateIn: 1}
          children: [{name: Eye, SpriteRenderer: {sprite: "emoji:👁"}}]
        - name: Egg 2
          at: [-2, 0]
          layer: 8
          BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          SpriteRenderer: {sprite: "emoji:🥚"}
          MWCPreschoolEgg: {frames: ["emoji:🥚", "emoji:🐣"], animationSpeed: 0.1, activateIn: 1}
          children: [{name: Eye, SpriteRenderer: {sprite: "emoji:👁"}}]
)";

class BirdNestTest : public LocationTest {
protected:
    void SetUp() override {
        // The static pointer outlives a test, so it is cleared before the room makes a new mother.
        MWCPreschoolMotherBird::Instance = nullptr;
        Room(Nest);
    }
    bool Shown(const char* egg) { return Component<Engine::SpriteRenderer>(egg).Enabled(); }
    // True only once the last picture shows. With pictures 0.1 s apart, a caller has to let about
    // 0.3 s run after the tap.
    bool Hatched(const char* egg) {
        auto& e = Component<MWCPreschoolEgg>(egg);
        return Component<Engine::SpriteRenderer>(egg).GetSprite() == e.frames.back();
    }
    MWCPreschoolMotherBird& mother() { return Component<MWCPreschoolMotherBird>("Mother"); }
    // Both eggs must already be showing, as a tap on a hidden one does nothing; callers run 1.1 s
    // first. Adds two to the mother's count.
    void HatchBoth() {
        Tap({-4, 0});
        Tap({-2, 0});
        RunFor(0.3f);
    }
};

TEST_F(BirdNestTest, EggsShowAfterTheirWaitAndHatchAtATapButNotBefore) {
    EXPECT_FALSE(Shown("Egg 1"));
    Tap({-4, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Hatched("Egg 1")) << "a hidden egg does not hatch";
    // With the 0.3 s above this makes 1.1 s, just past the egg's wait of 1 s.
    RunFor(0.8f);
    EXPECT_TRUE(Shown("Egg 1"));
    Tap({-4, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Hatched("Egg 1"));
    EXPECT_FALSE(Hatched("Egg 2"));
    EXPECT_EQ(mother().eggsHatched, 1);
    Tap({-4, 0});
    RunFor(0.3f);
    EXPECT_EQ(mother().eggsHatched, 1) << "a hatched egg hatches once";
}

TEST_F(BirdNestTest, TheFourthHatchingOpensTheFlowersAndLaterTheEggsAreWholeAndHiddenAgain) {
    RunFor(1.1f);
    HatchBoth();
    EXPECT_EQ(mother().eggsHatched, 2);
    // A load makes the eggs whole again; the count goes on.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
    // Loading and Loaded are raised in the order of a real load, with two hatchings already
    // counted.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    EXPECT_FALSE(Shown("Egg 1"));
    EXPECT_FALSE(Hatched("Egg 1"));
    RunFor(1.1f);
    HatchBoth();
    // Two from before the load and two after it make four, at which the count starts again from
    // zero. Had the load cleared it, it would be 2 here.
    EXPECT_EQ(mother().eggsHatched, 0);
    RunFor(1.2f);
    auto& flower = Component<MWCPreschoolFlower>("Flower");
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Flower").GetSprite(), flower.frames.back());
    // About 3.5 s have now passed since the fourth hatching (0.3 + 1.2 + 2.0). That is past the 3
    // s reset but short of the 4 s at which the eggs, after their own wait of 1 s, would show
    // again.
    RunFor(2.0f); // the eggs are reset after three seconds
    EXPECT_FALSE(Shown("Egg 1"));
    EXPECT_FALSE(Hatched("Egg 2"));
}

TEST_F(BirdNestTest, AnEggResetBeforeItHatchedCannotBeHatchedWhileItWaitsHidden) {
    RunFor(1.1f);
    // Checked first, so that the false below is known to come from the reset.
    EXPECT_TRUE(Component<MWCPreschoolEgg>("Egg 1").clickable);
    Component<MWCPreschoolEgg>("Egg 1").Despawn(0);
    Frames(2);
    EXPECT_FALSE(Shown("Egg 1"));
    EXPECT_FALSE(Component<MWCPreschoolEgg>("Egg 1").clickable);
    // Falls well within the new wait of 1 s, while the egg is whole but hidden.
    Tap({-4, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Hatched("Egg 1"));
    EXPECT_EQ(mother().eggsHatched, 0);
    // Together with the 0.3 s above this passes the wait counted from the reset, and the egg can
    // be hatched as usual.
    RunFor(1.0f);
    EXPECT_TRUE(Shown("Egg 1"));
    Tap({-4, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Hatched("Egg 1"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
