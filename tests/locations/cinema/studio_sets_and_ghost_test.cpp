// The magic studio's set lever and the seventh day's gift, and the ghost chest with its hovering ghost.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "locations/cinema/magic_studio/ghost_chest.hpp"
#include "locations/cinema/magic_studio/set_lever.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Both sets stay switched on in the room: the lever shows a set by moving its two halves into
// place and hides it by moving them away. The shield begins switched off, and the gift lies in the
// room as an ordinary draggable.
constexpr const char* Sets = R"(
- name: Dark set
  children: [{name: Static}, {name: Dynamic}]
- name: Yellow set
  children: [{name: Static}, {name: Dynamic}]
- {name: Shield, active: false}
- name: Lever
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaChangeScene: {darkStatic: "/Dark set/Static", darkDynamic: "/Dark set/Dynamic", yellowStatic: "/Yellow set/Static", yellowDynamic: "/Yellow set/Dynamic", clickableFixer: /Shield}
  MWCCinemaDay7Gift: {day7gift: "/Gift#MWDayGiftItem"}
- {name: Gift, use: toys/draggable, at: [-3, -3.3], with: {id: 1895, picture: "emoji:🎩"}, MWDayGiftItem: {hideGiftOnStart: false}}
)";

class SetLeverTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Sets);
        Frames(2);
    }
    MWCCinemaChangeScene& lever() { return Component<MWCCinemaChangeScene>("Lever"); }
    // A set shows when both its halves stand at their parent's origin. If just one half were
    // moved, this and Parked would both be false, so a half-done change fails either check.
    bool Shows(const char* set) {
        const std::string s(set);
        return Named(s + " set/Static").GetTransform().LocalPosition() == Vec3{0, 0, 0} &&
               Named(s + " set/Dynamic").GetTransform().LocalPosition() == Vec3{0, 0, 0};
    }
    // The place for hidden sets is read from the component's own constant, so the test keeps up if
    // that place is changed.
    bool Parked(const char* set) {
        const std::string s(set);
        return Named(s + " set/Static").GetTransform().LocalPosition() == MWCCinemaChangeScene::Parked &&
               Named(s + " set/Dynamic").GetTransform().LocalPosition() == MWCCinemaChangeScene::Parked;
    }
    void Pull() { Tap({3, 0}); }
};

TEST_F(SetLeverTest, ThePullChangesTheSetAfterAMomentAndTheLeverRestsThreeSeconds) {
    EXPECT_TRUE(Shows("Dark") && Parked("Yellow")) << "the first start shows the dark set";
    Pull();
    EXPECT_TRUE(Named("Shield").ActiveSelf()) << "touches are held off during the change";
    // One second after the pull the old set is still up, and at 1.6 seconds the new one is, so the
    // change falls between the two.
    RunFor(1.0f);
    EXPECT_TRUE(Shows("Dark"));
    RunFor(0.6f);
    EXPECT_TRUE(Shows("Yellow") && Parked("Dark"));
    RunFor(0.4f);
    // The waits of 1.0, 0.6 and 0.4 seconds add up to 2, which is inside the lever's three seconds
    // of rest.
    Pull(); // at about two seconds
    // This brings the time to 3.6 seconds. A change started by the second pull would have shown by
    // now, and the rest after the first pull is over, so the shield is down.
    RunFor(1.6f);
    EXPECT_TRUE(lever().yellowRoomActive) << "a pull during the rest changes nothing";
    EXPECT_TRUE(Shows("Yellow"));
    EXPECT_FALSE(Named("Shield").ActiveSelf());
    Pull(); // past three seconds
    RunFor(1.6f);
    EXPECT_TRUE(Shows("Dark"));
}

TEST_F(SetLeverTest, ASaveBeforeTheChangeKeepsTheNewChoiceAndTheLoadShowsIt) {
    Pull();
    RunFor(1);
    // The save falls between the pull and the change. It gives the lever back at once and cancels
    // the pending change, but yellowRoomActive already holds the new choice.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(lever().canChange);
    RunFor(1);
    EXPECT_TRUE(Shows("Dark")) << "the save cancelled the change";
    // The load lays out the sets by the stored choice, which is how the cancelled change still
    // comes to be seen.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(Shows("Yellow"));
}

// The gift stands in the dark set: handed out while the yellow set shows, the dark set shows, and the lever's
// choice follows, so that the next pull shows the yellow set again and a load keeps the dark one.
TEST_F(SetLeverTest, TheSeventhDaysGiftShowsTheDarkSetAndTheLeverFollows) {
    Pull();
    // Waiting 3.1 seconds gets past both the change and the lever's rest, so what follows starts
    // from a settled yellow room.
    RunFor(3.1f);
    ASSERT_TRUE(Shows("Yellow"));
    // A past day's gift restored at a start, without a show, changes no set.
    Features::MWDayGiftItem& gift = Component<Features::MWDayGiftItem>("Gift");
    // Allocating the gift this way does not reach the lever as a handing out would, so neither the
    // set nor the stored choice may move.
    gift.AllocateGift(true);
    Frames(1);
    EXPECT_TRUE(Shows("Yellow"));
    EXPECT_TRUE(lever().yellowRoomActive);
    // The calendar's seventh day hands it out, with its show.
    gift.onGiftAllocated.Raise(Ref<Engine::SceneObject>(&gift.Owner()), false);
    // The event above is raised directly on the gift, as a stand for the calendar, and one frame
    // is enough for the set to change. The moment's delay of a pull does not apply here.
    Frames(1);
    EXPECT_TRUE(Shows("Dark"));
    // Handing the gift out also moves it, from its starting place at -3 to a fixed spot in the
    // dark set.
    const Vec3 at = Named("Gift").GetTransform().Position();
    EXPECT_NEAR(at.x, 285.837f, 1e-3f);
    EXPECT_NEAR(at.y, 3.567f, 1e-3f);
    EXPECT_FALSE(lever().yellowRoomActive);
    // A load shows whatever the lever has stored. Had the gift moved the sets without changing
    // yellowRoomActive, the yellow set would come back here.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(Shows("Dark"));
    // The lever takes this pull at once, so the gift's change of set has not put it to rest, and
    // the pull goes from dark to yellow.
    Pull();
    RunFor(1.6f);
    EXPECT_TRUE(Shows("Yellow"));
}

