// A bath that hides what a seated doll wears on its head, by real touches: hidden while it sits there, shown for a
// save only, back when it is lifted out; with discard the hat falls off for good.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/socket_hides_worn_things.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Dresses a doll in a cap, carries it into a bath and checks whether its hat socket shows and what
// it holds. Bath() has to run first in a test, because it builds the room and sets the girl and
// cap pointers that Grip() and HatShows() read. Its discard argument chooses which behaviour the
// bath has: hiding the worn cap while the doll sits, or making it fall off.
class ContentManager : public ExtensionsTest {
protected:
    void Bath(bool discard) {
        WakePoses();
        Room(std::string(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Bath
  at: [2, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
  MWESocketContentManager: {hideTags: 10, discard: )") +
             (discard ? "true" : "false") + R"(}
- name: Cap
  at: [4, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.4]}, {size: [0.6, 0.4], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharHat}}]}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🧢"}}]}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        cap = Find("Cap").Get<MWDraggableObject>().Get();
        // The cap goes into the hat socket by a direct call, so the doll is dressed before the
        // first touch. A failing ASSERT leaves only Bath(), and the calling test would still run
        // on.
        ASSERT_TRUE(girl->socketData.hat->Receive(*cap));
        Frames(30);
    }
    Vec2 Grip() const { return girl->WorldPosition() + Vec2{0, 1.4f}; }
    bool HatShows() const { return girl->socketData.hat->Owner().ActiveInHierarchy(); }

    MWECharacterController* girl = nullptr;
    MWDraggableObject* cap = nullptr;
};

TEST_F(ContentManager, TheHatHidesWhileTheDollSitsThereAndShowsForASave) {
    Bath(false);
    ASSERT_TRUE(HatShows());
    // The grip is 1.4 above the doll's origin, so the target is raised by the same amount: letting
    // go at {2, -1.2} is meant to bring the origin to the bath's centre at {2, -2.6}.
    Carry(Grip(), Vec2{2, -2.6f} + Vec2{0, 1.4f});
    ASSERT_TRUE(Find("Bath").Get<MWSocket>()->Contains(*girl->Get<MWDraggableObject>()));
    EXPECT_FALSE(HatShows());
    // No frames run between raising a moment and checking the hat, so both the showing and the
    // hiding again must happen inside Raise itself.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(HatShows()) << "the save keeps the hat";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_FALSE(HatShows());
    Carry(Grip(), {-3, 0});
    EXPECT_TRUE(HatShows());
    EXPECT_TRUE(girl->socketData.hat->Contains(*cap)) << "the hat is still worn";
}

TEST_F(ContentManager, WithDiscardTheHatFallsOffForGood) {
    Bath(true);
    Carry(Grip(), Vec2{2, -2.6f} + Vec2{0, 1.4f});
    EXPECT_FALSE(girl->socketData.hat->Contains(*cap));
    EXPECT_TRUE(cap->Owner().ActiveInHierarchy()) << "it fell, it did not vanish";
    Carry(Grip(), {-3, 0});
    EXPECT_FALSE(girl->socketData.hat->Contains(*cap));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
