// The castle toys under real frames and touches: two dolls on the jousting horses charge when the lists are tapped,
// clash, one pennant shows, and they ride home; a lance takes its riding angle only in a seated rider's hand; a
// chariot put down on its track rolls to the track's end, and a press or a save stops it.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/museum/armour.hpp"
#include "extensions/museum/chariot.hpp"
#include "extensions/museum/joust.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWDraggableObject;
using Core::MWSocket;

// Castle builds one room for its three tests: the joust set, a knight near each horse and a lance
// at x -5.6, clear of both horses. The knights start standing, so a test that needs riders seats
// them itself.
class Castle : public ThingsTest {
protected:
    Castle() {
        Room(R"(
- {name: Joust, use: museum/joust, at: [0, -3.4], with: {lists: 31950, left_seat: 31951, right_seat: 31952}}
- {name: Red knight, use: characters/boy, at: [-2.2, -3.4], MWIdentifier: {ID: 31953}}
- {name: Blue knight, use: characters/girl, at: [2.2, -3.4], MWIdentifier: {ID: 31954}}
- {name: Lance, use: museum/lance, at: [-5.6, -3.1], with: {id: 31955}}
)");
        joust = Find("Joust").Get<MWEJoust>().Get();
    }
    MWECharacterController& Knight(std::string_view name) { return *Thing(name).Get<MWECharacterController>(); }
    // The seat's place is read at the moment of the call, so this is meant for a horse standing at
    // home, not one in the middle of a charge.
    void Seat(std::string_view knight, std::string_view horse) {
        Bring(Knight(knight), At(std::string("Joust/") + std::string(horse) + "/Seat"));
    }
    bool Touchable(std::string_view knight) {
        return Knight(knight).Get<Core::MWPhysics>()->DraggableCollider()->Enabled();
    }
    bool ListsOn() { return Find("Joust/Lists").Get<Engine::BoxCollider2D>()->Enabled(); }
    bool Shown(std::string_view pennant) {
        return Find(std::string("Joust/") + std::string(pennant)).Get<Engine::SpriteRenderer>()->Enabled();
    }
    MWEJoust* joust = nullptr;
};

