// Sprite flips, the pictures a carried thing shows in the hand, on the ground and in a socket, and toys that answer
// a tap.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/animation/kick_when_tapped.hpp"
#include "extensions/animation/on_off_switch.hpp"
#include "extensions/animation/picture_by_place.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "extensions/animation/toggle_when_tapped.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using TapReactions = ExtensionsTest;

TEST_F(TapReactions, SpriteRunsEndOnTheirOwnSides) {
    struct Case {
        const char* settings;
        const char* last; // the sprite it rests on
    };
    const Case cases[] = {
        {"circularPlay: true", "emoji:🌑"}, // a circular run without loop ends on the first sprite
        {"", "emoji:🌓"},                   // a ping-pong run on the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The settings land behind the comma after the sprite list, and the brace added here
        // closes the mapping. An empty string leaves a trailing comma, which a YAML flow mapping
        // allows.
        LoadScene(std::string(R"(
- name: Moon
  SpriteRenderer: {sprite: "emoji:🌕"}
  MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:🌑", "emoji:🌓"], )") +
                  c.settings + "}\n");
        Frames(1);
        auto& moon = *Find("Moon").Get<MWESpriteAnimation>();
        int ends = 0;
        moon.onEndAnim.Add(nullptr, [&](Ref<MWBehaviour>) { ++ends; });
        // The scene starts on a full moon that is not in the sprite list, so a sprite set by the
        // run can be told from the starting one.
        moon.PlayAnimation();
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), "emoji:🌕") << "the first change is a step away";
        RunFor(0.12f);
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), "emoji:🌑");
        // By now either run over two sprites has come to rest, so the count of 1 below also shows
        // that the end is not reported again while it rests.
        RunFor(0.5f);
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), c.last);
        EXPECT_FALSE(moon.IsPlaying());
        EXPECT_EQ(ends, 1);
        // The next round looks up "Moon" by name again and must not find this one.
        Engine::DestroyImmediate(Find("Moon"));
    }
}

TEST_F(TapReactions, ACarriedThingShowsOnePictureInTheHandAnotherOnTheGroundAndAThirdInItsSocket) {
    // The tag Room\Shelf has to read the same in three places: on the socket, in the book's
    // socketTags so that it may go in, and in the sprite manager's sockets so that inSocket is the
    // picture chosen there.
    Room(R"(
- name: Shelf
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Shelf}, GoToAnchorX: true, GoToAnchorY: true}
)",
         R"(  children:
    - name: Book
      at: [-3, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Shelf}}]}
      MWESpriteManager: {onDrag: "emoji:📖", onGround: "emoji:📕", inSocket: "emoji:📚", sockets: [{name: Room\Shelf}]}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:📕"}}]}
)");
    auto& book = *Find("Floor/Book").Get<MWDraggableObject>();
    Ref<Engine::SpriteRenderer> shown = Find("Floor/Book/Sprites/Picture").Get<Engine::SpriteRenderer>();
    auto picture = [&] { return shown->GetSprite()->Name(); };
    // The touch is made step by step because the drag picture has to be read while the finger is
    // still down.
    TouchScript::Down(1, Pixel(book.WorldPosition()));
    Frames(1);
    TouchScript::Move(1, Pixel(book.WorldPosition() + Vec2{0.5f, 1}));
    Frames(2);
    EXPECT_EQ(picture(), "emoji:📖");
    TouchScript::Up(1, Pixel(book.WorldPosition()));
    // 40 frames are about two thirds of a second, time for the book to come to rest before its
    // ground picture is read.
    Frames(40);
    EXPECT_EQ(picture(), "emoji:📕");
    Carry(book.WorldPosition(), {3, -0.5f});
    // Checked first, so that a drop that missed the shelf is not mistaken for a wrong picture.
    ASSERT_TRUE(Find("Shelf").Get<Core::MWSocket>()->Contains(book));
    EXPECT_EQ(picture(), "emoji:📚");
}

// Tapped toys: a jack-in-the-box whose taps alternate its two states, a music box that plays on its release and stops
// on the next, and a pinwheel that a tap sets spinning.
TEST_F(TapReactions, TapsToggleAJackInTheBoxAndAMusicBoxAndSpinAPinwheel) {
    // The toys stand 4 units apart and are at most 1.6 wide, so a tap at the centre of one cannot
    // reach another. The music box's click clip loops, so it does not run out by itself between
    // the two taps.
    LoadScene(R"(
- name: Jack in the box
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEToggleAnimation: {AnimationName1: open, AnimationName2: close}
  Animator:
    controller:
      name: Jack
      defaultState: shut
      states:
        - {name: shut, clip: {name: shut, length: 0.1}}
        - {name: open, clip: {name: open, length: 0.3}}
        - {name: close, clip: {name: close, length: 0.2}}
- name: Music box
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClick: {}
  Animator:
    controller:
      name: Music box
      defaultState: Default
      states:
        - {name: Default, clip: {name: still, length: 0.1}}
        - {name: click, clip: {name: dance, length: 1, loop: true}}
- name: Pinwheel
  at: [4, 0]
  layer: 8
  Rigidbody2D: {bodyType: Dynamic, gravityScale: 0, angularDrag: 0.6, constraints: 3}
  CircleCollider2D: {radius: 0.8, isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEForceClick: {addTorque: true, torque: 6}
)");
    Frames(2);
    // Press and release fall in different frames, so each is seen on its own. A whole tap lasts 4
    // frames, about 0.07 s, so the jack's next tap comes while its 0.3 s open clip or 0.2 s close
    // clip is still running.
    auto tap = [&](Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(3);
    };
    auto& jack = *Find("Jack in the box").Get<MWEToggleAnimation>();
    Engine::Animator& jackPose = *Find("Jack in the box").Get<Engine::Animator>();
    const char* jackStates[] = {"open", "close", "open"};
    // Three taps are an odd number, so the jack ends open and closed is false afterwards.
    for (const char* state : jackStates) {
        tap({-4, 0});
        EXPECT_TRUE(jackPose.IsInState(state)) << "after a tap: " << state;
    }
    EXPECT_FALSE(jack.closed);

    auto& musicBox = *Find("Music box").Get<MWEClick>();
    Engine::Animator& musicPose = *Find("Music box").Get<Engine::Animator>();
    EXPECT_FALSE(musicBox.isOn);
    tap({0, 0});
    EXPECT_TRUE(musicBox.isOn);
    EXPECT_TRUE(musicPose.IsInState("click"));
    tap({0, 0});
    EXPECT_FALSE(musicBox.isOn);
    EXPECT_TRUE(musicPose.IsInState("Default"));

    Engine::Rigidbody2D& wheel = *Find("Pinwheel").Get<Engine::Rigidbody2D>();
    EXPECT_EQ(wheel.AngularVelocity(), 0);
    tap({4, 0});
    // Read right after the tap, before the drag has had time to act; the later speed is compared
    // with this one.
    const float spin = wheel.AngularVelocity();
    EXPECT_GT(spin, 0) << "a tap sets it turning";
    RunFor(2);
    EXPECT_LT(wheel.AngularVelocity(), spin) << "and it slows down by itself";
    EXPECT_EQ(Find("Pinwheel").GetTransform().Position(), (Engine::Vec3{4, 0, 0})) << "it turns on its stick";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