// The chest, its backup place and the ghost share one spot at (-3, -2), and the ghost comes out
// two units above it at (-3, 0). The ghost is a child of Things, not of the chest, and has to
// return to that parent.
constexpr const char* Chest = R"(
- name: Chest
  at: [-3, -2]
  layer: 8
  BoxCollider2D: {size: [1.8, 1.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaGhostChest: {ghost: "/Things/Ghost#MWDraggableObject", backup: [-3, -2, 0], outPlace: [-3, 0, 0]}
- name: Things
  children:
    - {name: Ghost, use: toys/draggable, at: [-3, -2], with: {id: 30, picture: "emoji:👻"}, MWCCinemaGhostHovering: {}}
)";

class GhostTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Chest);
        Frames(2);
    }
    MWCCinemaGhostChest& chest() { return Component<MWCCinemaGhostChest>("Chest"); }
    Engine::SceneObject& ghost() { return Named("Ghost"); }
    float Alpha() { return ghost().GetInChildren<Engine::SpriteRenderer>(true)->GetColor().a; }
    Vec3 At() { return ghost().GetTransform().Position(); }
};

TEST_F(GhostTest, ATapLetsTheGhostOutToHoverAndTheNextFadesItBackIntoTheChest) {
    // The scene leaves the ghost switched on, so it is the chest that hides it within the two
    // frames of SetUp.
    EXPECT_FALSE(ghost().ActiveSelf()) << "hidden at start";
    Tap({-3, -2});
    // Fading in takes about a second; after 1.05 the ghost is fully opaque.
    RunFor(1.05f);
    EXPECT_TRUE(ghost().ActiveSelf());
    EXPECT_NEAR(Alpha(), 1, 1e-3f);
    // Both start far outside the room, so the first frame replaces them with a real height.
    float low = 99, high = -99;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        low = std::min(low, At().y);
        high = std::max(high, At().y);
    }
    // The lowest and highest heights over 200 frames lie two units apart, one above and one below
    // the middle. The 0.1 allows for frames that just miss the turning points.
    EXPECT_NEAR(high - low, 2, 0.1f) << "it bobs by a unit either way";
    EXPECT_NEAR(At().x, -3, 1e-3f);
    // Without this wait the next tap could fall into the chest's rest and be ignored, and the
    // ghost would stay out.
    RunFor(1.7f); // the chest's rest is over
    Tap({-3, -2});
    RunFor(1.1f);
    EXPECT_NEAR(Alpha(), 0, 1e-3f);
    EXPECT_NEAR(At().x, -3, 1e-3f);
    EXPECT_NEAR(At().y, -2, 1e-3f) << "resting in the chest";
    // isFaded is true while the ghost is out, so false here means it has gone back into the chest.
    EXPECT_FALSE(chest().isFaded);
}

TEST_F(GhostTest, LetGoTheGhostHoversWhereItWasReleasedAndDoesNotFall) {
    Tap({-3, -2});
    RunFor(1.1f);
    // The ghost is moving, so the finger goes down where it is at this moment and not at its
    // starting place.
    Press(Vec2{At().x, At().y});
    DragTo({2, 1}, 8);
    Release();
    RunFor(2);
    EXPECT_NEAR(At().x, 2, 0.5f);
    // Let go at a height of 1 and bobbing by a unit, the ghost stays near 0 or above. A ghost that
    // had fallen to the floor would be below -1.5.
    EXPECT_GT(At().y, -1.5f) << "hovering, not on the floor";
}

TEST_F(GhostTest, TapsDuringTheRestAreIgnoredAndASaveWhileOutHidesTheGhostAndFreesTheChest) {
    Tap({-3, -2});
    RunFor(0.5f);
    // Half a second after the first tap the ghost is still fading in. If this tap counted, it
    // would send the ghost back into the chest.
    Tap({-3, -2});
    // At 1.3 seconds the first fade is complete, so a full alpha shows that nothing turned it
    // round on the way.
    RunFor(0.8f);
    EXPECT_TRUE(chest().isFaded) << "the second tap came during the rest";
    EXPECT_NEAR(Alpha(), 1, 1e-3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // The save skips the fade: the ghost must be invisible straight after the raise, with no frame
    // run in between.
    EXPECT_NEAR(Alpha(), 0, 1e-3f);
    EXPECT_FALSE(chest().isFaded);
    // The tap's rest is ended as well. If it were saved half-way, the chest could come back with
    // its flag or its collider off and stay shut.
    EXPECT_TRUE(chest().canChange);
    EXPECT_TRUE(Named("Chest").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(ghost().GetTransform().Parent(), &Named("Things").GetTransform()) << "back in its place in the room";
    EXPECT_NEAR(At().y, -2, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
