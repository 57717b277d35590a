// The cabin's small props and places under real taps and frames: pictures that swap and swap back, tray tables and
// curtains that open, the window blind held up, the growing sticker, the disco ball, and the overhead compartment,
// seat pocket and walkie-talkie holder with what they keep and throw out.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/airport/cabin/disco_ball.hpp"
#include "locations/airport/cabin/opens_when_tapped.hpp"
#include "locations/airport/cabin/overhead_compartment.hpp"
#include "locations/airport/cabin/picture_switch.hpp"
#include "locations/airport/cabin/radio_holder.hpp"
#include "locations/airport/cabin/seat_pocket.hpp"
#include "locations/airport/cabin/spray_nozzle.hpp"
#include "locations/airport/cabin/sticker.hpp"
#include "locations/airport/cabin/window_blind.hpp"
#include "locations/airport/shared/prop_sound.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Runs the cabin's smaller props through touches and timed frames, comparing positions, scales,
// pictures and colliders with the values written in each YAML room. Taps drive the switches, tray,
// curtain, sticker and disco ball; the blind and the nozzle need a finger held down. The
// compartment, pocket and holder get their things straight through their sockets, after which time
// must pass before the result is read. Waits are chosen a little longer than the movement they
// cover, or well inside it where the test looks at a prop halfway.
class CabinProps : public AirportTest {
protected:
    // Props stand apart so that a tap reaches one of them. The reading light has no
    // timeToChangeBack while the belt sign has 1, which separates a plain toggle from a timed one.
    // Tray and curtain start at their closedScale and closedPos, matching a closed state.
    CabinProps() {
        Room(R"(
- name: Reading light
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: art/airport/cabin/light_off}
  MWCAirportChangeSpriteOnClick: {spriteRenderer: ., onSprite: art/airport/cabin/light_on, offSprite: art/airport/cabin/light_off}
- name: Belt sign
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: art/airport/cabin/light_off}
  MWCAirportChangeSpriteOnClick: {spriteRenderer: ., onSprite: art/airport/cabin/light_on, offSprite: art/airport/cabin/light_off, timeToChangeBack: 1}
- name: Tray
  at: [-1, 2]
  scale: [1, 0.2, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportOnClickScale: {closedScale: [1, 0.2], openScale: [1, 1], animationSeconds: 0.5}
- name: Curtain
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportOnClickTranslate: {closedPos: [1, 2], openPos: [3, 2], animationSeconds: 0.5}
- name: Blind up
  at: [5, 0]
  layer: 8
  BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportJalousieBtn: {jalousie: /Blind, topPos: 2, botPos: 1, direction: up, time: 0.5, jalousieLoopSound: sounds/blower}
- {name: Blind, at: [5, 1]}
- name: Sticker
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: art/airport/cabin/light_on, drawMode: Sliced, size: [0, 0]}
  MWCAirportStickerApplying: {}
)");
    }
    // Gives the sprite's bare name, such as light_on for art/airport/cabin/light_on. With no
    // sprite set it gives an empty text, so a comparison fails instead of reading through null.
    std::string Picture(const char* prop) {
        auto sprite = Find(prop).Get<Engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(CabinProps, PicturesSwapAtATapAndAReturnTimeSwapsBackAndKeepsItDeaf) {
    Tap({-5, 2});
    EXPECT_EQ(Picture("Reading light"), "light_on");
    Tap({-5, 2});
    EXPECT_EQ(Picture("Reading light"), "light_off");
    // Without a return time the collider stays on, which is what lets the second tap above switch
    // the light off.
    EXPECT_TRUE(Find("Reading light").Get<Engine::Collider2D>()->Enabled());

    Tap({-3, 2});
    EXPECT_EQ(Picture("Belt sign"), "light_on");
    EXPECT_FALSE(Find("Belt sign").Get<Engine::Collider2D>()->Enabled());
    // Just past the return time of 1. The picture is back but the collider stays off for a second
    // wait of the same length, so the sign is deaf for about 2 s in all.
    RunFor(1.1f);
    EXPECT_EQ(Picture("Belt sign"), "light_off");
    EXPECT_FALSE(Find("Belt sign").Get<Engine::Collider2D>()->Enabled()) << "deaf once more";
    RunFor(1.1f);
    EXPECT_TRUE(Find("Belt sign").Get<Engine::Collider2D>()->Enabled());
}

TEST_F(CabinProps, TrayAndCurtainOpenAndCloseAndIgnoreTapsWhileMoving) {
    Tap({-1, 2});
    Tap({1, 2});
    RunFor(0.2f);
    // These come 0.2 s into a 0.5 s movement. At an even pace the curtain is near x 1.8, its box
    // reaching from 1.3 to 2.3, so 1.5 is on it; the tray is about 0.52 high, which covers y 2.1.
    Tap({-1, 2.1f});
    Tap({1.5f, 2});
    RunFor(0.6f);
    EXPECT_NEAR(Find("Tray").GetTransform().LocalScale().y, 1, 1e-4f);
    EXPECT_TRUE(Component<MWCAirportOnClickScale>("Tray").isOpen);
    EXPECT_NEAR(Find("Curtain").GetTransform().LocalPosition().x, 3, 1e-4f);
    EXPECT_TRUE(Component<MWCAirportOnClickTranslate>("Curtain").isOpen);
    // The open curtain must be tapped where it now is: its box covers x 2.5 to 3.5, and the old
    // point at x 1 is outside.
    Tap({3, 2});
    RunFor(0.7f);
    EXPECT_NEAR(Find("Curtain").GetTransform().LocalPosition().x, 1, 1e-4f);
}

TEST_F(CabinProps, TheBlindRollsWhileHeldAndStopsAtItsTop) {
    Press({5, 0});
    RunFor(0.25f);
    // The way from 1 to 2 takes 0.5 s, so after 0.25 s the blind should be near 1.5. The bounds on
    // either side leave room for a few frames more or less.
    const float y = Find("Blind").GetTransform().Position().y;
    EXPECT_GT(y, 1.2f); // 2 units a second
    EXPECT_LT(y, 1.8f);
    // At the same speed another second would carry it to about 3.5; it has to stop at topPos with
    // the finger still down.
    RunFor(1);
    EXPECT_NEAR(Find("Blind").GetTransform().Position().y, 2, 1e-4f);
    Release();
    Press({5, 0}); // at its top: it does not move
    RunFor(0.3f);
    EXPECT_NEAR(Find("Blind").GetTransform().Position().y, 2, 1e-4f);
    Release();
}

TEST_F(CabinProps, TheStickerGrowsToItsFullSize) {
    Tap({0, -1});
    RunFor(0.5f);
    // The sticker grows through the sliced renderer's size, which starts at 0 by 0, not through
    // the transform's scale. The targets come from the class's constants, so the test follows them
    // when they change.
    const Vec2 size = Find("Sticker").Get<Engine::SpriteRenderer>()->Size();
    EXPECT_FLOAT_EQ(size.x, MWCAirportStickerApplying::fullWidth);
    EXPECT_FLOAT_EQ(size.y, MWCAirportStickerApplying::fullHeight);
}

// Without a particle system of its own (a kept nozzle cannot hold one), it sprays through the effect it carries.
TEST_F(AirportTest, TheSprayNozzleSpraysStaysInItsRectangleAndSlowsDownWhenLetGo) {
    // The two corner objects mark the rectangle from (-2, -2) to (2, 2). The effect starts idle
    // and does not loop.
    Room(R"(
- {name: Low corner, at: [-2, -2]}
- {name: High corner, at: [2, 2]}
- name: Nozzle
  use: toys/draggable
  at: [0, 0]
  with: {id: 1, picture: "emoji:🚿", size: [0.8, 0.8]}
  MWCAirportFullHose: {maxPoints: /High corner, minPoints: /Low corner}
  children: [{name: Spray, MWEInstantiateParticleSystem: {sprite: "emoji:💧", loop: false}}]
)");
    auto& spray = Component<Extensions::MWEInstantiateParticleSystem>("Spray");
    EXPECT_FALSE(spray.isPlaying);
    Press({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(spray.isPlaying) << "a press sprays";
    // The finger goes past the rectangle on both axes, so x and y must each be held at 2 while the
    // drag goes on.
    DragTo({5, 5}, 10);
    Frames(2);
    EXPECT_NEAR(Thing("Nozzle").WorldPositionX(), 2, 1e-3f);
    EXPECT_NEAR(Thing("Nozzle").WorldPositionY(), 2, 1e-3f);
    Release();
    // Read straight after the release, so the drag has to be set by letting go and not by a later
    // frame.
    EXPECT_FLOAT_EQ(Thing("Nozzle").Get<Engine::Rigidbody2D>()->Drag(), 1.5f);
}

class DiscoBall : public AirportTest {
protected:
    // The hatch and the big lights start inactive and the ball hangs at topPos. The two light sets
    // are checked differently: Lights by whether its animation plays, Big lights by whether its
    // object is active.
    DiscoBall() {
        Room(R"(
- name: Disco button
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAiportDiscoBall: {lightsAnimation: /Lights, bigLightsAnimation: /Big lights, turnedOnButton: ./Lit, door: /Hatch,
                       discoBallSound: /Ball, topPos: 3, botPos: 1}
  children: [{name: Lit, active: false}]
- {name: Hatch, active: false}
- {name: Ball, at: [0, 3], MWCAirportSoundsManager: {sound: sounds/carousel_tune, setSelfTarget: true, loop: true}}
- {name: Lights, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: [{name: A}, {name: B, active: false}]}
- {name: Big lights, active: false, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: [{name: A}, {name: B, active: false}]}
)");
    }
    float BallY() { return Find("Ball").GetTransform().Position().y; }
    MWCAirportSoundsManager& Music() { return Component<MWCAirportSoundsManager>("Ball"); }
    Extensions::MWEObjectAnimation& Lights() { return Component<Extensions::MWEObjectAnimation>("Lights"); }
};

TEST_F(DiscoBall, ThePartyStartsOnceTheBallIsDownAndStopsAtTheNextTap) {
    Tap({-4, 0});
    EXPECT_TRUE(Find("Hatch").ActiveSelf());
    // Halfway through the second, the ball should be near 3 - 1 = 2, well above the bound.
    RunFor(0.5f);
    EXPECT_GT(BallY(), 1.2f);
    EXPECT_FALSE(Lights().isPlaying) << "no lights before the ball is down";
    RunFor(0.7f);
    EXPECT_NEAR(BallY(), 1, 1e-4f);
    EXPECT_TRUE(Lights().isPlaying);
    EXPECT_TRUE(Find("Big lights").ActiveSelf());
    EXPECT_TRUE(Music().IsPlaying());

    Tap({-4, 0});
    EXPECT_FALSE(Lights().isPlaying);
    EXPECT_FALSE(Find("Big lights").ActiveSelf());
    EXPECT_FALSE(Find("Disco button/Lit").ActiveSelf());
    // Lights stop at the tap, but the hatch must stay until the ball has gone back up, and is
    // checked again after that.
    EXPECT_TRUE(Find("Hatch").ActiveSelf());
    RunFor(1.2f);
    EXPECT_NEAR(BallY(), 3, 1e-4f);
    EXPECT_FALSE(Find("Hatch").ActiveSelf());
}

// Frame by frame at 60 frames a second, from the frame of the press: the ball comes down a sixtieth of its way each
// frame, counting that first frame, is down on the frame its second is up, and the lights start once a frame has
// found more than a second gone.
TEST_F(DiscoBall, TheBallIsDownOnTheFrameItsSecondIsUp) {
    // Presses the finger directly instead of using Tap, so that the frames can be stepped and
    // counted one at a time below.
    TouchScript::Down(1, Pixel({-4, 0}));
    int frame = 0, down = 0, lit = 0;
    while (frame < 90 && !lit) {
        Frames(1);
        // Frames before the hatch appears are not counted. The press shows through the hatch, so
        // the frame that shows it becomes frame 1.
        if (frame == 0 && !Find("Hatch").ActiveSelf())
            continue;
        ++frame;
        if (frame == 1) {
            // The way is 3 - 1 = 2 units, so one sixtieth is about 0.0333 and the ball should be
            // at 2.9667.
            EXPECT_NEAR(BallY(), 3 - 2.f / 60, 1e-5f);
        }
        // An exact comparison is meant: the ball must be set to botPos itself on arrival, not just
        // come close. Zero in down and lit stands for not seen yet.
        if (!down && BallY() == 1)
            down = frame;
        if (Lights().isPlaying)
            lit = frame;
    }
    TouchScript::Up(1, Pixel({-4, 0}));
    EXPECT_EQ(down, 60);
    // Two frames after the ball lands, so arriving and starting the lights are separate steps.
    EXPECT_EQ(lit, 62);
}

TEST_F(DiscoBall, ATapOnTheWayDownTurnsTheBallBackBeforeAnyMusic) {
    Tap({-4, 0});
    RunFor(0.4f);
    Tap({-4, 0});
    const float turnedAt = BallY();
    // Proves that the ball had left the top; otherwise the check for 3 below would pass without
    // any movement.
    EXPECT_LT(turnedAt, 3);
    // Long enough for the ball to climb back, and past the moment the party would have begun: 0.4
    // + 1.3 = 1.7 s after the first tap. A start left pending would show up here.
    RunFor(1.3f);
    EXPECT_NEAR(BallY(), 3, 1e-4f);
    EXPECT_FALSE(Lights().isPlaying);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(Find("Hatch").ActiveSelf());
}

class CabinPlaces : public AirportTest {
protected:
    // Each thing gets the tags of all three places, so a refusal comes from the place's own rule
    // and not from a missing tag.
    CabinPlaces() {
        std::string yaml = R"(
- name: Compartment
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [2.5, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: ShelvesAndCabinets\Cabinet}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWCAirportBaggageSocket: {}
- name: Pocket
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Airport\SeatPocket}, maxAcceptedItems: -1}
  MWCAirportMagazineSocket: {}
- name: Walkie holder
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Airport\Walkie}}
  MWCAirportWalkieTalkieSocket: {}
)";
        // The columns are name, size and the rotate value of the cabinet tag. Names are part of
        // the test: changing one can change whether a place keeps the thing.
        const char* things[][3] = {{"Small suitcase", "[1, 1]", "20"},  {"Tall suitcase", "[1, 2]", "0"},
                                   {"Tall lamp", "[1, 2]", "0"},        {"Wide board", "[3.5, 0.5]", "0"},
                                   {"comic book", "[0.6, 0.6]", "0"},   {"Magazine", "[0.6, 0.6]", "0"},
                                   {"Walkie-talkie", "[0.6, 0.6]", "0"}};
        int id = 1;
        // Each thing needs its own id, hence the counter. The doubled backslashes turn into single
        // ones, matching the tags in the raw text above.
        for (auto& t : things)
            yaml += std::string("- {name: ") + t[0] +
                    ", use: toys/draggable, at: [0, -3], with: {id: " + std::to_string(id++) +
                    ", picture: \"emoji:🧳\", size: " + t[1] +
                    ", tags: [{socketTag: {name: ShelvesAndCabinets\\Cabinet}, rotate: " + t[2] +
                    "}, {socketTag: {name: Airport\\SeatPocket}}, {socketTag: {name: Airport\\Walkie}}]}}\n";
        Room(yaml);
    }
    bool Keeps(const char* place, const char* thing) { return Component<MWSocket>(place).Contains(Thing(thing)); }
    // Receiving is not the final word, since a place may throw the thing out afterwards. The wait
    // lets that finish before a test looks.
    void Put(const char* place, const char* thing) {
        Component<MWSocket>(place).Receive(Thing(thing));
        RunFor(0.6f);
    }
};

