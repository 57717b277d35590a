// The waiting room's machines and socket helpers under real carries: the ticket scanner, the toilet's brush, the
// bin's lid, the bear, and the helpers that react to what a socket receives.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/waiting_room/bin.hpp"
#include "locations/airport/waiting_room/little_clock.hpp"
#include "locations/airport/waiting_room/socket_effects.hpp"
#include "locations/airport/waiting_room/socket_reactions.hpp"
#include "locations/airport/waiting_room/ticket_scanner.hpp"
#include "locations/airport/waiting_room/toilet.hpp"
#include "locations/airport/waiting_room/waving_bear.hpp"

namespace Mirrowen::Locations::Testing {

// Refuses everything its socket is about to receive, as a picky neighbour would.
struct RefusingNeighbour : MWBehaviour {
    // The handler is added only once WhenStarted runs, so a test that adds this behaviour to a
    // live scene has to run a frame before the next receive, or that receive goes through
    // unrefused.
    void WhenStarted() override { Get<MWSocket>()->OnBeforeReceivedObject.Add<&RefusingNeighbour::Refuse>(this); }
    void Refuse(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
        // The sender comes as a plain behaviour and is cast without a check; this holds because
        // the handler is added to nothing but an MWSocket's event.
        static_cast<MWSocket&>(*sender).RemoveOnBeforeRecieveObject(*object);
    }
};
MW_COMPONENT(RefusingNeighbour, MWBehaviour);

namespace {

// Returns one line of scene text for a small draggable near the floor, ending in a line break so
// that several can be added after a Room text. The tag is an ordinary string, so
// "Airport\\Glasses" here matches Airport\Glasses in the raw scene text. Loose("Hat", 21223, 4,
// "Airport\\Glasses") gives a Hat at x 4, y -3.4. The id has to differ from the others in the
// scene.
std::string Loose(const std::string& name, int id, float x, const char* tag) {
    return "- {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.4], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🎫\", size: [0.6, 0.6], tags: [{socketTag: {name: " + tag + "}}]}}\n";
}

class WaitingRoom : public AirportTest {};

TEST_F(WaitingRoom, ATicketIsScannedAndAnEarlyTakingOutEndsTheScan) {
    // The card starts with a y scale of 0, so it is folded flat until a result opens it. The five
    // children of the card and of the monitor all start inactive, so one found active later was
    // switched on by the scan.
    Room(R"(
- name: Slot
  use: toys/socket
  with: {id: 21201, tag: Airport\Ticket, size: [1.4, 1]}
  MWCAirportWaitingRoomTicketScanner: {RticketResultScreen: /Card, Rmonitor: /Monitor, screenTopCoord: 2, screenBotCoord: 1, room: {RoomName: Hall}}
- {name: Card, at: [0, 1], scale: [1, 0, 1], children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}, {name: D, active: false}, {name: E, active: false}]}
- {name: Monitor, active: false, children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}, {name: D, active: false}, {name: E, active: false}]}
)" + Loose("Ticket", 21202, -4, "Airport\\Ticket"));
    auto& scanner = Component<MWCAirportWaitingRoomTicketScanner>("Slot");
    auto& slot = Component<MWSocket>("Slot");
    auto& ticket = Thing("Ticket");
    // Taken before the first carry, as the slot itself moves during a scan and has to end exactly
    // here.
    const Vec3 home = slot.GetTransform().Position();

    // Taken out by hand just after the scanner took it back in: the scan ends, and all stands as before.
    Carry(ticket.WorldPosition(), {0, 0});
    ASSERT_TRUE(scanner.Scanning());
    RunFor(0.6f);
    ASSERT_TRUE(slot.Contains(ticket));
    slot.Remove(ticket);
    EXPECT_FALSE(scanner.Scanning());
    EXPECT_TRUE(scanner.notYetReceived);
    // With the 0.6 s above this makes 5.6 s, longer than the 5.5 s after which the whole scan
    // below is found finished. A step left running by the stopped scan would have shown itself by
    // now.
    RunFor(5);
    EXPECT_EQ(slot.GetTransform().Position(), home) << "the slot is back in its place";
    EXPECT_FALSE(Find("Monitor").ActiveSelf()) << "no late result";
    EXPECT_FALSE(slot.Contains(ticket)) << "the scan did not take the ticket back in";

    // A whole scan: the ticket cannot be taken while inside, the result shows on the card and the monitor.
    slot.Receive(ticket);
    // The times add up from the receive: at 1.2 s the ticket is inside, at 4.5 s the result is
    // showing, and at 5.5 s the ticket is out again.
    RunFor(1.2f);
    EXPECT_FALSE(ticket.Physics()->DraggableCollider()->Enabled()) << "inside the machine";
    RunFor(3.3f);
    EXPECT_TRUE(Find("Monitor").ActiveSelf());
    // lastCountry is the index of the monitor's child that was switched on, so the check holds
    // whichever result the scan chose.
    EXPECT_TRUE(Find("Monitor").GetTransform().Child(scanner.lastCountry)->Owner().ActiveSelf());
    EXPECT_NEAR(Find("Card").GetTransform().LocalScale().y, 1, 1e-3f);
    RunFor(1);
    EXPECT_TRUE(ticket.Physics()->DraggableCollider()->Enabled()) << "out again, it can be taken";
    EXPECT_FALSE(scanner.Scanning());
    slot.Remove(ticket);
    // Taking the ticket out is what clears the result; the wait gives the card time to fold from a
    // y scale of 1 back to 0.
    RunFor(0.6f);
    EXPECT_FALSE(Find("Monitor").ActiveSelf());
    EXPECT_NEAR(Find("Card").GetTransform().LocalScale().y, 0, 1e-3f);
}

