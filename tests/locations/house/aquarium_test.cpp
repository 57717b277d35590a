// The fish: a real fish swims inside its tank's water and goes home when let go outside a socket; the painted fish
// of a decorative tank swim from wall to wall and dart when the tank is tapped.
#include "locations/house/living_room/aquarium.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/house/house_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tank 4 by 2 around (-2, 0) has water from x -4 to 0 and y -1 to 1. The fish is the tank's
// child and so starts in its socket. The bowl accepts the same tag, which lets a test put the fish
// in a socket that is not its own tank. Both ends of the speed range are equal, so the speed is
// not left to chance.
class Fish : public HouseTest {
protected:
    Fish() {
        Room(R"(
- name: Tank
  use: toys/socket
  at: [-2, 0]
  with: {id: 9101, tag: Living\Tank, size: [4, 2]}
  children:
    - name: Fish
      use: toys/draggable
      with: {id: 9102, picture: "emoji:🐟", size: [0.8, 0.5], tags: [{socketTag: {name: Living\Tank}}]}
      MWCHomeFish: {speedIntervall: [0.02, 0.02], aquariumSocket: /Tank}
- name: Bowl
  use: toys/socket
  at: [4, 0]
  with: {id: 9103, tag: Living\Tank, size: [1.5, 1.5]}
)");
    }
    Core::MWSocket& Tank() { return Component<Core::MWSocket>("Tank"); }
    Core::MWDraggableObject& TheFish() { return Thing("Fish"); }
};

TEST_F(Fish, SwimsFromWallToWallInsideTheWater) {
    ASSERT_EQ(TheFish().CurrentSocketParent(), Ref<Core::MWSocket>(&Tank()));
    // Start values far outside the room, so the first frame replaces both.
    float lowest = 100, highest = -100;
    bool turned = false;
    // The fish may set off either way, so a turn is measured against its first direction rather
    // than against a fixed side.
    const bool startRight = Component<MWCHomeFish>("Fish").SwimmingRight();
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lowest = std::min(lowest, TheFish().WorldPositionX());
        highest = std::max(highest, TheFish().WorldPositionX());
        turned = turned || Component<MWCHomeFish>("Fish").SwimmingRight() != startRight;
    }
    EXPECT_TRUE(turned);
    // The water reaches from x -4 to 0; the fish's front (0.4 from its middle) never leaves it.
    EXPECT_GE(lowest, -4 + 0.4f - 0.03f);
    EXPECT_LE(highest, 0 - 0.4f + 0.03f);
    // With 0.4 kept free at both ends, the middle of the fish can travel from -3.6 to -0.4, which
    // is 3.2. Asking for more than 2.5 rules out a fish that turns round in mid-water.
    EXPECT_GT(highest - lowest, 2.5f);
}

TEST_F(Fish, LetGoOnTheFloorItGoesHomeButStaysInAnotherTank) {
    // This spot lies below both sockets and between them: the tank ends at x 0 and the bowl begins
    // at 3.25. No socket can catch the fish here, so being back in the tank is its own doing.
    Carry(TheFish().WorldPosition(), {1.5f, -3});
    EXPECT_EQ(TheFish().CurrentSocketParent(), Ref<Core::MWSocket>(&Tank()));
    const float y = TheFish().WorldPositionY();
    // The water's floor is at -1 and half the fish's height is 0.25, so its middle may sink to
    // -0.75, less 0.01 for rounding. It was let go at y -3 and must have been lifted.
    EXPECT_GE(y, -1 + 0.25f - 0.01f) << "kept inside the water";

    Carry(TheFish().WorldPosition(), {4, 0});
    ASSERT_EQ(TheFish().CurrentSocketParent(), Ref<Core::MWSocket>(&Component<Core::MWSocket>("Bowl")));
    const float x = TheFish().WorldPositionX();
    Frames(30);
    EXPECT_FLOAT_EQ(TheFish().WorldPositionX(), x) << "only its own tank's water is swum in";
}

// A fish that is a hidden gift: chosen by the player, the camera goes to its tank and sparkles burst on it; revealed
// again at a load, it is put back into its water.
class GiftFish : public HouseTest {
protected:
    // The same tank, but the fish starts inactive, as a gift not yet received, and the gift
    // component has to bring it out.
    GiftFish() {
        Room(R"(
- name: Tank
  use: toys/socket
  at: [-2, 0]
  with: {id: 9101, tag: Living\Tank, size: [4, 2]}
  children:
    - name: Fish
      use: toys/draggable
      active: false
      with: {id: 9102, picture: "emoji:🐟", size: [0.8, 0.5], tags: [{socketTag: {name: Living\Tank}}]}
      MWCHomeFish: {speedIntervall: [0.02, 0.02], aquariumSocket: /Tank}
      MWGiftItem: {type: Nothing, particleSystemPrefab: templates/recipes/sparkles}
)");
    }
    Engine::SceneObject& FishObject() { return Find("Tank/Fish"); }
    // Counts the bursts among the scene's root objects, by the start of their name, so that a copy
    // whose name has something added is found too. A burst placed below another object would not
    // be counted.
    std::size_t Bursts() {
        std::size_t n = 0;
        for (Engine::SceneObject* root : world.ActiveScene()->Roots())
            n += root->Name().starts_with("Sparkles") ? 1 : 0;
        return n;
    }
};

