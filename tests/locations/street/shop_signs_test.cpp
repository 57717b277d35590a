// The entrance's signs under real touches: the dentist's teeth, the noodle bowl's chopsticks, the library's books,
// the hanger's flip book and the posters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/street/entrance/shop_signs.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// All five signs share one room, and their colliders do not overlap, so a tap at a sign's position
// reaches that sign alone. Moving one in the scene means changing the positions the tests tap.
class Signs : public StreetTest {
protected:
    Signs() {
        Room(R"(
- name: Teeth
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetTeethSign: {leftTooth: ./Left, rightTooth: ./Right, colours: ["#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"], enumerateTime: 2,
                       leftPos: [-5, 2, 0], rightPos: [-3, 2, 0]}
  children:
    - {name: Left, at: [-0.3, 0], SpriteRenderer: {color: [1, 0, 0, 0.5]}}
    - {name: Right, at: [0.3, 0], SpriteRenderer: {}}
- name: Noodles
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetNoodleSoupSign: {sticks: ./Holder/Sticks, posToGo: [0, 1.5, 0], eulerRotation: 30, time: 0.5}
  children:
    - {name: Holder, children: [{name: Sticks}]}
- name: Library
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetLibrarySign: {books: [./One, ./Two, ./Three], waitBetweenBooks: 0.2}
  children:
    - {name: One, at: [-0.5, 0], MWCStreetLibrarySignBook: {newPositions: [1.5, 1.2], speed: 10}}
    - {name: Two, at: [0, 0], MWCStreetLibrarySignBook: {newPositions: [1.5, 1.2], speed: 10}}
    - {name: Three, at: [0.5, 0], MWCStreetLibrarySignBook: {newPositions: [1.5, 1.2], speed: 10}}
- name: Hanger
  at: [-4, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetHangerSign: {gos: [./F0, ./F1, ./F2, ./F3], delay: 0.05}
  children: [{name: F0, active: false}, {name: F1}, {name: F2, active: false}, {name: F3, active: false}]
- name: Posters
  at: [3, -1]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetEntrancePosters:
    topSprites: ["emoji:🌞", "emoji:⛵"]
    midSprites: ["emoji:🌳"]
    botSprites: ["emoji:🐟", "emoji:🎂", "emoji:⭐"]
    topSR: ./Top
    midSR: ./Middle
    botSR: ./Bottom
  children: [{name: Top, SpriteRenderer: {}}, {name: Middle, SpriteRenderer: {}}, {name: Bottom, SpriteRenderer: {}}]
)");
    }
    // Positions are in the world, so a child's offset is added to its sign's place: the left tooth
    // rests at -4 - 0.3 = -4.3.
    float X(const char* path) { return Find(path).GetTransform().Position().x; }
    float Y(const char* path) { return Find(path).GetTransform().Position().y; }
};

TEST_F(Signs, TheTeethPartWhileHeldAndComeBackWhiteWithTheSignDeafForASecond) {
    // 2 seconds over 4 colours is 0.5, and half of that is 0.25. The waits below are chosen to be
    // longer than this one move.
    EXPECT_FLOAT_EQ(Component<MWCStreetTeethSign>("Teeth").MoveTime(), 0.25f)
        << "two seconds over four colours, halved";
    Press({-4, 2});
    RunFor(1);
    EXPECT_NEAR(X("Teeth/Left"), -5, 0.01f) << "apart as long as the finger stays";
    EXPECT_NEAR(X("Teeth/Right"), -3, 0.01f);
    Release();
    // Enough for the 0.25-second way back, yet well inside the second in which the sign is deaf.
    RunFor(0.3f);
    EXPECT_NEAR(X("Teeth/Left"), -4.3f, 0.01f);
    // The scene gave this tooth a half-clear red, so white can only have come from the sign.
    EXPECT_EQ(Find("Teeth/Left").Get<Engine::SpriteRenderer>()->GetColor(), Engine::Color::White());
    Press({-4, 2}); // within the second after the release: not heard
    // Ends about 0.6 seconds after the first release; a press that had been heard would have
    // parted the teeth by now.
    RunFor(0.3f);
    EXPECT_NEAR(X("Teeth/Left"), -4.3f, 0.01f);
    Release();
    // Lets the deaf second run out, so that the last press is heard.
    RunFor(1);
    Press({-4, 2});
    RunFor(0.4f);
    EXPECT_NEAR(X("Teeth/Left"), -5, 0.01f);
    Release();
}

TEST_F(Signs, TheChopsticksIgnoreTheFirstSecondThenDipUntilTheNextTap) {
    // The first tap comes right after loading, within the deaf second. The next one comes after
    // more than 1.3 seconds.
    Tap({0, 2});
    RunFor(0.3f);
    // The sign is given the Sticks, but it is their parent, the Holder, that moves.
    EXPECT_NEAR(Y("Noodles/Holder"), 2, 1e-4f) << "deaf during its first second";
    RunFor(1);
    Tap({0, 2});
    // The dip goes from 2 towards 1.5, so a height under 1.8 shows it is well on its way.
    RunFor(0.5f);
    EXPECT_LT(Y("Noodles/Holder"), 1.8f) << "dipping";
    Tap({0, 2});
    RunFor(0.4f);
    EXPECT_NEAR(Y("Noodles/Holder"), 2, 0.01f) << "back where the sticks stood";
    // Two seconds would hold several dips of half a second, so a loop still running would be seen.
    RunFor(2);
    EXPECT_NEAR(Y("Noodles/Holder"), 2, 0.01f) << "and still";
}

TEST_F(Signs, TheBooksDropInOrderAndClimbBackInTheOtherOrder) {
    Tap({4, 2});
    // The books set off 0.2 seconds apart, so at 0.05 the first is moving and the third has not
    // begun.
    RunFor(0.05f);
    EXPECT_LT(Y("Library/One"), 2);
    EXPECT_NEAR(Y("Library/Three"), 2, 1e-4f) << "the third waits its turn";
    // One second after the tap all three have passed 1.5 and reached 1.2, the second of their
    // newPositions.
    RunFor(0.95f);
    for (const char* book : {"Library/One", "Library/Two", "Library/Three"})
        EXPECT_NEAR(Y(book), 1.2f, 0.01f) << book << " at its lowest";
    // Falls between the third book's start upwards and the first one's, which comes last in the
    // climb.
    RunFor(0.25f);
    EXPECT_GT(Y("Library/Three"), 1.2f) << "the last goes up first";
    EXPECT_NEAR(Y("Library/One"), 1.2f, 0.01f);
    RunFor(2);
    for (const char* book : {"Library/One", "Library/Two", "Library/Three"})
        EXPECT_NEAR(Y(book), 2, 0.01f) << book << " back at the top";
}

TEST_F(Signs, TheHangerRestsOnItsEvenFramesAndLeavesAnOddLastFrameAlone) {
    // The scene loads with F1 alone switched on, so these states are set by the sign as it starts,
    // before any tap.
    EXPECT_TRUE(Find("Hanger/F0").ActiveSelf());
    EXPECT_FALSE(Find("Hanger/F1").ActiveSelf());
    EXPECT_TRUE(Find("Hanger/F2").ActiveSelf());
    EXPECT_FALSE(Find("Hanger/F3").ActiveSelf()) << "as the scene left it";
    Tap({-4, -1});
    // Three delays of 0.05 make 0.15, so at 0.17 the run has gone from F0 through F1 and F2 to F3.
    RunFor(0.17f);
    EXPECT_TRUE(Find("Hanger/F3").ActiveSelf());
    EXPECT_FALSE(Find("Hanger/F2").ActiveSelf());
    RunFor(1);
    EXPECT_TRUE(Find("Hanger/F0").ActiveSelf());
    EXPECT_TRUE(Find("Hanger/F2").ActiveSelf());
    EXPECT_FALSE(Find("Hanger/F1").ActiveSelf());
}

TEST_F(Signs, APosterNeverShowsTheLastPictureOfItsList) {
    auto& posters = Component<MWCStreetEntrancePosters>("Posters");
    std::set<std::string> top, bottom;
    // The pictures are drawn by chance, so many taps are needed. If both allowed bottom pictures
    // are equally likely, 40 taps miss one of them about once in 2 to the power of 39 runs.
    for (int i = 0; i < 40; ++i) {
        Tap({3, -1});
        top.insert(Find("Posters/Top").Get<Engine::SpriteRenderer>()->GetSprite()->Name());
        bottom.insert(Find("Posters/Bottom").Get<Engine::SpriteRenderer>()->GetSprite()->Name());
        // With a single entry there is no other to choose, so the rule of leaving out the last
        // picture does not apply to it.
        EXPECT_EQ(Find("Posters/Middle").Get<Engine::SpriteRenderer>()->GetSprite(), posters.midSprites[0])
            << "a list of one always shows it";
    }
    EXPECT_EQ(top, std::set<std::string>{posters.topSprites[0]->Name()}) << "of two pictures, always the first";
    // Two of the three were seen, and the next line shows that the missing one is the last.
    EXPECT_EQ(bottom.size(), 2u);
    EXPECT_FALSE(bottom.contains(posters.botSprites[2]->Name()));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