TEST_F(WaitingRoom, TheBrushScrubsOnlyWhenItIsTheBrushAndStillAfterASave) {
    // Both brushes carry the tag the bowl's socket asks for, so the tag cannot tell them apart and
    // only the name is left to decide.
    Room(R"(
- {name: Lid, layer: 8, at: [3, 2], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Bowl
  layer: 8
  BoxCollider2D: {size: [1.2, 0.9], isTrigger: true}
  MWSocket: {socketTag: {name: Bathroom\ToiletBowl}, maxAcceptedItems: 0}
  MWCAirportToiletBrush: {minY: -0.3, maxY: 0.3, click: /Lid, loopSound: sounds/scrub}
)" + Loose("toiletbrush_02", 21211, -4, "Bathroom\\ToiletBowl") +
         Loose("ToiletBrush", 21212, -2, "Bathroom\\ToiletBowl"));
    auto& bowl = Component<MWSocket>("Bowl");
    auto& holder = Component<MWCAirportToiletBrush>("Bowl");
    // Raises the socket's hover event directly in place of a finger's drag. The thing then stands
    // where the test put it until the holder moves it, and y is the height the finger is said to
    // be at.
    auto hold = [&](const char* name, float y) {
        bowl.OnDraggableHoldOverMe.Raise(Ref<MWBehaviour>(&bowl), Ref<MWDraggableObject>(&Thing(name)), Vec2{0, y});
    };
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); // a save leaves the bowl listening
    // Off the middle and too high on purpose, so both corrections show: x goes from 0.5 to the
    // bowl's 0, and y from 2 to maxY, 0.3.
    Thing("toiletbrush_02").SetWorldPosition({0.5f, 2});
    hold("toiletbrush_02", 2);
    EXPECT_TRUE(holder.isOver);
    EXPECT_FLOAT_EQ(Thing("toiletbrush_02").WorldPositionY(), 0.3f) << "held above: shown at the top";
    EXPECT_FLOAT_EQ(Thing("toiletbrush_02").WorldPositionX(), 0) << "in the bowl's middle";
    bowl.OnDraggableExitOverMe.Raise(Ref<MWBehaviour>(&bowl), Ref<MWDraggableObject>(&Thing("toiletbrush_02")),
                                     Vec2{0, 0});
    EXPECT_FALSE(holder.isOver);

    // Height 0 lies well inside -0.3 to 0.3, so the refusal can only come from the name.
    hold("ToiletBrush", 0);
    EXPECT_FALSE(holder.isOver) << "the name is matched as written";
    // Each tap on the lid flips whether the holder listens: this one switches it off, the next one
    // on again.
    Tap({3, 2});
    hold("toiletbrush_02", 0);
    EXPECT_FALSE(holder.isOver) << "switched off by the lid";
    Tap({3, 2});
    hold("toiletbrush_02", 0);
    EXPECT_TRUE(holder.isOver);
}

