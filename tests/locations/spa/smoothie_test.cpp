// The reception's smoothie maker, which blends the first fruit in its jug into a smoothie of the fruit's colour and
// splashes without the lid, and its fish tank, whose fish swim from side to side.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/bottle.hpp"
#include "locations/spa/reception/fish_tank.hpp"
#include "locations/spa/reception/smoothie_maker.hpp"
#include "locations/spa/spa_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The blender's button at (0, 0); its base socket at (3, -3); the jug's inside and its lid place above.
constexpr const char* Blender = R"(
- name: Blender
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSpaSmoothieMaker: {onButtons: [./On 0, ./On 1], offButtons: [./Off 0, ./Off 1], socket: "/Base#MWSocket",
                        anims: [./Whirl 0, ./Whirl 1], splash: ./Splash}
  children:
    - {name: On 0}
    - {name: On 1, active: false}
    - {name: Off 0, active: false}
    - {name: Off 1}
    - {name: Whirl 0, active: false, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: [{name: A}, {name: B, active: false}]}
    - {name: Whirl 1, active: false, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: [{name: A}, {name: B, active: false}]}
    - {name: Splash, SpriteRenderer: {sprite: "emoji:💦", color: "#FFFFFF00"}}
- {name: Base, at: [3, -3], BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 72160}, MWSocket: {socketTag: {name: Spa\Jug}}}
- name: Jug
  use: food/bottle
  at: [-3, -3.4]
  with: {name: Jug, colour: "#FFF6E6", level: 0}
  MWIdentifier: {ID: 72161}
  MWDraggableObject: {socketTags: [{socketTag: {name: Spa\Jug}}]}
  children:
    - {name: Inside, at: [0, 1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 72162}, MWSocket: {socketTag: {name: Spa\Fruit}, maxAcceptedItems: -1}}
    - {name: Lid place, at: [0, 2.3], BoxCollider2D: {size: [1, 0.4], isTrigger: true}, MWIdentifier: {ID: 72163}, MWSocket: {socketTag: {name: Spa\Lid}}, MWSimpleSensitiveTarget: {}}
- {name: Banana, use: toys/draggable, at: [-5, -3.3], with: {id: 72164, picture: "emoji:🍌", tags: [{socketTag: {name: Spa\Fruit}}]}, MWEDataHolder: {ints: 1, colors: "#F7C948"}}
- {name: Strawberry, use: toys/draggable, at: [-6, -3.3], with: {id: 72165, picture: "emoji:🍓", tags: [{socketTag: {name: Spa\Fruit}}]}, MWEDataHolder: {ints: 0, colors: "#E8654F"}}
- {name: Lid, use: toys/draggable, at: [5, -3.3], with: {id: 72166, picture: "emoji:⚪", tags: [{socketTag: {name: Spa\Lid}}]}}
)";

// The tests fill the sockets by hand and press the blender's button with a tap. Its results are
// spread over several objects: the jug's colour, the active flags of buttons and whirls, the
// splash's alpha, and whether the fruit still exists.
class BlenderTest : public SpaTest {
protected:
    void SetUp() override {
        WakePoses();
        LoadRoom(Blender);
        // The blend lasts as long as this clip, so the timings below rest on its one-second
        // length. It is set before the fixture plays its first two frames.
        Maker().onSound = Clip("blend");
        Frames(2);
    }
    MWCSpaSmoothieMaker& Maker() { return Component<MWCSpaSmoothieMaker>("Blender"); }
    // Hands the thing to the socket without a drag, then gives the socket twelve frames to take it
    // in.
    void Put(const char* socket, const char* thing) {
        Component<MWSocket>(socket).Receive(Thing(thing));
        Frames(12);
    }
    Color JugColour() { return Component<Extensions::MWEBottle>("Jug").color; }
    // The splash object stays active and starts with alpha 0, so Shown would say true even when
    // nothing can be seen. Only the alpha tells.
    float SplashAlpha() { return Named("Splash").Get<Engine::SpriteRenderer>()->GetColor().a; }
    // A thing counts as gone both when its destruction is pending and when the lookup by name
    // throws because it no longer finds it.
    bool Alive(const char* name) {
        try {
            return !Named(name).IsDestroyPending();
        } catch (...) {
            return false;
        }
    }
};

TEST_F(BlenderTest, ATapWithNoJugOrAnEmptyJugDoesNothing) {
    Tap({0, 0});
    EXPECT_FALSE(Maker().Blending());
    // The jug is now on its base but holds no fruit, which must stop the blender just as a missing
    // jug does.
    Put("Base", "Jug");
    Tap({0, 0});
    EXPECT_FALSE(Maker().Blending());
    EXPECT_TRUE(Shown("On 0"));
}

