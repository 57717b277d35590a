// The park's shared behaviours under real frames: balloons that pop under a finger, a socket that carries in what
// it receives, the colour fades and the on/off signal the effects follow.
#include <gtest/gtest.h>

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/shared/carried_in.hpp"
#include "locations/park/shared/colour_fade.hpp"
#include "locations/park/shared/on_off_signal.hpp"
#include "locations/park/shared/popping_balloons.hpp"
#include "locations/park/shared/tap_to_grow.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Balloons of size 1 at x 0, 0.5 and 3; their burst plays half a second.
class Balloons : public LocationTest {
protected:
    // The argument is pasted behind the last line of the room and becomes part of Pop. It
    // therefore needs Pop's indentation of two spaces and its own line end; an empty one leaves
    // Pop with nothing but its particle system.
    void Stand(const char* burst) {
        Room(std::string(R"(
- name: Balloons
  MWCBrisko1OnClickParticle: {}
  ParticleSystem: {playOnAwake: false, emission: false, space: World, subEmitters: [{system: /Pop}]}
- name: Pop
  active: false
  ParticleSystem: {loop: false, duration: 0.5, playOnAwake: false}
)") + burst);
        balloons = &Component<MWCBrisko1OnClickParticle>("Balloons");
        Engine::Particle p;
        p.size = 1;
        // A lifetime of 100 seconds keeps balloons from running out by themselves during a test,
        // so a falling count can only mean that they were popped.
        p.remainingLifetime = p.startLifetime = 100;
        // Three copies of one balloon; the first keeps the default position, and the next two
        // lines move the others.
        std::vector<Engine::Particle> all(3, p);
        all[1].position = {0.5f, 0, 0};
        all[2].position = {3, 0, 0};
        balloons->System()->SetParticles(all);
        balloons->EnableListener(0);
        Frames(2);
    }
    // Counts the children of Balloons, which is where the bursts are put. Pop stands beside it at
    // the top of the room and is not counted.
    int Bursts() { return Named("Balloons").GetTransform().ChildCount(); }
    MWCBrisko1OnClickParticle* balloons = nullptr;
};

TEST_F(Balloons, ATouchPopsEveryBalloonWithinHalfItsSizeEachWithItsOwnBurst) {
    Stand("  MWCBrisko1DestroyParticle: {sounds: [sounds/balloon_pop]}\n");
    // A size of 1 gives a reach of 0.5 around the finger. The balloons lie 0, 0.5 and 3 away, so
    // the first two go and one is left; the second also shows that the limit itself still counts
    // as a hit.
    Tap({0, 0}); // the second is exactly half its size away
    EXPECT_EQ(balloons->System()->ParticleCount(), 1);
    EXPECT_EQ(Bursts(), 2);
    // Pop plays for 0.5 s without looping, so 0.6 s is just past its end.
    RunFor(0.6f);
    EXPECT_EQ(Bursts(), 0) << "each burst goes once its system has played";
}

TEST_F(Balloons, ABurstThatCannotTakeItselfAwayIsReported) {
    Stand("");
    // Has to come before the tap, which is what raises the error. The balloon must pop all the
    // same: the one at 3 goes and the two others, 2.5 and 3 away, stay.
    AllowError("has no MWCBrisko1DestroyParticle");
    Tap({3, 0});
    EXPECT_EQ(balloons->System()->ParticleCount(), 2);
}

// A socket for two that carries in from (-4, 0) to (2, 0) in a second, after 0.2 s.
class CarriedIn : public LocationTest {
protected:
    // Two lists record what happens to the tickets: arrived what the mover reports, pooled what
    // raises its destroy event. The tests compare whole lists, so a thing reported or pooled twice
    // fails as surely as one that is missing.
    CarriedIn() {
        Room(R"(
- name: Slot
  use: toys/socket
  with: {id: 64190, tag: Park\Ticket, capacity: 2, size: [2, 2]}
  MWCBrisko1ReceiveMove: {moveFrom: [-4, 0, 0], moveTo: [2, 0, 0]}
- {name: First, use: toys/draggable, at: [0, 2], with: {id: 64191, tags: [{socketTag: {name: Park\Ticket}}], picture: "emoji:🎟️"}}
- {name: Second, use: toys/draggable, at: [-3, 2], with: {id: 64192, tags: [{socketTag: {name: Park\Ticket}}], picture: "emoji:🎟️"}}
)");
        mover = &Component<MWCBrisko1ReceiveMove>("Slot");
        socket = &Component<MWSocket>("Slot");
        mover->OnReceived.Add(nullptr, [this](Ref<MWDraggableObject> o) { arrived.push_back(o->Owner().Name()); });
        for (const char* name : {"First", "Second"})
            Thing(name).OnDestroyEvent.Add(nullptr, [this, name] { pooled.push_back(name); });
    }
    // At once, as a thing dropped on the socket is received at the end of its way in.
    void Receive(const char* name) { socket->Receive(Thing(name), false, true); }
    MWCBrisko1ReceiveMove* mover = nullptr;
    MWSocket* socket = nullptr;
    std::vector<std::string> arrived, pooled;
};

// The way takes 0.2 s of waiting and 1 s of moving, 1.2 s in all. The checks fall on both sides of
// that: at about 0.6 s nothing is reported yet, at about 1.4 s the ticket is at its end, reported,
// and its collider is on again.
TEST_F(CarriedIn, AThingSlidesInUntouchableAndIsReportedOnArrival) {
    Receive("First");
    Frames(1);
    EXPECT_NEAR(Thing("First").WorldPositionX(), -4, 0.01f);
    EXPECT_FALSE(Thing("First").Get<Engine::Collider2D>()->Enabled());
    RunFor(0.6f);
    EXPECT_TRUE(arrived.empty());
    RunFor(0.8f);
    EXPECT_NEAR(Thing("First").WorldPositionX(), 2, 0.01f);
    EXPECT_TRUE(Thing("First").Get<Engine::Collider2D>()->Enabled());
    EXPECT_EQ(arrived, std::vector<std::string>{"First"});
    EXPECT_TRUE(pooled.empty());
}

TEST_F(CarriedIn, DestroyItemPoolsTheThingOnlyAfterItWasReported) {
    mover->destroyItem = true;
    // The order can only be seen from inside the report, as both lists are filled by the time the
    // run is over. The count of one below shows that the report took place and this check was
    // really made.
    mover->OnReceived.Add(nullptr, [this] { EXPECT_TRUE(pooled.empty()) << "pooled before it was reported"; });
    Receive("First");
    RunFor(1.5f);
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_EQ(pooled, std::vector<std::string>{"First"});
}

TEST_F(CarriedIn, ASecondThingIsRefusedPooledAndNeitherCarriedNorReported) {
    // With this set it is the newcomer that goes: First stays in the socket and Second is pooled.
    // The slot has room for two, so a full socket can't be the reason for the refusal.
    mover->discardPreviousItem = true;
    Receive("First");
    // Lets First arrive before Second comes, 1.5 s against the 1.2 s of the way in.
    RunFor(1.5f);
    Receive("Second");
    RunFor(1.5f);
    EXPECT_EQ(pooled, std::vector<std::string>{"Second"});
    EXPECT_EQ(arrived, std::vector<std::string>{"First"});
    EXPECT_EQ(socket->Count(), 1);
    EXPECT_EQ(socket->FirstChild().Get(), &Thing("First"));
}

TEST_F(CarriedIn, DiscardItemArrivesOnceAndSlidesBackToBeLetGo) {
    // The ticket goes in and out again. By 1.4 s it has arrived, by 2.8 s it has slid back and
    // left the socket, and the way back must not add a second report. It is let go near -4, where
    // the move began.
    mover->discardItem = true;
    Receive("First");
    RunFor(0.1f);
    EXPECT_TRUE(arrived.empty()) << "it arrives at the end of its move, not on receipt";
    RunFor(1.3f);
    EXPECT_EQ(arrived.size(), 1u);
    RunFor(1.4f);
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_EQ(socket->Count(), 0);
    EXPECT_LT(Thing("First").WorldPositionX(), -3.5f) << "let go where it came in";
}

class Fades : public LocationTest {
protected:
    Fades() {
        // The three colour channels differ, so a fade that mixed them up or drew them towards one
        // value would show.
        Room(R"(- {name: Sign, SpriteRenderer: {color: [1, 0.5, 0.2, 1]}, MWCBrisko1Color: {}})");
        fades = &Component<MWCBrisko1Color>("Sign");
        sprite = Named("Sign").Get<Engine::SpriteRenderer>();
    }
    MWCBrisko1Color* fades = nullptr;
    Ref<Engine::SpriteRenderer> sprite;
};

TEST_F(Fades, AFadeOutKeepsTheColourInEveryFrameAndEndsInvisible) {
    Engine::RoutineHandle fade = fades->FadeOut(sprite, 0.5f, 0.2f);
    float last = 1;
    // The number of frames is left open and each one is checked. Alpha may stay equal from frame
    // to frame, as it does during the 0.2 s of delay, but it must not rise.
    while (fade.IsRunning()) {
        Frames(1);
        const Color c = sprite->GetColor();
        EXPECT_FLOAT_EQ(c.r, 1);
        EXPECT_FLOAT_EQ(c.g, 0.5f);
        EXPECT_FLOAT_EQ(c.b, 0.2f);
        EXPECT_LE(c.a, last);
        last = c.a;
    }
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
}

TEST_F(Fades, WithoutADelayEachValueShowsInItsOwnFrame) {
    fades->ColorTo(sprite, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 0.5f, 0);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 0) << "the start colour, in the frame of the call";
    // At 60 frames a second, half a second is 30 frames, and red grows by 1/30 in each: 0.5 after
    // frame 15, 29/30 after the last turn of this loop. The frame after the loop has to land on 1
    // exactly.
    for (int frame = 1; frame < 30; ++frame) {
        Frames(1);
        EXPECT_NEAR(sprite->GetColor().r, static_cast<float>(frame) / 30, 1e-5f) << frame;
    }
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1);
}