TEST_F(WaitingRoom, TheLidOpensTheBinAndShutsItByItselfTheShortWay) {
    // From 10 to 350 degrees is 20 degrees through 0, or 340 the other way. The bin's collider
    // starts disabled and follows the lid, so things can be dropped in only while it is open.
    Room(R"(
- {name: Bin, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}, MWSocket: {socketTag: {name: Miscs\TrashCan}}}
- {name: Lid, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCAirportTrashLid: {openAngle: 350, closedAngle: 10, RTrashSocket: /Bin}}
)");
    auto& lid = Component<MWCAirportTrashLid>("Lid");
    auto& box = *Find("Bin").Get<Engine::BoxCollider2D>();
    Tap({0, 0});
    EXPECT_TRUE(lid.open);
    EXPECT_TRUE(box.Enabled());
    RunFor(0.1f);
    const float halfway = Find("Lid").GetTransform().LocalEulerAngles().z;
    // Angles are read from 0 to 360, so the short way lies in two pieces, 0 to 10 and 350 to 360,
    // each widened by half a degree. A reading of 180 would mean the long way round.
    EXPECT_TRUE(halfway <= 10.5f || halfway >= 349.5f) << "through 0, not round the long way: " << halfway;
    RunFor(0.5f);
    EXPECT_NEAR(Find("Lid").GetTransform().LocalEulerAngles().z, 350, 0.5f);
    RunFor(20);
    EXPECT_FALSE(lid.open) << "shut by itself";
    EXPECT_FALSE(box.Enabled());

    // A tap on an open lid shuts it at once, and the timer of that opening does not fire later.
    Tap({0, 0});
    RunFor(1);
    Tap({0, 0});
    RunFor(1);
    EXPECT_FALSE(lid.open);
    Tap({0, 0});
    RunFor(15);
    EXPECT_TRUE(lid.open) << "a fresh opening counts its own twenty seconds";
}

TEST_F(WaitingRoom, TheBearWavesOnceForTwoQuickTaps) {
    Room(R"(
- {name: Bear, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCAirportBear: {bearHand: ./Arm, lowAngle: 0, highAngle: 40}, children: [{name: Arm}]}
)");
    auto& bear = Component<MWCAirportBear>("Bear");
    Tap({0, 0});
    ASSERT_TRUE(bear.isAnimating);
    RunFor(1);
    // With the collider off, a tap during the wave has nothing to hit; this is what keeps a wave
    // from being started again half-way.
    EXPECT_FALSE(Find("Bear").Get<Engine::BoxCollider2D>()->Enabled()) << "deaf while it waves";
    RunFor(1.5f);
    EXPECT_FALSE(bear.isAnimating);
    EXPECT_TRUE(Find("Bear").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(Find("Bear/Arm").GetTransform().LocalEulerAngles().z, 0, 1) << "the arm comes down again";
}

TEST_F(WaitingRoom, AGlassesRackKeepsGlassesAtItsSizeAndThrowsOutTheRest) {
    // The hat and the glasses share the rack's tag, size and picture, so the socket lets both in
    // and the glasses helper has to tell them apart afterwards.
    Room(R"(
- {name: Rack, use: toys/socket, with: {id: 21221, tag: Airport\Glasses}, MWCAirportGlassesSocket: {}, MWCAirportScaleInSocket: {scale: [0.5, 0.5]}}
)" + Loose("SunGlasses_Red", 21222, -4, "Airport\\Glasses") +
         Loose("Hat", 21223, 4, "Airport\\Glasses"));
    auto& glasses = Thing("SunGlasses_Red");
    Carry(glasses.WorldPosition(), {0, 0});
    EXPECT_TRUE(glasses.CurrentSocketParent());
    EXPECT_FLOAT_EQ(glasses.GetTransform().LocalScale().x, 0.5f);
    // This also empties the rack, so the hat below is not turned away merely because the place is
    // taken.
    Carry(glasses.WorldPosition(), {-4, -2});
    EXPECT_FLOAT_EQ(glasses.GetTransform().LocalScale().x, 1) << "full size once taken out";
    Carry(Thing("Hat").WorldPosition(), {0, 0});
    EXPECT_FALSE(Thing("Hat").CurrentSocketParent()) << "no glasses: it falls out";
}

