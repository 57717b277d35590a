// The entrance's toilet: the lid opens and shuts the seat, a doll seated drops what she holds and takes nothing, the
// lamps light, and the sounds wait a drawn few seconds; taking her off before then plays nothing.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/bakery/entrance/toilet.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The toilet finds its lid, seat and lamps by the child paths below, so a child renamed here must
// be renamed there too. The seat stays at the toilet's own place while the lid is moved to (3, 2),
// clear of the seat's 1.2 by 0.8 box, so a tap on the lid cannot land on the seat.
constexpr const char* ToiletRoom = R"(
- name: Toilet
  MWCBakeryToilet: {redButton1: "./Lamp 1#SpriteRenderer", redButton2: "./Lamp 2#SpriteRenderer", dhc: "./Lid#MWClickableObject",
                    sock: "./Seat#MWSocket"}
  children:
    - {name: Lid, at: [3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Seat, layer: 8, BoxCollider2D: {size: [1.2, 0.8], isTrigger: true}, MWIdentifier: {ID: 900},
       MWSocket: {socketTag: {name: Default\CharSitArea}}}
    - {name: Lamp 1, SpriteRenderer: {sprite: "emoji:🔴"}}
    - {name: Lamp 2, SpriteRenderer: {sprite: "emoji:🔴"}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 901}}
- {name: Cup, use: toys/draggable, at: [-2, -3], with: {id: 902, picture: "emoji:☕", tags: [{socketTag: {name: Default\CharRightHand}}]}}
)";

class ToiletTest : public LocationTest {
protected:
    ToiletTest() {
        WakePoses();
        Room(ToiletRoom);
        Frames(3);
    }
    MWCBakeryToilet& Toilet() { return Component<MWCBakeryToilet>("Toilet"); }
    Core::MWSocket& Seat() { return Component<Core::MWSocket>("Seat"); }
    Extensions::MWECharacterController& Girl() { return Component<Extensions::MWECharacterController>("Girl"); }
    // Speaks for both lamps by looking at the first alone.
    bool Lit() { return Named("Lamp 1").Get<Engine::SpriteRenderer>()->Enabled(); }
};

TEST_F(ToiletTest, ADollSeatedDropsWhatSheHoldsTakesNothingAndTheSoundsWaitTheirDraw) {
    // Taken before she sits, so that the same hand is looked at before, during and after.
    Core::MWSocket& hand = *Girl().socketData.rightHand;
    // Without a cup really in her hand, the count of 0 further down would prove nothing.
    ASSERT_TRUE(hand.Receive(Thing("Cup")));
    EXPECT_FALSE(Lit());
    // The draw has to be scripted before she is seated, since seating her is what starts the wait.
    Engine::ScriptDraws({4});
    ASSERT_TRUE(Seat().Receive(Thing("Girl")));
    RunFor(1); // she is moved onto the seat first
    EXPECT_TRUE(Lit());
    EXPECT_EQ(hand.Count(), 0) << "the cup drops";
    EXPECT_FALSE(hand.Get<Engine::BoxCollider2D>()->Enabled()) << "her hands take nothing while she sits";
    // With the second above this makes 3.2 s, still short of the drawn 4; the next 1.5 s make 4.7
    // and pass it.
    RunFor(2.2f);
    EXPECT_TRUE(Toilet().SoundsPending());
    RunFor(1.5f);
    EXPECT_FALSE(Toilet().SoundsPending()); // played four seconds after she sat down
    Seat().Remove(Thing("Girl"));
    Frames(2);
    EXPECT_FALSE(Lit());
    EXPECT_TRUE(hand.Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(ToiletTest, TakenOffBeforeTheWaitEndsNothingPlaysAndTheLidShutsTheSeat) {
    // A draw of 9 keeps the end of the wait far away: when the sounds stop pending a little over 2
    // s in, only her leaving can have done it.
    Engine::ScriptDraws({9});
    ASSERT_TRUE(Seat().Receive(Thing("Girl")));
    RunFor(2);
    EXPECT_TRUE(Toilet().SoundsPending());
    Seat().Remove(Thing("Girl"));
    Frames(2);
    EXPECT_FALSE(Toilet().SoundsPending());
    // The lid starts open, so the first tap shuts the seat by switching its collider off and the
    // second opens it again.
    Tap({3, 2});
    EXPECT_FALSE(Seat().Get<Engine::BoxCollider2D>()->Enabled());
    Tap({3, 2});
    EXPECT_TRUE(Seat().Get<Engine::BoxCollider2D>()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
