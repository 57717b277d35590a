// The cave: a chalk held over the rock wall draws its colour's pictures one after another, and only a chalk of a
// colour the wall knows draws; the stick-figure wall shows another figure at every tap and is wiped by a save.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/museum/cave/chalk_wall.hpp"
#include "locations/museum/cave/stick_figures.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds the wall with five hidden pictures for each colour, then four things to hold over it. A
// chalk's number picks the pool: 0 is white, 1 is red, and 2 has no pool. The text block ends on
// an open list of children, so the loop must come straight after it and keep its indentation.
std::string ChalkWall() {
    std::string yaml = R"(
- name: Wall
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [6, 3], isTrigger: true}
  MWHovering: {hoverTag: {name: Museum\Chalk}}
  MWCMuseumCaveDrawing: {pools: [./White, ./Red], audioo: [sounds/chalk_scratch, sounds/pencil_write]}
  children:
)";
    for (const char* colour : {"White", "Red"}) {
        yaml += std::string("    - name: ") + colour + "\n      children:\n";
        // The same five that Shown counts and the fading test relies on; change them together.
        for (int i = 0; i < 5; ++i)
            yaml += std::string("        - {name: ") + colour + " " + std::to_string(i) +
                    ", SpriteRenderer: {enabled: false}}\n";
    }
    // A chalk of each colour, a chalk of a colour the wall has no pictures for, and a pencil that is no chalk.
    const char* things[][3] = {{"White chalk", "0", "museum_chalk"},
                               {"Red chalk", "1", "museum_chalk"},
                               {"Blue chalk", "2", "museum_chalk"},
                               {"Pencil", "0", "pencil"}};
    // The things get the ids 90 to 93 and lie at x = -5, -3.5, -2 and -0.5. At y = -3 they are
    // below the wall, whose collider reaches down to -0.5, so nothing draws until it is held up.
    int id = 90;
    float x = -5;
    for (const auto& t : things) {
        // All four things carry the chalk's hover tag, the pencil too. The pencil also has number
        // 0, a valid pool, so its string is the one thing that sets it apart from the white chalk.
        yaml += std::string("- {name: ") + t[0] + ", use: toys/draggable, at: [" + std::to_string(x) +
                ", -3], with: {id: " + std::to_string(id++) +
                ", picture: \"emoji:🖍️\", size: [0.6, 0.6]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: "
                "Museum\\Chalk}}]}, MWEDataHolder: {strings: " +
                t[2] + ", ints: " + t[1] + "}}\n";
        x += 1.5f;
    }
    return yaml;
}

class ChalkWallTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(ChalkWall());
        Frames(2);
    }
    MWCMuseumCaveDrawing& Wall() { return Component<MWCMuseumCaveDrawing>("Wall"); }
    Engine::SpriteRenderer& Picture(const std::string& name) { return Component<Engine::SpriteRenderer>(name); }
    // Counts pictures that are switched on, however faint, so one that is still fading in or out
    // counts as shown.
    int Shown(const char* colour) {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Picture(std::string(colour) + " " + std::to_string(i)).Enabled() ? 1 : 0;
        return n;
    }
    // Picks the thing up where it lies and carries it to the point without letting go. The finger
    // stays down until the test calls Release.
    void Hold(const char* chalk, Vec2 at) {
        Press(Thing(chalk).WorldPosition());
        BringTo(Thing(chalk), at);
    }
};

TEST_F(ChalkWallTest, OnlyAChalkOfAColourTheWallKnowsDraws) {
    for (const char* thing : {"Pencil", "Blue chalk"}) {
        Hold(thing, {0, 1});
        // An accepted chalk is already drawing after 0.3 s, as the next test shows, so half a
        // second is enough to prove a refusal.
        RunFor(0.5f);
        EXPECT_EQ(Shown("White") + Shown("Red"), 0) << thing;
        EXPECT_FALSE(Wall().Scratching()) << thing;
        // Let go before the next thing is pressed, so that each is held alone.
        Release();
        RunFor(0.5f);
    }
}