TEST_F(Castle, TwoRidersChargeClashAndRideHomeWithOneWinner) {
    Seat("Red knight", "Left horse");
    Tap(At("Joust/Lists"));
    EXPECT_FALSE(joust->Dueling()) << "one rider does not joust";
    Seat("Blue knight", "Right horse");
    ASSERT_TRUE(
        Find("Joust/Right horse/Seat").Get<MWSocket>()->Contains(*Knight("Blue knight").Get<MWDraggableObject>()));
    // Both homes are read before the tap, because the horses leave them as soon as the duel runs.
    const Vec2 leftHome = At("Joust/Left horse"), rightHome = At("Joust/Right horse");

    Tap(At("Joust/Lists"));
    ASSERT_TRUE(joust->Dueling());
    EXPECT_FALSE(ListsOn());
    // The check on the joined condition fails if either knight can still be touched, so both must
    // be locked.
    EXPECT_FALSE(Touchable("Red knight") || Touchable("Blue knight")) << "riders cannot be taken off at a gallop";
    EXPECT_FALSE(Knight("Red knight").addToMenu);
    RunFor(0.5f);
    EXPECT_NEAR(At("Joust/Left horse").x, At("Joust/Left clash").x, 0.15f);
    EXPECT_NEAR(At("Joust/Right horse").x, At("Joust/Right clash").x, 0.15f);
    // Two booleans differ only when exactly one is true, so this rules out both a draw and a clash
    // with no pennant. Which side wins is left open.
    EXPECT_NE(Shown("Left pennant"), Shown("Right pennant")) << "one winner";
    // With the half second above, about 3.6 seconds have passed since the tap: long enough for the
    // ride home, but short of the pennant's five seconds.
    RunFor(3.1f);
    EXPECT_FALSE(joust->Dueling());
    EXPECT_NEAR((At("Joust/Left horse") - leftHome).Magnitude(), 0, 1e-3f);
    EXPECT_NEAR((At("Joust/Right horse") - rightHome).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(ListsOn());
    EXPECT_TRUE(Touchable("Red knight") && Touchable("Blue knight"));
    EXPECT_TRUE(Knight("Blue knight").addToMenu);
    // The next check needs a pennant still showing here; without one, the second tap would have
    // nothing to hide and the test would prove nothing.
    ASSERT_TRUE(Shown("Left pennant") || Shown("Right pennant")) << "the pennant is still fading";

    Tap(At("Joust/Lists"));
    EXPECT_FALSE(Shown("Left pennant") || Shown("Right pennant")) << "a new duel hides it at once";
    RunFor(9);
    EXPECT_FALSE(Shown("Left pennant") || Shown("Right pennant")) << "faded out after five seconds";
}

TEST_F(Castle, ALanceTakesItsRidingAngleOnlyInASeatedRidersHand) {
    MWDraggableObject& lance = *Thing("Lance").Get<MWDraggableObject>();
    const MWEArmory& armory = *lance.Get<MWEArmory>();
    auto holdOver = [&](std::string_view knight, const char* hand) {
        // The knight's path is looked up on each call, so the hand is found whether the knight
        // stands in the room or sits under the horse's seat.
        const Vec2 at = At(std::string(Thing(knight).Path()) + "/Sprites/" + hand);
        // The long lance senses every place it overlaps: it is held out away from the other hand.
        const Vec2 over = at + Vec2{std::string_view(hand) == "Left hand" ? -0.9f : 0.9f, 0};
        Hold(lance.WorldPosition(), over);
        HoldThingAt(lance, over);
    };
    struct Case {
        bool seated;
        const char* hand;
        float left, right; // the lance's two tag angles while held there
    };
    // The order matters: nothing takes the knight off the horse again, so the standing case must
    // come first. An expected 45 means that tag was left alone. In the second row, a seated
    // rider's left hand sets the left tag to the armory's angle while the right one stays at 45.
    const Case cases[] = {
        {false, "Left hand", 90, 90},
        {true, "Left hand", armory.leftHand.rotate, 45},
        {true, "Right hand", 45, armory.rightHand.rotate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.seated ? "seated, " : "standing, ") << c.hand);
        // The third case finds the knight already seated by the second and skips this.
        if (c.seated &&
            !Find("Joust/Left horse/Seat").Get<MWSocket>()->Contains(*Knight("Red knight").Get<MWDraggableObject>()))
            Seat("Red knight", "Left horse");
        // Both tags go back to 45 before each hold, so an angle left by the case before cannot
        // pass for a fresh one.
        lance.socketTags[0].rotate = lance.socketTags[1].rotate = 45;
        holdOver("Red knight", c.hand);
        EXPECT_FLOAT_EQ(lance.socketTags[0].rotate, c.left);
        EXPECT_FLOAT_EQ(lance.socketTags[1].rotate, c.right);
        // The lance returns to its starting place, so the next case brings it to the hand from
        // outside.
        Bring(lance, {-5.6f, -3.1f});
    }
}

TEST_F(Castle, ARiderTakenOffTheHorseHoldsTheLanceUprightAgain) {
    MWDraggableObject& lance = *Thing("Lance").Get<MWDraggableObject>();
    Seat("Red knight", "Left horse");
    Bring(lance, At(std::string(Thing("Red knight").Path()) + "/Sprites/Right hand"));
    ASSERT_NE(lance.CurrentSocketParent(), nullptr);
    EXPECT_NEAR(lance.GetTransform().LocalEulerAngles().z, lance.Get<MWEArmory>()->rightHand.rotate, 1e-3f);
    // Only the knight is moved here, with the lance in hand, so the change to 90 has to come from
    // leaving the seat.
    Bring(Knight("Red knight"), {-2.2f, -3.4f});
    ASSERT_FALSE(
        Find("Joust/Left horse/Seat").Get<MWSocket>()->Contains(*Knight("Red knight").Get<MWDraggableObject>()));
    EXPECT_NEAR(lance.GetTransform().LocalEulerAngles().z, 90, 1e-3f);
}

