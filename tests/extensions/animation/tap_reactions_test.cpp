// Sprite flips and the pictures a carried thing shows in the hand, on the ground and in a socket.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/animation/mwe_tap_reactions.hpp"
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
        LoadScene(std::string(R"(
- name: Moon
  SpriteRenderer: {sprite: "emoji:🌕"}
  MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:🌑", "emoji:🌓"], )") +
                  c.settings + "}\n");
        Frames(1);
        auto& moon = *Find("Moon").Get<MWESpriteAnimation>();
        int ends = 0;
        moon.onEndAnim.Add(nullptr, [&](Ref<MWBehaviour>) { ++ends; });
        moon.PlayAnimation();
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), "emoji:🌕") << "the first change is a step away";
        RunFor(0.12f);
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), "emoji:🌑");
        RunFor(0.5f);
        EXPECT_EQ(moon.spriteRenderer->GetSprite()->Name(), c.last);
        EXPECT_FALSE(moon.IsPlaying());
        EXPECT_EQ(ends, 1);
        Engine::DestroyImmediate(Find("Moon"));
    }
}

TEST_F(TapReactions, ACarriedThingShowsOnePictureInTheHandAnotherOnTheGroundAndAThirdInItsSocket) {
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
    TouchScript::Down(1, Pixel(book.WorldPosition()));
    Frames(1);
    TouchScript::Move(1, Pixel(book.WorldPosition() + Vec2{0.5f, 1}));
    Frames(2);
    EXPECT_EQ(picture(), "emoji:📖");
    TouchScript::Up(1, Pixel(book.WorldPosition()));
    Frames(40);
    EXPECT_EQ(picture(), "emoji:📕");
    Carry(book.WorldPosition(), {3, -0.5f});
    ASSERT_TRUE(Find("Shelf").Get<Core::MWSocket>()->Contains(book));
    EXPECT_EQ(picture(), "emoji:📚");
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