TEST_F(WaitingRoom, ATapTargetKeptStillForAGlideIsLetGoWhenAnotherRefusesTheThing) {
    Room(R"(
- name: Drawer
  use: toys/socket
  with: {id: 21231, tag: Airport\Drawer}
- {name: Knob, layer: 8, at: [3, 0], Rigidbody2D: {bodyType: Kinematic}, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}, MWCAirportDisableOnReceiving: {mySocket: /Drawer}}
)" + Loose("Sock", 21232, -4, "Airport\\Drawer"));
    auto& drawer = Component<MWSocket>("Drawer");
    auto& body = *Find("Knob").Get<Engine::Rigidbody2D>();
    drawer.Receive(Thing("Sock"));
    EXPECT_FALSE(body.Simulated()) << "still while the sock glides in";
    RunFor(1);
    EXPECT_TRUE(body.Simulated());
    Carry(Thing("Sock").WorldPosition(), {-4, -2});

    // Added only now, so that the first receive went through; the frame after it lets the
    // neighbour start and subscribe.
    Find("Drawer").Add<RefusingNeighbour>();
    Frames(1);
    drawer.Receive(Thing("Sock"));
    // Two frames are far shorter than the second allowed for the glide above, so the knob is
    // released by the refusal and not by a glide coming to its end.
    Frames(2);
    EXPECT_FALSE(drawer.Contains(Thing("Sock")));
    EXPECT_TRUE(body.Simulated()) << "a refused receive leaves the knob working";
}

TEST_F(WaitingRoom, SwitchedThingsFollowTheSocketOnceForEachComingAndGoing) {
    // With negateCurrentValue the light is flipped, not set to a fixed value, so a change heard
    // twice would cancel itself out and leave the light as it was.
    Room(R"(
- name: Pad
  use: toys/socket
  with: {id: 21241, tag: Airport\Charger}
  MWCAirportOnReceiveObject: {items: [/Light], negateCurrentValue: true}
- {name: Light, at: [3, 2], BoxCollider2D: {size: [1, 1], isTrigger: true}}
)" + Loose("Phone", 21242, -4, "Airport\\Charger"));
    auto& pad = Component<MWSocket>("Pad");
    auto& light = *Find("Light").Get<Engine::BoxCollider2D>();
    auto& phone = Thing("Phone");
    pad.Receive(phone);
    RunFor(0.5f);
    EXPECT_FALSE(light.Enabled()) << "flipped by the receive";
    // The light is off here. One flip turns it on; one flip for the removal and another for the
    // discard would leave it off.
    pad.Discard(phone);
    Frames(1);
    EXPECT_TRUE(light.Enabled()) << "a discard flips once, though it is heard as a removal and a discard";
    RunFor(1);
    pad.Receive(phone);
    RunFor(0.5f);
    pad.Remove(phone);
    // No frame is run after the removal, so the flip has to happen within Remove itself.
    EXPECT_TRUE(light.Enabled());
}