TEST_F(Fades, AFadeOfNoTimeStillEndsOnItsColour) {
    // With a duration of 0 there is no share of time to work out, yet the end colour still has to
    // be written.
    fades->ColorTo(sprite, Color::White(), Color{0, 0, 1, 1}, 0, 0);
    Frames(2);
    EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 1}));
    fades->FadeOut(sprite, 0.3f, 0);
    RunFor(0.1f);
    // Stops the fade a third of the way through its 0.3 s. The wait of 0.5 s afterwards is longer
    // than the rest would have taken, so a fade that was still alive would have reached 0.
    fades->StopAllRoutines();
    const float stopped = sprite->GetColor().a;
    RunFor(0.5f);
    EXPECT_GT(stopped, 0);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, stopped) << "a stopped fade writes nothing more";
}

class Signal : public LocationTest {
protected:
    std::vector<char> heard; // outlives the scene, whose end switches the signal off once more
};

TEST_F(Signal, TellsEachSwitchOfItsObjectAndOfItself) {
    Room(R"(- {name: Switch, MWCBrisko1Trigger: {}})");
    auto& signal = Component<MWCBrisko1Trigger>("Switch");
    // The listeners are added after the room is up, so the first switching on is not in the list.
    // Two entries then come from the object and two from the behaviour, and each switch must be
    // heard exactly once.
    signal.onEnable.Add(nullptr, [this] { heard.push_back('+'); });
    signal.onDisable.Add(nullptr, [this] { heard.push_back('-'); });
    Named("Switch").SetActive(false);
    Named("Switch").SetActive(true);
    signal.SetEnabled(false);
    signal.SetEnabled(true);
    EXPECT_EQ(heard, (std::vector<char>{'-', '+', '-', '+'}));
}