TEST_F(ChalkWallTest, AHeldChalkDrawsOnePictureASecondAtTheNearestPointOfTheWallsMiddle) {
    // The wall's centre is (0, 1), so the chalk is 2.5 across and 1.3 up from it. The picture's
    // offset is held to 1.2 and 0.7, which puts it at (1.2, 1.7).
    Hold("White chalk", {2.5f, 2.3f}); // over the wall, far from its middle
    RunFor(0.3f);
    ASSERT_TRUE(Wall().Drawing());
    EXPECT_EQ(Wall().Drawing().Get(), &Picture("White 0"));
    EXPECT_NEAR(Picture("White 0").GetTransform().Position().x, 1.2f, 1e-3f);
    EXPECT_NEAR(Picture("White 0").GetTransform().Position().y, 1.7f, 1e-3f);
    EXPECT_TRUE(Wall().Scratching());
    // A picture fades in over about a second, so after 0.3 s it is visible but far from full.
    EXPECT_GT(Picture("White 0").GetColor().a, 0.1f);
    EXPECT_LT(Picture("White 0").GetColor().a, 0.6f);
    // At 2.9 s in all, the first two pictures are complete and the third is still being drawn.
    RunFor(2.6f);
    EXPECT_EQ(Shown("White"), 3) << "about three pictures in three seconds, each after the one before";
    EXPECT_NEAR(Picture("White 0").GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(Picture("White 1").GetColor().a, 1, 1e-4f);
    EXPECT_EQ(Shown("Red"), 0);
}

TEST_F(ChalkWallTest, ALiftedChalkLeavesItsPictureHalfDrawnAndTheNextHoldStartsAnotherInTheNextPlace) {
    Hold("White chalk", {0, 1});
    RunFor(0.5f);
    Release();
    RunFor(0.5f);
    // Read half a second after the release: a value still below 0.9 shows that the picture stopped
    // filling in when the chalk was lifted.
    const float half = Picture("White 0").GetColor().a;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.9f);
    EXPECT_FALSE(Wall().Scratching());
    Hold("White chalk", {-1, 0.5f});
    RunFor(0.3f);
    EXPECT_EQ(Wall().Drawing().Get(), &Picture("White 1"));
    // The old picture keeps its strength while the new one is drawn; it is neither finished nor
    // faded.
    EXPECT_NEAR(Picture("White 0").GetColor().a, half, 1e-4f);
}

TEST_F(ChalkWallTest, TheRedChalkScratchesWithTheSecondSound) {
    Hold("Red chalk", {0, 1});
    RunFor(0.3f);
    EXPECT_EQ(Shown("Red"), 1);
    // The red chalk's number 1 picks the second sound as well as the second pool, so the two lists
    // in the wall's setup must stay in the same order.
    EXPECT_EQ(Wall().ScratchingWith().Get(), Wall().audioo[1].Get());
}

// Five pictures a colour: the sixth waits for the oldest to fade, which it does once, at its own pace.
TEST_F(ChalkWallTest, TheWallKeepsAtMostFivePicturesOfAColourTheOldestFading) {
    Hold("White chalk", {0, 1});
    // With about one picture a second, the fifth is under way at 4.6 s.
    RunFor(4.6f);
    EXPECT_EQ(Shown("White"), 5);
    EXPECT_LT(Picture("White 0").GetColor().a, 0.8f) << "the oldest fades while the fifth is drawn";
    RunFor(1);
    EXPECT_EQ(Wall().Drawing().Get(), &Picture("White 0")) << "drawn again in the place it left";
    EXPECT_LT(Picture("White 1").GetColor().a, 1) << "and the next oldest fades";
    // The sixth drawing uses the first picture again, so the count stays at five.
    EXPECT_EQ(Shown("White"), 5);
}

const char* const Figures = R"(
- name: Figures
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumDrawStickmans: {drawings: [./A, ./B, ./C], clickSound: sounds/chalk_scratch}
  children:
    - {name: A, SpriteRenderer: {enabled: false}}
    - {name: B, SpriteRenderer: {enabled: false}}
    - {name: C, SpriteRenderer: {enabled: false}}
)";

TEST_F(PooledLocationTest, StickFiguresComeOneATapNeverTheLastOneAgainSilentOnceAllShowAndGoAtASave) {
    Room(Figures);
    Frames(2);
    // Looks the picture up afresh at each call, so one lambda serves before and after the taps and
    // the save.
    auto shown = [&](const char* n) { return Component<Engine::SpriteRenderer>(n).Enabled(); };
    const Ref<Engine::AudioClip> scratch = Clip("scratch"); // a second long
    Component<MWCMuseumDrawStickmans>("Figures").clickSound = scratch;
    Engine::ScriptDraws({0, 2}); // 0 was picked last (none yet counts as 0), so it draws again
    Tap({0, 0});
    EXPECT_FALSE(shown("A"));
    EXPECT_TRUE(shown("C"));
    EXPECT_TRUE(Playing(scratch));
    // The drawings are numbered from 0 in list order. The first tap showed 2, so 1 is accepted at
    // once and shows B.
    Engine::ScriptDraws({1});
    Tap({0, 0});
    // 1 was picked last and is refused; the second draw, 0, shows A.
    Engine::ScriptDraws({1, 0});
    Tap({0, 0});
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_TRUE(shown("A") && shown("B") && shown("C"));
    // Lets the one-second clip from the earlier taps run out, so that the check below hears the
    // fourth tap alone.
    RunFor(1.2f);
    Engine::ScriptDraws({1});
    Tap({0, 0});
    EXPECT_FALSE(Playing(scratch)) << "all shown: no sound";

    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(shown("A") || shown("B") || shown("C"));
}

// With a single figure there is no other to pick: the tap shows it rather than drawing for ever.
TEST_F(PooledLocationTest, AWallOfOneStickFigureShowsItAtTheFirstTap) {
    Room(R"(
- name: Figures
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumDrawStickmans: {drawings: [./A]}
  children: [{name: A, SpriteRenderer: {enabled: false}}]
)");
    Frames(2);
    // The one index is 0, which also stands for the last pick before any tap. A plain "draw until
    // it differs" would therefore hang here instead of failing.
    Tap({0, 0});
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("A").Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