TEST_F(CabinPlaces, TheCompartmentShrinksTurnsAndThrowsOutWhatDoesNotFit) {
    struct Case {
        const char* thing;
        bool kept;
    };
    // The tall suitcase and the tall lamp are both 1 by 2 with rotate 0, so size alone does not
    // decide. The board is too long even when shrunk: 3.5 x 0.85 = 2.975 against a compartment 2.5
    // wide.
    for (Case c : {Case{"Small suitcase", true}, Case{"Tall suitcase", true}, Case{"Tall lamp", false},
                   Case{"Wide board", false}}) {
        Put("Compartment", c.thing);
        EXPECT_EQ(Keeps("Compartment", c.thing), c.kept) << c.thing;
        // A rejected thing must be back at full scale, so the shrinking is undone on the way out
        // too.
        EXPECT_NEAR(Named(c.thing).GetTransform().LocalScale().x, c.kept ? 0.85f : 1.f, 1e-3f) << c.thing;
    }
    EXPECT_NEAR(Named("Small suitcase").GetTransform().LocalEulerAngles().z, 20, 0.1f);
    // Taking it out restores scale and angle within the call; no frame is run before the checks.
    Component<MWSocket>("Compartment").Discard(Thing("Small suitcase"));
    EXPECT_NEAR(Named("Small suitcase").GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(Named("Small suitcase").GetTransform().LocalEulerAngles().z, 0, 0.1f);
}

TEST_F(CabinPlaces, ThePocketKeepsBooksAndLowerCaseMagazinesOnly) {
    Put("Pocket", "comic book");
    Put("Pocket", "Magazine");
    EXPECT_TRUE(Keeps("Pocket", "comic book"));
    // Same size and tags as the comic book, so the name makes the difference, and its capital M
    // counts.
    EXPECT_FALSE(Keeps("Pocket", "Magazine"));
}

TEST_F(CabinPlaces, TheWalkieTalkieHolderShrinksWhatItHolds) {
    Put("Walkie holder", "Walkie-talkie");
    // The holder has its own factor, 0.7 against the compartment's 0.85.
    EXPECT_NEAR(Named("Walkie-talkie").GetTransform().LocalScale().x, 0.7f, 1e-4f);
    Component<MWSocket>("Walkie holder").Discard(Thing("Walkie-talkie"));
    EXPECT_NEAR(Named("Walkie-talkie").GetTransform().LocalScale().x, 1, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