TEST_F(GiftFish, ChosenItBurstsInSparklesOnce) {
    FishObject().Get<Features::MWGiftItem>()->Unlock(-1, {0, 0, 0});
    Frames(2);
    EXPECT_TRUE(FishObject().ActiveSelf());
    EXPECT_EQ(Bursts(), 1u);
    RunFor(4.5f);
    EXPECT_EQ(Bursts(), 0u) << "the burst lasts four seconds";
}

TEST_F(GiftFish, RevealedAgainAtALoadItSwimsInItsWater) {
    // The other way to reveal the gift, which must show the fish without a burst. The two frames
    // leave time for a burst to appear if one were wrongly made.
    FishObject().Get<Features::MWGiftItem>()->InstantUnlock();
    Frames(2);
    EXPECT_EQ(Bursts(), 0u);
    EXPECT_EQ(Thing("Tank/Fish").CurrentSocketParent(), Ref<Core::MWSocket>(&Component<Core::MWSocket>("Tank")));
    const float x = Thing("Tank/Fish").WorldPositionX();
    EXPECT_GE(x, -4);
    EXPECT_LE(x, 0);
}

// A tank 6 wide around x 0, so its walls are at -3 and 3. Equal ends for the fish count and the
// speed take chance out of both: three of the five fish show, all at one speed.
class Tank : public HouseTest {
protected:
    Tank() {
        Room(R"(
- name: Tank
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [6, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeAquarium:
    aquarium: ./Water
    fishes: [./A, ./B, ./C, ./D, ./E]
    activeFishCount: [3, 3]
    speedMin: 0.01
    speedMax: 0.01
    boostEnabled: true
  children:
    - {name: Water, scale: [6, 3], SpriteRenderer: {sprite: "emoji:🟦"}}
    - {name: A, SpriteRenderer: {sprite: "emoji:🐟"}}
    - {name: B, SpriteRenderer: {sprite: "emoji:🐟"}}
    - {name: C, SpriteRenderer: {sprite: "emoji:🐟"}}
    - {name: D, SpriteRenderer: {sprite: "emoji:🐟"}}
    - {name: E, SpriteRenderer: {sprite: "emoji:🐟"}}
)");
        // Gives the tank time to pick its fish before a test asks which of them show.
        Frames(5);
    }
    std::vector<Engine::SceneObject*> Shown() {
        std::vector<Engine::SceneObject*> shown;
        for (const char* name : {"Tank/A", "Tank/B", "Tank/C", "Tank/D", "Tank/E"})
            if (Named(name).ActiveSelf())
                shown.push_back(&Named(name));
        return shown;
    }
};

TEST_F(Tank, ShowsItsShareOfFishInOrderAndTheyCrossTheTank) {
    const std::vector<Engine::SceneObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    std::vector<int> orders;
    for (Engine::SceneObject* f : shown)
        orders.push_back(f->Get<Engine::SpriteRenderer>()->SortingOrder());
    // Shown lists the fish by name from A to E, which need not follow their drawing order. Sorted,
    // the numbers show that each fish has its own place from 11 to 13, whichever fish holds which.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{11, 12, 13}));

    // At 0.01 of a crossing per frame a fish is at the other wall in about 101 frames, mirrored on the way back.
    Engine::SceneObject& fish = *shown[0];
    const bool flip = fish.Get<Engine::SpriteRenderer>()->FlipX();
    // For a fish that starts at a wall, 110 frames lie past the first turn at about 101 and well
    // before the second near 202, so the picture is mirrored just once. A second turn would undo
    // the difference.
    Frames(110);
    EXPECT_NE(fish.Get<Engine::SpriteRenderer>()->FlipX(), flip);
    EXPECT_LT(std::abs(fish.GetTransform().Position().x), 3.f);
}

TEST_F(Tank, ATapMakesTheFishDartThenSlowDown) {
    auto& tank = Component<MWCHomeAquarium>("Tank");
    // Off the middle, but inside the tank's 6 by 3 touch area, which reaches to x 3 and y 1.5.
    Tap({2.5f, 1});
    EXPECT_TRUE(tank.Boosting());
    RunFor(1.1f);
    EXPECT_FALSE(tank.Boosting());
    // Boosting has ended by now, yet some power must remain, or there would be nothing left to see
    // falling over the next 20 frames.
    const float left = tank.BoostPower();
    EXPECT_GT(left, 0.f);
    Frames(20);
    EXPECT_LT(tank.BoostPower(), left) << "every swimming fish wears the boost down";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
