// The first floor's props: a sign that steps through its pictures, a display that can be switched only while its
// stand holds something, and a counter that puts out its pastries by itself until it runs out.
#include <gtest/gtest.h>

#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/first_floor/filling_tray.hpp"
#include "locations/mall/first_floor/picture_flipper.hpp"
#include "locations/mall/first_floor/picture_flipper_socket.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tappable sign of three pictures, the second of them empty, and a stand that switches it.
constexpr const char* Sign = R"(
- name: Sign
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWIdentifier: {ID: 601}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCMallOnClickSprite: {sprites: ["emoji:🍦", null, "emoji:🍩"], spriteRenderer: .}
- {name: Stand, use: toys/socket, at: [4, -3], with: {id: 602, tag: Mall\Stand, size: [1.5, 1]}}
- {name: Tie, MWCMallOnRemoveResetSprite: {rOnClickSprite: {_target: /Sign, _objectId: 601}, socket: /Stand, autoStart: $auto}}
- {name: Cup, use: toys/draggable, at: [-4, -3.3], with: {id: 603, picture: "emoji:🥤", tags: [{socketTag: {name: Mall\Stand}}]}}
)";

// Keeps one pool manager alive around a test's room. The tests read the sign through three views:
// the switcher's index, the sprite on the renderer, and whether the collider is enabled.
class FirstFloorProps : public LocationTest {
protected:
    FirstFloorProps() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~FirstFloorProps() override {
        // The manager may already be gone by now, so it is destroyed just when it still stands.
        // Clearing the static Instance afterwards keeps the next test from finding a pointer to
        // this one.
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void Open(bool autoStart) {
        std::string scene = Sign;
        // Five is the length of the marker $auto. A scene without the marker would make find
        // return npos and replace throw std::out_of_range.
        scene.replace(scene.find("$auto"), 5, autoStart ? "true" : "false");
        Room(scene);
        Frames(2);
    }
    MWCMallOnClickSprite& Switcher() { return Component<MWCMallOnClickSprite>("Sign"); }
    const Engine::Sprite* Shown() { return Component<Engine::SpriteRenderer>("Sign").SpriteNow(); }
    // Returns the address of the picture, null for the empty second entry, so comparing it with
    // Shown() checks for the very same sprite.
    const Engine::Sprite* Picture(int i) { return Switcher().sprites[static_cast<std::size_t>(i)].Get(); }
    bool Tappable() { return Component<Engine::Collider2D>("Sign").Enabled(); }

    Core::MWPoolManager* pools = nullptr;
};

TEST_F(FirstFloorProps, TapsStepThroughThePicturesRoundAndRound) {
    Room(R"(
- name: Sign
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCMallOnClickSprite: {sprites: ["emoji:🍦", null, "emoji:🍩"], spriteRenderer: .}
)");
    Frames(1);
    EXPECT_EQ(Shown(), Picture(0));
    // Each tap adds one and wraps at three pictures: 0 to 1, 1 to 2, then 2 back to 0. The empty
    // entry 1 takes its turn like the others.
    for (int expected : {1, 2, 0}) {
        Tap({0, 1});
        EXPECT_EQ(Switcher().currentSprite, expected);
        EXPECT_EQ(Shown(), Picture(expected)) << "an empty picture shows nothing";
    }
    // Valid indices are 0 to 2; after these two calls the index still stands at 0, where the last
    // tap left it.
    Switcher().SetSprite(5);
    Switcher().SetSprite(-1);
    EXPECT_EQ(Switcher().currentSprite, 0);
    Switcher().SetSprite(2);
    EXPECT_EQ(Shown(), Picture(2));
}

TEST_F(FirstFloorProps, TheSignCanBeSwitchedOnlyWhileItsStandHoldsSomething) {
    Open(true);
    EXPECT_FALSE(Tappable()) << "locked while the stand is empty";
    Tap({0, 1});
    EXPECT_EQ(Switcher().currentSprite, 0);

    Press(Thing("Cup").WorldPosition() + Vec2{0, 0.3f});
    BringTo(Thing("Cup"), Component<MWSocket>("Stand").WorldPosition());
    Release();
    RunFor(0.5f);
    ASSERT_EQ(Component<MWSocket>("Stand").Count(), 1);
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(Switcher().currentSprite, 1) << "with autoStart the second picture comes at once";
    Tap({0, 1});
    EXPECT_EQ(Switcher().currentSprite, 2);

    Press(Thing("Cup").WorldPosition() + Vec2{0, 0.3f});
    DragTo({-4, 0});
    Release();
    // Nothing is run after the release: by now the lifted cup must have left the stand, the index
    // gone back from 2 to 0 and the collider been switched off.
    EXPECT_EQ(Component<MWSocket>("Stand").Count(), 0);
    EXPECT_EQ(Switcher().currentSprite, 0);
    EXPECT_FALSE(Tappable());
}

TEST_F(FirstFloorProps, WithoutAutoStartAFilledStandOnlyUnlocksTheSign) {
    Open(false);
    // Handed over directly, without a drag. The index stays 0 here, where autoStart would have
    // made it 1.
    Component<MWSocket>("Stand").Receive(Thing("Cup"));
    RunFor(0.5f);
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(Switcher().currentSprite, 0);
}

// As after a restart: the stand holds the cup before the sign is tied to it.
TEST_F(FirstFloorProps, AStandThatStartsFullLeavesTheSignTappable) {
    std::string scene = Sign;
    scene.replace(scene.find("$auto"), 5, "false");
    // The eleven characters of "{name: Tie," are swapped for the same text plus active: false, so
    // the tie sleeps while the cup goes in. It must then learn from the stand's contents, not from
    // the cup's arrival, that the sign may be tapped.
    scene.replace(scene.find("{name: Tie,"), 11, "{name: Tie, active: false,");
    Room(scene);
    Frames(1);
    Component<MWSocket>("Stand").Receive(Thing("Cup"));
    RunFor(0.5f);
    Find("Tie").SetActive(true);
    Frames(3);
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(Switcher().currentSprite, 0);
}

// A counter with three pastries in its pool, which it puts out one at a pause of 1 to 2 seconds.
TEST_F(FirstFloorProps, ACounterPutsOutItsPastriesByItselfUntilItRunsOut) {
    std::string pool;
    for (int i = 0; i < 3; ++i)
        pool += "        - {name: Pastry " + std::to_string(i) +
                ", use: toys/draggable, with: {id: " + std::to_string(610 + i) + ", picture: \"emoji:🥐\"}}\n";
    // The pauses add up to tries at about 1.5, 2.7, 4.5 and 5.5 s. The readings below fall at 1.4,
    // 1.6, 2.8, 4.6 and 5.7 s, so they see 0, 1, 2 and 3 pastries and then the fourth try, which
    // finds the pool empty.
    Engine::ScriptDraws({1.5f, 1.2f, 1.8f, 1.0f});
    Room(R"(
- name: Counter
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallSpawnAfterDestroy: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 1, TimeBetweenSpawnsEnd: 2}
  children:
    - name: Pool
      children:
)" + pool);
    auto& counter = Component<MWCMallSpawnAfterDestroy>("Counter");
    auto out = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            if (Named("Pastry " + std::to_string(i)).ActiveInHierarchy())
                ++n;
        return n;
    };
    EXPECT_EQ(out(), 0);
    RunFor(1.4f);
    EXPECT_EQ(out(), 0);
    RunFor(0.2f);
    EXPECT_EQ(out(), 1);
    RunFor(1.2f);
    EXPECT_EQ(out(), 2);
    RunFor(1.8f);
    EXPECT_EQ(out(), 3);
    RunFor(1.1f);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(counter.IsSpawningByItself()) << "the first empty try stops it for good";

    // A pastry that goes back into the pool is not put out again by itself; a tap still gives it.
    Thing("Pastry 0").DestroyMe();
    // Longer than two of the longest pauses of 2 s, so a counter still spawning would have put the
    // pastry out.
    RunFor(5);
    EXPECT_EQ(out(), 2);
    Tap({1.8f, -2});
    EXPECT_EQ(out(), 3);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
