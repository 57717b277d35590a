// What a patient wears and carries in a place that wants her bare: hidden out of view while she lies there, shown
// again when she leaves, goes to the shelf or is saved; or dropped to the floor when she comes, her hands kept empty.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/birth_room/worn_things.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A girl in a hat with a teddy in her left hand, a rattle lying by; `place` is the companion on the bed, `tag` the
// bed's (a seated doll's hands take things, a sleeping one's do not).
std::string Ward(const char* place, const char* tag) {
    std::string yaml = R"(
- name: Bed
  at: [-3, -1.5]
  use: toys/socket
  with: {id: 70, size: [3.4, 1.2], tag: )";
    yaml += tag;
    yaml += "}\n";
    yaml += "  ";
    yaml += place;
    yaml += R"(
- name: Girl
  use: characters/girl
  at: [2, -3.4]
  children:
    - name: Sprites
      children:
        - name: Hat
          children: [{name: Sun hat, use: wearables/hat, with: {name: Sun hat, picture: "emoji:👒"}, MWIdentifier: {ID: 3}}]
        - name: Left hand
          children: [{name: Teddy, use: toys/draggable, with: {id: 4, picture: "emoji:🧸", size: [0.5, 0.5], tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}]
- {name: Rattle, use: toys/draggable, at: [5, -3], with: {id: 5, picture: "emoji:🪇", size: [0.5, 0.5], tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
)";
    return yaml;
}

class WornThings : public LocationTest {
protected:
    void Build(const char* place, const char* tag = "Default\\CharSleepAreaLeft") {
        WakePoses();
        Room(Ward(place, tag));
        RunFor(0.2f);
        ASSERT_TRUE(Hand("Left hand").Contains(Thing("Teddy")));
        ASSERT_TRUE(Hand("Hat").Contains(Thing("Sun hat")));
    }
    Extensions::MWECharacterController& Girl() { return Component<Extensions::MWECharacterController>("Girl"); }
    MWSocket& Hand(const std::string& socket) {
        const auto& s = Girl().socketData;
        return *(socket == "Hat" ? s.hat : socket == "Left hand" ? s.leftHand : s.rightHand);
    }
    MWSocket& Bed() { return Component<MWSocket>("Bed"); }
    float Y(const char* thing) { return Named(thing).GetTransform().LocalPosition().y; }
    void LayGirl() {
        ASSERT_TRUE(Bed().Receive(Thing("Girl")));
        RunFor(0.3f);
    }
};

TEST_F(WornThings, TheChosenThingsAreLiftedOutOfViewOnceAndComeBackWhenSheLeaves) {
    Build("MWCHideSocket: {hat: true, rightHand: true}");
    const float hat = Y("Sun hat"), teddy = Y("Teddy");
    LayGirl();
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat + 100);
    EXPECT_FLOAT_EQ(Y("Teddy"), teddy) << "the left hand is not chosen";
    auto& hide = Component<MWCHideSocket>("Bed");
    hide.SetVisible(true, {});
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat + 100) << "lifted once only";
    // A thing put in a chosen hand while she lies there goes out of view at once.
    ASSERT_TRUE(Hand("Right hand").Receive(Thing("Rattle")));
    RunFor(0.3f);
    EXPECT_GT(Y("Rattle"), 50.f);

    Bed().Remove(Thing("Girl"));
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat);
    EXPECT_LT(Y("Rattle"), 50.f);
    hide.SetVisible();
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat) << "lowered once only";
}

// A save writes the things where they belong; a load hides them again. Parked on the shelf she is shown whole, two
// frames later, and hidden again two frames after she comes back.
TEST_F(WornThings, SavesAndTheShelfSeeHerWhole) {
    Build("MWCHideSocket: {hat: true}");
    const float hat = Y("Sun hat");
    LayGirl();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat + 100);

    Girl().OnBecameInvisible.Raise(Ref<Core::MWBehaviour>(&Girl()));
    Frames(1);
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat + 100);
    Frames(2);
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat);
    Girl().OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&Girl()));
    Frames(3);
    EXPECT_FLOAT_EQ(Y("Sun hat"), hat + 100);
}

TEST_F(WornThings, DroppedOnArrivalAndNotGivenBackHerHandsTakeNothingWhileSheLiesThere) {
    Build("MWCDiscardSockets: {leftHand: true}", "Default\\CharSitArea"); // a seat: her hands are free
    LayGirl();
    EXPECT_FALSE(Hand("Left hand").Contains(Thing("Teddy")));
    EXPECT_TRUE(Hand("Hat").Contains(Thing("Sun hat"))) << "the hat is not chosen";
    // Carried to her left hand the rattle is refused and falls; her right hand is not chosen and takes it.
    for (const char* hand : {"Left hand", "Right hand"}) {
        Press(Thing("Rattle").WorldPosition());
        RunFor(0.3f);
        BringTo(Thing("Rattle"), Hand(hand).WorldPosition());
        Frames(4);
        Release();
        RunFor(0.6f);
    }
    EXPECT_EQ(Hand("Left hand").Count(), 0);
    EXPECT_TRUE(Hand("Right hand").Contains(Thing("Rattle")));
    Bed().Remove(Thing("Girl"));
    RunFor(1);
    EXPECT_EQ(Hand("Left hand").Count(), 0) << "nothing is given back";
    EXPECT_TRUE(Hand("Left hand").Receive(Thing("Teddy")));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
