// The snowman's faces in turn, and the place where a doll lets go of the doll it carries.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "house_fixture.hpp"
#include "locations/house/bedroom/dolls_let_go.hpp"
#include "locations/house/entrance/snowman.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;
using Extensions::MWECharacterController;

// Two separate behaviours are checked through taps and sockets: a snowman that swaps its visible
// face, and a bench that makes a seated doll let go of another doll. The snowman test builds its
// own room; the bench test takes its room and its dolls from HandDiscard. There the order matters,
// as the hands are filled before the doll is seated and the bench acts on what they hold then.
class Snowman : public HouseTest {};

TEST_F(Snowman, EachReleaseShowsTheNextFaceFromTheLastBackToTheFirst) {
    Room(R"(
- name: Snowman
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeSnowMan: {faces: [./A, ./B, ./C], index: 2}
  children: [{name: A}, {name: B}, {name: C}]
)");
    // Joins the names of all active faces, so two faces left on together would show up as AB
    // instead of passing.
    auto shown = [&] {
        std::string s;
        for (const char* f : {"A", "B", "C"})
            if (Find(std::string("Snowman/") + f).ActiveSelf())
                s += f;
        return s;
    };
    // The face before any tap is recorded too: index 2 shows C, and the first tap wraps round to
    // A.
    std::vector<std::string> seen{shown()};
    for (int i = 0; i < 3; ++i) {
        Tap({0, 0});
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"C", "A", "B", "C"}));
}

class HandDiscard : public HouseTest {
protected:
    HandDiscard() {
        WakePoses();
        Room(R"(
- name: Bench
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCDiscardCharacterFromCharacter: {}
- {name: Mum, use: characters/woman, at: [-5, -3.4]}
- {name: Baby, use: characters/baby, at: [5, -3.4]}
- {name: Ball, use: toys/draggable, at: [3, -3.4], with: {id: 3, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
)");
        mum = Find("Mum").Get<MWECharacterController>();
        baby = Find("Baby").Get<Core::MWDraggableObject>();
        ball = Find("Ball").Get<Core::MWDraggableObject>();
    }
    // Puts the woman on the bench straight through its socket, without a drag, then lets two
    // frames pass before the hands are counted.
    void Seat() {
        Find("Bench").Get<Core::MWSocket>()->Receive(*mum->Get<Core::MWDraggableObject>(), false, true);
        Frames(2);
    }
    Ref<MWECharacterController> mum;
    Ref<Core::MWDraggableObject> baby, ball;
};

TEST_F(HandDiscard, OnlyTheHandWhoseFirstThingIsADollLetsGo) {
    // The ball accepts either hand, so its staying in the left one comes from what it is, not from
    // a tag that does not fit.
    mum->socketData.leftHand->Receive(*ball, false, true);
    mum->socketData.rightHand->Receive(*baby, false, true);
    Frames(2);
    Seat();
    EXPECT_EQ(mum->socketData.leftHand->Count(), 1) << "the ball stays";
    EXPECT_EQ(mum->socketData.rightHand->Count(), 0) << "the baby is let go";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