TEST_F(WaitingRoom, EachBurstWhereAThingLandsGoesWhenItsParticlesEnd) {
    Room(R"(
- name: Basin
  use: toys/socket
  with: {id: 21251, tag: Airport\Basin, capacity: -1}
  MWCAirportOnReceiveEffect: {effect: templates/cleaning/clean_sparkle}
)" + Loose("Coin", 21252, -4, "Airport\\Basin") +
         Loose("Button", 21253, -3, "Airport\\Basin"));
    auto& basin = Component<MWCAirportOnReceiveEffect>("Basin");
    Component<MWSocket>("Basin").Receive(Thing("Coin"));
    // Received in the same frame as the coin, so the helper has to keep two bursts at once, not
    // just the latest.
    Component<MWSocket>("Basin").Receive(Thing("Button"));
    RunFor(0.5f);
    EXPECT_EQ(basin.Live(), 2u);
    RunFor(6);
    EXPECT_EQ(basin.Live(), 0u) << "no bursts pile up";
    // A count of 0 alone would not show a burst left lying in the scene, so the children are
    // looked through by name too; the coin and the button may rightly be among them.
    for (int i = 0; i < Find("Basin").GetTransform().ChildCount(); ++i)
        EXPECT_NE(Find("Basin").GetTransform().Child(i)->Owner().Name(), "Sparkle") << "only what it holds is left";
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(WaitingRoom, PlacesTakeThingsAwayAfterTheirDelayOrKeepThem) {
    struct Case {
        const char* helper;
        float wait;
        bool gone;
    };
    // After the glide in, 2 s: still there at 1.5 s, gone at 2.5 s; -1 never; from the drop itself, the next frame.
    const Case cases[] = {{"MWCAirportAfterReceiveDelete: {delay: 2}", 1.5f, false},
                          {"MWCAirportAfterReceiveDelete: {delay: 2}", 2.6f, true},
                          {"MWCAirportAfterReceiveDelete: {delay: -1}", 5, false},
                          {"MWCAirportReceiveDelete: {delay: 0, beforeReceive: true}", 0.05f, true}};
    // Each round uses two ids, one for the box and the next for its cup: 21260 and 21261, then
    // 21262 and 21263. The names carry the id as well, so a lookup cannot find a thing from an
    // earlier round.
    int id = 21260;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helper);
        const std::string box = "Box" + std::to_string(id);
        LoadScene("- {name: " + box + ", at: [0, 1], use: toys/socket, with: {id: " + std::to_string(id) +
                  ", tag: Airport\\Box}, " + c.helper + "}\n" +
                  Loose("Cup" + std::to_string(id), id + 1, -4, "Airport\\Box"));
        Frames(2);
        auto& cup = Thing("Cup" + std::to_string(id));
        Component<MWSocket>(box).Receive(cup);
        RunFor(c.wait);
        // Gone means switched off or no longer held; a case that expects the cup to stay therefore
        // needs it both active and in the box.
        EXPECT_EQ(!cup.Owner().ActiveInHierarchy() || !Component<MWSocket>(box).Contains(cup), c.gone);
        // Every box stands at the same place, so the old one has to go before the next is loaded.
        Engine::DestroyImmediate(Find(box));
        id += 2;
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(WaitingRoom, TheLittleClocksHandJumpsOnByItsDrawEveryFiveSeconds) {
    // A copy, so reading from it does not use up the game's own draws. It has to be taken before
    // the room is loaded, because the clock may draw as soon as it starts.
    Engine::Random draws = Engine::GameRandom(); // what the clock will draw, in order
    Room("- {name: Hand, MWCAirportMiniClock: {}}\n");
    const float first = draws.Value();
    RunFor(first + 0.05f);
    auto angle = [&] { return Find("Hand").GetTransform().LocalEulerAngles().z; };
    // A draw of 0.25 turns the hand 90 degrees clockwise, which reads as 360 - 90 = 270. The
    // remainder turns the 360 of a draw of 0 into 0.
    const float afterFirst = std::fmod(360 - first * 360, 360.f);
    EXPECT_NEAR(angle(), afterFirst, 0.5f) << "a draw r turns it r of a turn clockwise, in r seconds";
    // Whatever the draw was, this brings the total to 4.95 s, just short of the second jump.
    RunFor(4.9f - first);
    EXPECT_NEAR(angle(), afterFirst, 0.5f) << "still until the next five seconds are up";
    const float second = draws.Value();
    RunFor(second + 0.2f);
    // Adding 720 keeps the sum positive for any draw. From 270 with a draw of 0.5: 270 + 720 - 180
    // = 810, which leaves 90.
    EXPECT_NEAR(angle(), std::fmod(afterFirst + 720 - second * 360, 360.f), 0.5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