// A sign between 0.5 and 1 over a second, that takes a tap two seconds after the last one it took; a slot beside it
// counts what it receives as taps.
class GrowingSign : public LocationTest {
protected:
    GrowingSign() {
        Room(R"(
- name: Sign
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBrisko1OnClickScale: {scalable: ./Look, intervall: [0.5, 1], duration: 1, cooldown: 2,
                           additionalRSocket: {_target: /Slot, _objectId: 64193, _typeId: "Game:Mirrowen.Core.MWSocket"}}
  children: [{name: Look}]
- {name: Slot, use: toys/socket, at: [4, 0], with: {id: 64193, tag: Park\Ticket}}
- {name: Ticket, use: toys/draggable, at: [4, 2], with: {id: 64194, tags: [{socketTag: {name: Park\Ticket}}], picture: "emoji:🎟️"}}
)");
        sign = &Component<MWCBrisko1OnClickScale>("Sign");
    }
    // Reads the scale of Look, the child that is scaled; the sign itself carries the collider and
    // the tap.
    float Size() { return Find("Sign/Look").GetTransform().LocalScale().x; }
    MWCBrisko1OnClickScale* sign = nullptr;
};

TEST_F(GrowingSign, ATapWithinTheCooldownIsIgnoredAndTheNextOneTurnsBack) {
    EXPECT_FLOAT_EQ(Size(), 0.5f) << "it starts small";
    Tap({0, 0});
    RunFor(0.5f);
    const float half = Size();
    // A loose lower limit: an even growth from 0.5 to 1 would be at 0.75 after half of its second.
    EXPECT_GT(half, 0.6f);
    Tap({0, 0}); // a second after the first: ignored, and the growth it stopped stays stopped
    RunFor(1);
    EXPECT_NEAR(Size(), half, 0.05f);
    // An ignored tap must not turn the direction either. If it did, the next accepted tap would
    // grow the sign instead of bringing it back to 0.5.
    EXPECT_TRUE(sign->increase);
    RunFor(0.5f);
    Tap({0, 0}); // 2.5 s after the first
    RunFor(1.2f);
    EXPECT_FALSE(sign->increase);
    EXPECT_NEAR(Size(), 0.5f, 0.02f);
}

