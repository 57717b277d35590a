// Stickers put on a doll's cheeks by a finger: each side takes one, mirrored for its side, and one that reserves
// both sides replaces both.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/crafts/sticker.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Drops stickers near a doll's face and checks which ones end up as children of the face's makeup
// renderer. Stick does the drag, OnFace reads the parent, and S reaches the sticker component for
// its side, place and scale. The steps of the first test build on each other: each drop meets the
// stickers left by the one before.
class Stickers : public ThingsTest {
protected:
    Stickers() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [0, -3.4]}
- {name: Star, use: crafts/sticker, at: [-5, -3], with: {id: 35701}}
- {name: Heart, use: crafts/sticker, at: [-4, -3], with: {id: 35702, picture: art/crafts/sticker_heart}}
- {name: Star 2, use: crafts/sticker, at: [-3, -3], with: {id: 35703}}
- {name: Face paint, use: crafts/sticker, at: [4, -3], with: {id: 35704, both: true}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    MWESticker& S(const char* n) { return *Thing(n).Get<MWESticker>(); }
    // Let go over the cheek on one side of the face's middle.
    void Stick(const char* n, float side) {
        // Read anew at each call, so the drop follows the face wherever it is at that moment.
        const Engine::Vec3 face = girl->visualData.makeupRenderer->GetTransform().Position();
        // A side of -1 lets go 0.3 left of the middle, 1 lets go 0.3 right of it. The tests expect
        // the sticker at 0.38, so it must snap to its spot and not stay where the finger left it.
        Bring(*Thing(n).Get<Core::MWDraggableObject>(), {face.x + 0.3f * side, face.y - 0.1f});
    }
    bool OnFace(const char* n) {
        // A replaced sticker can still be found while it waits to be destroyed, so that is ruled
        // out first. The parent is tested before it is followed, as a loose sticker may have none.
        return !Thing(n).IsDestroyPending() && Thing(n).GetTransform().Parent() &&
               &Thing(n).GetTransform().Parent()->Owner() == &girl->visualData.makeupRenderer->Owner();
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(Stickers, EachCheekTakesOneStickerMirroredForItsSide) {
    ASSERT_TRUE(girl->visualData.makeupRenderer);
    Stick("Star", -1);
    ASSERT_TRUE(OnFace("Star"));
    EXPECT_EQ(S("Star").Side(), -1);
    EXPECT_NEAR(S("Star").LocalPositionX(), -0.38f, 1e-4f);
    EXPECT_LT(S("Star").Scale().x, 0) << "mirrored on the left";
    Stick("Heart", 1);
    EXPECT_TRUE(OnFace("Heart"));
    EXPECT_TRUE(OnFace("Star")) << "the other side keeps its sticker";
    EXPECT_NEAR(S("Heart").LocalPositionX(), 0.38f, 1e-4f);

    Stick("Star 2", -1);
    EXPECT_TRUE(OnFace("Star 2"));
    EXPECT_FALSE(OnFace("Star")) << "replaced on its side";
    EXPECT_TRUE(OnFace("Heart"));

    // Let go over the right cheek only, yet the left one must be cleared as well.
    Stick("Face paint", 1);
    EXPECT_TRUE(OnFace("Face paint"));
    EXPECT_FALSE(OnFace("Star 2"));
    EXPECT_FALSE(OnFace("Heart")) << "it takes both sides";
}

TEST_F(Stickers, AStickerLetGoAwayFromAFaceDoesNotStick) {
    Bring(*Thing("Star").Get<Core::MWDraggableObject>(), {-2, -2});
    EXPECT_FALSE(OnFace("Star"));
    // Zero stands for neither cheek, against -1 and 1 for a sticker in place.
    EXPECT_EQ(S("Star").Side(), 0);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
