// The airport's shared pieces under real touches: the seat that empties a doll's hands, the socket that takes
// things by their names, the siren light and a prop's own sound.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/shared/hands_emptied.hpp"
#include "locations/airport/shared/prop_sound.hpp"
#include "locations/airport/shared/siren_light.hpp"
#include "locations/airport/shared/tap_through_prop.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// A doll with a cup in her left hand and a hat on sits down: both drop, and those places stay shut while she sits;
// her right hand still takes a toy. Carried out, she can hold and wear things again.
class HandsEmptied : public AirportTest {
protected:
    HandsEmptied() {
        WakePoses();
        Room(R"(
- name: Pilot seat
  at: [0, -1.5]
  layer: 8
  BoxCollider2D: {size: [3, 2.5], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCAirportDiscardSockets: {leftHand: true, hat: true}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Cup, use: toys/draggable, at: [4, -3.3], with: {id: 1, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Toy, use: toys/draggable, at: [5.5, -3.3], with: {id: 2, picture: "emoji:🧸", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharRightHand}}]}}
- {name: Cap, use: wearables/hat, at: [2.5, -3.3], with: {name: Cap, picture: "emoji:🧢"}}
)");
        doll = Named("Girl").Get<MWECharacterController>();
    }
    Vec2 At(const char* name) { return Thing(name).WorldPosition(); }
    // A body place senses carried things while its collider is on.
    static bool Open(const Ref<Core::MWSocket>& place) {
        const Ref<Engine::BoxCollider2D> collider = place->Get<Engine::BoxCollider2D>();
        return collider && collider->Enabled();
    }
    Ref<MWECharacterController> doll;
};

TEST_F(HandsEmptied, ASeatedDollDropsWhatTheSeatNamesAndTakesItAgainOutside) {
    ASSERT_TRUE(doll);
    ASSERT_TRUE(doll->socketData.leftHand);
    ASSERT_TRUE(doll->socketData.hat);
    doll->socketData.leftHand->Receive(Thing("Cup"));
    doll->socketData.hat->Receive(Thing("Cap"));
    ASSERT_EQ(doll->socketData.leftHand->Count(), 1);
    Carry(At("Girl") + Vec2{0, 1}, {0, -1.5});
    ASSERT_EQ(Thing("Girl").CurrentSocketParent(), Find("Pilot seat").Get<Core::MWSocket>());
    EXPECT_EQ(doll->socketData.leftHand->Count(), 0) << "the cup fell";
    EXPECT_EQ(doll->socketData.hat->Count(), 0) << "the hat fell";
    EXPECT_FALSE(Open(doll->socketData.leftHand));
    EXPECT_FALSE(Open(doll->socketData.hat));
    EXPECT_TRUE(Open(doll->socketData.rightHand)) << "a place the seat does not name";
    EXPECT_TRUE(doll->socketData.rightHand->Receive(Thing("Toy")));
    Carry(At("Girl") + Vec2{0, 1}, {-4, -2.5});
    ASSERT_FALSE(Thing("Girl").CurrentSocketParent());
    EXPECT_TRUE(Open(doll->socketData.leftHand));
    EXPECT_TRUE(Open(doll->socketData.hat));
}