// The load resets the size but not the direction: the sign is small while increase is still true.
// The next tap therefore flips it to false and shrinks towards 0.5, where the sign already is, so
// that tap changes nothing on screen and the one after it would grow again.
TEST_F(GrowingSign, ALoadShowsItSmallAndTheNextTapShrinksItThere) {
    Tap({0, 0});
    RunFor(1.2f);
    ASSERT_NEAR(Size(), 1, 0.02f);
    sign->CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_FLOAT_EQ(Size(), 0.5f);
    EXPECT_TRUE(sign->increase);
    // Together with the 1.2 s before the load this passes the cooldown of 2 s, so the tap is
    // taken.
    RunFor(1);
    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_NEAR(Size(), 0.5f, 0.02f);
    EXPECT_FALSE(sign->increase);
}

TEST_F(GrowingSign, WhatItsSlotReceivesCountsAsATapWhileTheSlotIsOn) {
    Component<MWSocket>("Slot").Receive(Thing("Ticket"), false, true);
    RunFor(1.2f);
    EXPECT_NEAR(Size(), 1, 0.02f);
    // The ticket is taken out and put in again with the slot switched off. The 2 s between are
    // there so that the cooldown is over and can't be what holds the sign back; had the ticket
    // counted as a tap, the sign would have shrunk to 0.5.
    sign->socketIsActive = false;
    Component<MWSocket>("Slot").Remove(Thing("Ticket"));
    RunFor(2);
    Component<MWSocket>("Slot").Receive(Thing("Ticket"), false, true);
    RunFor(1.2f);
    EXPECT_NEAR(Size(), 1, 0.02f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
