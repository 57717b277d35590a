// A piece with several looks by real touches: a socket no look answers leaves it in its neutral look even when it is
// received there; of two looks for one socket the first that fits the wearer wins; a faded preview hides what the
// socket shows and gives it back at full strength when the piece leaves.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/wearables/many_looks.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// A baby-sized romper that, on an older doll, is a cape instead: two looks for the outfit socket, the romper first.
constexpr const char* Romper = R"(
- name: Romper
  use: wearables/outfit
  at: [5, -3.4]
  with: {name: Romper, baby: true, standing: art/wearables/dress_stand, sitting: art/wearables/dress_sit, folded: art/wearables/dress_folded}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharOutfit}}, {socketTag: {name: Toys\Box}}]}
  MWEPolyInteractive:
    renderer: ./Sprites/Neutral look
    modules:
      - {socketTag: {name: Default\CharOutfit}, interactive: ., renderer: ./Sprites/Romper look, preview: Simple}
      - {socketTag: {name: Default\CharOutfit}, renderer: ./Sprites/Cape look, preview: Faded}
  children:
    - name: Sprites
      children:
        - {name: Neutral look, SpriteRenderer: {sprite: art/wearables/dress_folded}}
        - {name: Romper look, active: false, SpriteRenderer: {sprite: art/wearables/dress_stand}}
        - {name: Cape look, active: false, SpriteRenderer: {sprite: art/wearables/scarf}}
- {name: Baby, use: characters/baby, at: [-5, -3.4]}
- {name: Girl, use: characters/girl, at: [0, -3.4]}
- name: Box
  at: [-2, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Toys\Box}}
  children: [{name: Lid, SpriteRenderer: {sprite: art/cleaning/sponge}}]
)";

class MultiLook : public ThingsTest {
protected:
    MultiLook() {
        Room(Romper);
        romper = Thing("Romper").Get<MWEPolyInteractive>().Get();
        d = Thing("Romper").Get<Core::MWDraggableObject>().Get();
    }
    bool Shows(const char* look) { return Thing(std::string(look) + " look").ActiveSelf(); }
    MWEPolyInteractive* romper = nullptr;
    Core::MWDraggableObject* d = nullptr;
};

TEST_F(MultiLook, TheFirstLookThatFitsTheWearerWins) {
    struct Case {
        const char* doll;
        int look;
        const char* shows;
    };
    for (const Case c : {Case{"Baby", 0, "Romper"}, Case{"Girl", 1, "Cape"}}) {
        SCOPED_TRACE(c.doll);
        Core::MWSocket& outfit = *Thing(c.doll).Get<MWECharacterController>()->socketData.outfit;
        ASSERT_TRUE(outfit.Receive(*d));
        Frames(2);
        EXPECT_EQ(romper->Current(), c.look);
        EXPECT_TRUE(Shows(c.shows));
        EXPECT_FALSE(Shows("Neutral"));
        EXPECT_EQ(Thing("Romper").Get<MWEClothing>()->Enabled(), c.look == 0) << "only the worn look's behaviour";
        outfit.Remove(*d);
        Frames(2);
        EXPECT_EQ(romper->Current(), -1);
        EXPECT_TRUE(Shows("Neutral"));
        EXPECT_FALSE(Thing("Romper").Get<MWEClothing>()->Enabled());
    }
}

TEST_F(MultiLook, ASocketNoLookAnswersLeavesTheNeutralLook) {
    Core::MWSocket& box = *Find("Box").Get<Core::MWSocket>();
    ASSERT_TRUE(box.Receive(*d));
    Frames(2);
    EXPECT_EQ(romper->Current(), -1);
    EXPECT_TRUE(Shows("Neutral"));
}

TEST_F(MultiLook, AFadedPreviewHidesWhatTheSocketShowsUntilThePieceLeaves) {
    Core::MWSocket& outfit = *Thing("Girl").Get<MWECharacterController>()->socketData.outfit;
    auto& shirt = *Find("Girl/Sprites/Body/Shirt").Get<Engine::SpriteRenderer>();
    shirt.GetTransform().SetParent(&outfit.GetTransform(), true); // the socket shows the shirt
    Hold(d->WorldPosition(), outfit.WorldPosition());
    HoldThingAt(*d, outfit.WorldPosition());
    ASSERT_TRUE(romper->PreviewCopy()) << "a faded copy in the cape's look";
    EXPECT_FALSE(shirt.Enabled());
    HoldThingAt(*d, {5, 2});
    EXPECT_FALSE(romper->PreviewCopy());
    EXPECT_TRUE(shirt.Enabled());
    EXPECT_FLOAT_EQ(shirt.GetColor().a, 1);
    Release();
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