class ChariotTrack : public ThingsTest {
protected:
    ChariotTrack() {
        // Above world y 0: below it lies the shelf, where nothing stands on a floor's area.
        Room(R"(
- {name: Track, use: museum/track, at: [-6, 1]}
- {name: Chariot, use: museum/chariot, at: [5.5, -3.4], with: {id: 31960}}
)");
        chariot = Thing("Chariot").Get<MWEChariot>().Get();
    }
    // Gives the index of the first enabled wheel frame, or -1 when neither is shown. Both frame
    // children must exist, since the result of the search is used unchecked.
    int FrameShown() {
        for (int i = 0; i < 2; ++i)
            if (chariot->GetTransform()
                    .Find("Sprites/Frames/Frame " + std::to_string(i))
                    ->Owner()
                    .Get<Engine::SpriteRenderer>()
                    ->Enabled())
                return i;
        return -1;
    }
    // Carried from where it stands and let go at `at`.
    void Put(Vec2 at, int settle) {
        // The finger grips 0.8 above the chariot's origin and the target is raised by the same
        // amount, so the origin itself ends at the requested place.
        Hold(chariot->WorldPosition() + Vec2{0, 0.8f}, at + Vec2{0, 0.8f});
        HoldThingAt(*chariot, at);
        Release(settle);
    }
    MWEChariot* chariot = nullptr;
};

TEST_F(ChariotTrack, PutDownOnTheTrackItRollsToItsEnd) {
    Put({-4.5f, 1}, 40);
    // Read as a rule: if it is rolling, its sound must be on. A chariot that is not rolling passes
    // either way.
    EXPECT_TRUE(chariot->soundIsOn || !chariot->Rolling());
    RunFor(3);
    EXPECT_FALSE(chariot->Rolling());
    EXPECT_NEAR(chariot->WorldPositionX(), 3, 0.15f) << "it stops a unit before the track's end";
    EXPECT_FALSE(chariot->soundIsOn);
}

TEST_F(ChariotTrack, ItDoesNotRollIntoSomethingThatPushesThingsAway) {
    LoadScene(R"(
- name: Bumper
  at: [-3.5, 1.5]
  layer: 8
  BoxCollider2D: {size: [0.6, 1.4], isTrigger: true}
  children:
    - {name: Push, PolygonCollider2D: {isTrigger: true}, MWERepelObject: {}}
)");
    // The bumper spans x -3.8 to -3.2, just ahead of the drop at -4.5, and gets two frames in the
    // scene before the chariot arrives.
    Frames(2);
    Put({-4.5f, 1}, 40);
    EXPECT_FALSE(chariot->Rolling());
    EXPECT_LT(chariot->WorldPositionX(), -4.4f) << "pushed back a little, not rolling on";
}

TEST_F(ChariotTrack, APressOrASaveStopsItWhereItIs) {
    // One settling frame instead of 40 keeps the chariot early in its roll, so the stop happens
    // well before the track's end.
    Put({-5, 1}, 1);
    RunFor(0.3f);
    ASSERT_TRUE(chariot->Rolling());
    bool turned = false;
    // The step in the loop header runs after the body, so one more frame passes even once the
    // second wheel frame has been seen.
    for (int i = 0; i < 30 && !turned; ++i, Frames(1))
        turned = FrameShown() == 1;
    EXPECT_TRUE(turned) << "its wheels turn";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // The position is taken right after the save is raised; ten frames later it must be the same,
    // so the chariot may not coast on.
    const float x = chariot->WorldPositionX();
    Frames(10);
    EXPECT_FALSE(chariot->Rolling());
    EXPECT_FLOAT_EQ(chariot->WorldPositionX(), x);
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_EQ(chariot->curr, 0);
    EXPECT_FALSE(chariot->soundIsOn);

    Put({-5, 1}, 1);
    RunFor(0.3f);
    ASSERT_TRUE(chariot->Rolling());
    TouchScript::Down(1, Pixel(chariot->WorldPosition() + Vec2{0, 0.8f}));
    RunFor(0.3f); // a press on a thing that listens for taps waits before it lifts
    EXPECT_FALSE(chariot->Rolling()) << "a press stops it";
    // The position is read again for the release, because the chariot may have moved since the
    // press.
    TouchScript::Up(1, Pixel(chariot->WorldPosition() + Vec2{0, 0.8f}));
    Frames(30);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