// A socket that narrows what it takes by name: an entry is a lower-case part of the name.
TEST_F(AirportTest, ANamedSocketTakesOnlyThingsWhoseNamesHoldAnEntry) {
    struct Case {
        const char* entries;
        const char* thing;
        bool taken;
    };
    const Case cases[] = {
        {"[ticket, passport]", "Passport_Blue", true},
        {"[ticket, passport]", "Ticket01", true},
        {"[ticket, passport]", "Suitcase", false},
        {"[Ticket]", "Ticket02", false}, // an entry with a capital letter never matches
        {"[]", "Suitcase02", true},      // no entries: the socket's own tags alone decide
    };
    std::string yaml;
    int i = 0;
    for (const Case& c : cases) {
        const std::string n = std::to_string(i++);
        yaml +=
            "- {name: Counter" + n + ", at: [" + n +
            ", 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, " +
            "MWSocket: {socketTag: {name: Airport\\Papers}, maxAcceptedItems: -1}, MWCAirportFakeSocketTag: {names: " +
            c.entries + "}}\n";
        yaml += "- {name: " + std::string(c.thing) + ", use: toys/draggable, at: [" + n +
                ", -3.3], with: {id: " + std::to_string(10 + i) +
                ", picture: \"emoji:🎫\", tags: [{socketTag: {name: Airport\\Papers}}]}}\n";
    }
    Room(yaml);
    i = 0;
    for (const Case& c : cases) {
        Core::MWSocket& counter = *Find("Counter" + std::to_string(i++)).Get<Core::MWSocket>();
        counter.Receive(Thing(c.thing));
        EXPECT_EQ(counter.Count() == 1, c.taken) << c.thing << " with " << c.entries;
    }
}

// A pulsing siren light: a tap freezes it at its brightness of the moment, the next goes on from there; switched
// off, it stays off across leaving the view and coming back.
TEST_F(AirportTest, ASirenLightFreezesAtATapAndGoesOnFromThereAtTheNext) {
    Room(R"(
- name: Siren
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSirenLight: {playFromStart: true, sirenLight: ./Glow}
  children: [{name: Glow, SpriteRenderer: {sprite: "emoji:🚨", color: [1, 1, 1, 0]}}]
)");
    auto& glow = *Find("Siren/Glow").Get<Engine::SpriteRenderer>();
    RunFor(0.2f);
    const float rising = glow.Alpha();
    EXPECT_GT(rising, 0.3f) << "two units a second";
    EXPECT_LT(rising, 0.5f);
    Tap({0, 0});
    const float frozen = glow.Alpha();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(glow.Alpha(), frozen);
    Tap({0, 0});
    RunFor(0.05f);
    EXPECT_GT(glow.Alpha(), frozen + 0.1f) << "on from where it stood, not from dark";
    EXPECT_LT(glow.Alpha(), frozen + 0.4f);
    Tap({0, 0});
    auto& siren = *Find("Siren").Get<MWCAirportSirenLight>();
    EXPECT_FALSE(siren.isOn);
    const float off = glow.Alpha();
    Find("Siren").GetTransform().SetPosition({40, 0, 0});
    Frames(3);
    Find("Siren").GetTransform().SetPosition({0, 0, 0});
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(glow.Alpha(), off) << "switched off, it stays off";
}

// A prop's own sound: the distances are put in order at start, and a play asked for later is undone by a stop.
TEST_F(AirportTest, APropSoundKeepsItsDistancesInOrderAndAStopCancelsAPendingPlay) {
    Room(R"(
- name: Radio
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSoundsManager: {sound: sounds/chime, setSelfTarget: true, minDistance: 10, maxDistance: 7, handleClickable: true}
- name: Mute
  MWCAirportSoundsManager: {sound: sounds/chime}
)");
    auto& radio = *Find("Radio").Get<MWCAirportSoundsManager>();
    EXPECT_FLOAT_EQ(radio.minDistance, 7);
    ASSERT_TRUE(radio.ac) << "a clip and a target: a controller of its own";
    EXPECT_FALSE(Find("Mute").Get<MWCAirportSoundsManager>()->ac) << "nothing to hang the sound on";
    EXPECT_TRUE(radio.Play(2));
    radio.Stop(0);
    RunFor(2.5f);
    EXPECT_FALSE(radio.IsPlaying()) << "the stop replaced the pending play";
}

// A tap-through prop goes through its poses one tap at a time and comes back to its resting one after the last;
// a pose without a sound of its own is silent.
TEST_F(AirportTest, ATapThroughPropGoesRoundItsPoses) {
    Room(R"(
- name: Trolley
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAiportSequenceAnimations: {states: [rest, tipped, spun], stateSounds: [sounds/chime, sounds/chime]}
)");
    auto& trolley = *Find("Trolley").Get<MWCAiportSequenceAnimations>();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Tap({0, 0});
        seen.push_back(trolley.currentState);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