TEST_F(BlenderTest, TheFirstFruitGivesItsColourAndLookTheOtherDropsOutAndTheSplashFades) {
    Put("Base", "Jug");
    Put("Inside", "Banana");
    // The order matters: the banana went in first, so its colour and its whirl are the ones
    // expected below.
    Put("Inside", "Strawberry");
    Tap({0, 0});
    ASSERT_TRUE(Maker().Blending());
    // At rest the scene shows On 0 and Off 1; while it blends, On 1 and Off 0 take their place.
    EXPECT_TRUE(Shown("On 1"));
    EXPECT_TRUE(Shown("Off 0"));
    EXPECT_FALSE(Shown("On 0"));
    EXPECT_FALSE(Named("Blender").Get<Engine::BoxCollider2D>()->Enabled());
    Frames(2);
    EXPECT_FALSE(Alive("Banana"));
    // Empty for two reasons: the banana was used up and the strawberry was put out of the jug.
    EXPECT_EQ(Component<MWSocket>("Inside").Count(), 0);
    // The red channel alone tells the fruits apart: the banana's is 247/255, about 0.97, the
    // strawberry's 232/255, about 0.91, and the empty jug's is 1.
    EXPECT_NEAR(JugColour().r, 0xF7 / 255.f, 0.01f);
    // The fruit's ints value picks the whirl: 1 for the banana, 0 for the strawberry.
    EXPECT_TRUE(Shown("Whirl 1"));
    EXPECT_FALSE(Shown("Whirl 0"));
    EXPECT_NEAR(SplashAlpha(), 1, 0.01f);

    RunFor(1.2f); // the blend lasts its one-second sound
    EXPECT_FALSE(Maker().Blending());
    EXPECT_FALSE(Shown("Whirl 1"));
    EXPECT_TRUE(Shown("On 0"));
    EXPECT_TRUE(Named("Blender").Get<Engine::BoxCollider2D>()->Enabled());
    // The splash stays until 4.8 s after the start, then fades to nothing by 6 s.
    RunFor(3.4f);
    EXPECT_NEAR(SplashAlpha(), 1, 0.05f);
    // Now 5.4 s, half way between 4.8 and 6, so an even fade stands near 0.5. The wide bounds
    // allow for the few extra frames played above.
    RunFor(0.8f);
    EXPECT_GT(SplashAlpha(), 0.2f);
    EXPECT_LT(SplashAlpha(), 0.8f);
    // 6.1 s, just past the end of the fade, so the alpha must be exactly 0.
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
}

TEST_F(BlenderTest, WithTheLidOnNothingSplashesButTheJugStillFills) {
    Put("Base", "Jug");
    Put("Lid place", "Lid");
    Put("Inside", "Strawberry");
    Tap({0, 0});
    ASSERT_TRUE(Maker().Blending());
    Frames(2);
    EXPECT_NEAR(JugColour().r, 0xE8 / 255.f, 0.01f);
    // The strawberry's whirl would be Whirl 0. With the lid on it stays hidden, though the jug has
    // already taken the fruit's colour.
    EXPECT_FALSE(Shown("Whirl 0"));
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
    // Looks again once the blend is over, in case a splash came late.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
}

TEST_F(BlenderTest, ASaveFindsTheBlenderAtRest) {
    Put("Base", "Jug");
    Put("Inside", "Banana");
    Tap({0, 0});
    // The save comes 0.3 s into a one-second blend, with the splash in full view. No frame runs
    // between it and the checks, so everything must be put back inside the save's own calls.
    RunFor(0.3f);
    Save();
    EXPECT_FALSE(Maker().Blending());
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
    EXPECT_TRUE(Shown("On 0"));
    EXPECT_FALSE(Shown("Whirl 1"));
    EXPECT_TRUE(Named("Blender").Get<Engine::BoxCollider2D>()->Enabled());
}

// The two limits are opposite corners of the water: x from -3 to 3 and y from -1 to 1, with the
// higher y given on the left.
constexpr const char* Tank = R"(
- name: Tank
  MWCSpaFishtank: {fishes: [/Left fish, /Right fish], leftLimit: [-3, 1, 0], rightLimit: [3, -1, 0]}
- {name: Left fish, at: [0, 0], SpriteRenderer: {sprite: "emoji:🐟", flipX: true}}
- {name: Right fish, at: [0, 0.5], SpriteRenderer: {sprite: "emoji:🐠"}}
)";

TEST_F(SpaTest, AFishSwimsTheWayItFacesTurnsAtTheEndAndSwimsToANewHeightEachTime) {
    Room(Tank);
    Engine::Transform& fish = Named("Left fish").GetTransform();
    auto& sprite = *Named("Left fish").Get<Engine::SpriteRenderer>();
    // The places where it turned, and whether it was mirrored just after.
    std::vector<std::pair<Vec3, bool>> turns;
    Vec3 last = fish.Position();
    float way = -1; // it starts mirrored, so leftward
    // The cap of 1500 frames makes a fish that does not turn fail at the count below and not hang
    // the test.
    for (int i = 0; i < 1500 && turns.size() < 3; ++i) {
        Frames(1);
        const Vec3 at = fish.Position();
        EXPECT_GE(at.y, -1.001f);
        EXPECT_LE(at.y, 1.001f);
        const float dx = at.x - last.x;
        // While the fish keeps its way, dx and way share a sign and their product is positive.
        // Leftward, -0.02 x -1 is 0.02; the first step back gives 0.02 x -1 = -0.02 and marks a
        // turn. The small threshold ignores a fish that stands still or moves by rounding alone.
        if (dx * way < -1e-4f) {
            // The position before this step is the far point of the swim, while the mirroring is
            // read after the step, when the fish should already face its new way.
            turns.push_back({last, sprite.FlipX()});
            way = -way;
        }
        last = at;
    }
    // Must stop the test here if turns are missing, since the lines below index all three.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0].first.x, -3, 0.01f);
    // Unmirrored means facing right, the way the fish leaves the left end.
    EXPECT_FALSE(turns[0].second);
    EXPECT_NEAR(turns[1].first.x, 3, 0.01f);
    EXPECT_TRUE(turns[1].second);
    EXPECT_NEAR(turns[2].first.x, -3, 0.01f);
    // The heights are drawn anew each swim.
    EXPECT_NE(turns[0].first.y, turns[1].first.y);
    EXPECT_NE(turns[1].first.y, turns[2].first.y);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
