// The station's smaller pieces from their templates, as the garage and the mission desk place them, under real
// touches: the second bay's glass doors, the ambulance's side door with its seat and window, its power windows and
// the face mask on the stretcher, the fire engine's compartment that lays the extinguisher down, and the desk
// telephone's lamps.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/doors/sliding_doors.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/vehicles/windows.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds each piece from its template, touches it with the test finger, lets the clock run and
// then compares transforms, flags and socket contents. The ambulance tests share a room that their
// fixture's constructor builds, while the others call Room themselves before looking anything up.
// Positions are mostly read from the live scene just before a touch, so a tap follows a part that
// has moved. The wait after a touch matters: a check made too early would catch a door, a window
// or a dropped thing halfway.
class PlacedPieces : public FireStationTest {
protected:
    Vec2 At(const std::string& path) { return Named(path).GetTransform().Position().XY(); }
    float LocalY(const std::string& path) { return Find(path).GetTransform().LocalPosition().y; }
    // Carries by finger: press on the thing where it is now, hold, bring it over, let go and wait
    // for it to settle. Nothing here checks that the drop was accepted, so callers ask the socket
    // themselves; one of them counts on a refusal.
    void Put(const char* thing, Vec2 at) {
        Press(Thing(thing).WorldPosition());
        RunFor(0.3f);
        BringTo(Thing(thing), at);
        Frames(4);
        Release();
        RunFor(0.6f);
    }
};

TEST_F(PlacedPieces, TheBayDoorsPartAllThreePairsAtATapAndCloseAtTheNext) {
    Room("- {name: Bay, use: firestation/bay_doors, at: [0, 0], with: {id: 1}}");
    Frames(2);
    // Left and right leaves must alternate, because the check below takes the direction from the
    // index: an even one goes 0.42 to the left, an odd one 0.42 to the right, so each pair parts
    // by 0.84.
    const char* leaves[] = {"Bay/Pair 1/Left",  "Bay/Pair 1/Right", "Bay/Pair 2/Left",
                            "Bay/Pair 2/Right", "Bay/Pair 3/Left",  "Bay/Pair 3/Right"};
    // Measured before the first tap, so the test holds wherever the template sets the leaves.
    float shut[6];
    for (int i = 0; i < 6; ++i)
        shut[i] = At(leaves[i]).x;
    auto& doors = Component<MWCFireStationSlideDoorGarage>("Bay");
    Tap({-0.5f, 0.5f});
    RunFor(0.3f);
    Tap({-0.5f, 0.5f}); // while they slide: heard, not obeyed
    // By now a second tap that was obeyed would have turned the doors back, and both the flag and
    // the leaf positions would show it.
    RunFor(1);
    EXPECT_TRUE(doors.doorisopened);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(At(leaves[i]).x, shut[i] + (i % 2 == 0 ? -0.42f : 0.42f), 1e-3f) << leaves[i];
    Tap({-0.5f, 0.5f});
    RunFor(1.2f);
    EXPECT_FALSE(doors.doorisopened);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(At(leaves[i]).x, shut[i], 1e-3f) << leaves[i];
}

class AmbulancePieces : public PlacedPieces {
protected:
    // The test framework makes a new fixture for each test, so every ambulance test starts with
    // the side door shut and the girl and the mask out on the floor.
    AmbulancePieces() {
        WakePoses();
        Room(R"(
- {name: Ambulance, use: firestation/ambulance, at: [0, -1]}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Face mask, use: wearables/doctor_mask, at: [5, -3.3], MWIdentifier: {ID: 3}}
)");
        Frames(3);
    }
    MWSocket& SideSeat() { return Component<MWSocket>("Ambulance/Side door/Seat"); }
};

TEST_F(AmbulancePieces, TheSideDoorLetsADollOntoItsSeatOnlyWhileOpenAndItsWindowWindsDown) {
    // Read once and used for both drops: the seat hangs under the side door and not under its
    // leaf, so sliding the leaf leaves it in place.
    const Vec2 seat = SideSeat().WorldPosition();
    Put("Girl", seat);
    EXPECT_FALSE(SideSeat().Contains(Thing("Girl"))) << "the door is shut";

    // The door is tapped on its lower part, since a tap on the glass, as further down, winds the
    // window.
    const Vec2 door = At("Ambulance/Side door/Leaf/Lower part");
    const float shutX = At("Ambulance/Side door/Leaf").x;
    Tap(door);
    RunFor(1.2f);
    EXPECT_NEAR(At("Ambulance/Side door/Leaf").x, shutX - 1.1f, 1e-3f) << "slid aside by its distance";
    // The same carry to the same point as before; the open door is what differs.
    Put("Girl", seat);
    EXPECT_TRUE(SideSeat().Contains(Thing("Girl")));

    // The window slides with its leaf; a tap winds the glass down into the door and the next one up.
    auto& window = Component<MWCFireStationWindow>("Ambulance/Side door/Leaf/Window");
    Tap(At("Ambulance/Side door/Leaf/Window/Glass"));
    RunFor(0.8f);
    EXPECT_TRUE(window.isDown);
    EXPECT_NEAR(LocalY("Ambulance/Side door/Leaf/Window/Glass"), 0, 1e-3f);
    // The glass is now down at local height 0, so the tap aims at the window itself, 0.78 * 0.7 *
    // 0.8 = about 0.44 above its origin, and not at the glass.
    Tap(At("Ambulance/Side door/Leaf/Window") + Vec2{0, 0.78f * 0.7f * 0.8f});
    RunFor(0.8f);
    EXPECT_FALSE(window.isDown);
    EXPECT_NEAR(LocalY("Ambulance/Side door/Leaf/Window/Glass"), 0.78f, 1e-3f);
}

TEST_F(AmbulancePieces, EitherWindowButtonWindsTheCabWindowTheOtherWay) {
    const std::string glass = "Ambulance/Cab door/Door/Shut/Window/Glass";
    const float up = At(glass).y;
    Tap(At("Ambulance/Cab door/Window switch/Down button"));
    RunFor(0.5f);
    // World height this time, as the cab door stays put: the glass sinks by 0.6 * 0.75 = 0.45.
    EXPECT_NEAR(At(glass).y, up - 0.6f * 0.75f, 1e-3f);
    Tap(At("Ambulance/Cab door/Window switch/Up button"));
    RunFor(0.5f);
    EXPECT_NEAR(At(glass).y, up, 1e-3f);
}

TEST_F(AmbulancePieces, ADollLaidOnTheStretcherCanWearTheFaceMask) {
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    auto& maskPlace = *girl.socketData.mask;
    // Switched off by hand first, so that finding it enabled below proves that lying on the
    // stretcher switched it on.
    maskPlace.SetCollider(false);
    auto& stretcher = Component<MWSocket>("Ambulance/Stretcher");
    Put("Girl", stretcher.WorldPosition());
    ASSERT_TRUE(stretcher.Contains(Thing("Girl")));
    // Seen lying there: drawn over the body and the side door, under the back door.
    for (const Engine::Renderer* r : {&Component<Engine::SpriteRenderer>("Ambulance/Body"),
                                      &Component<Engine::SpriteRenderer>("Ambulance/Side door/Leaf/Lower part")})
        EXPECT_TRUE(Engine::IsDrawnBefore(Engine::DrawKeyOf(*r), Engine::DrawKeyOf(Thing("Girl").Owner())))
            << r->Owner().Name();
    EXPECT_TRUE(
        Engine::IsDrawnBefore(Engine::DrawKeyOf(Thing("Girl").Owner()),
                              Engine::DrawKeyOf(Component<Engine::SpriteRenderer>("Ambulance/Back door/Shut"))));
    // Checked before the mask is carried over, so a failure here is told apart from a refused
    // drop.
    EXPECT_TRUE(maskPlace.Get<Engine::Collider2D>()->Enabled());
    Put("Face mask", maskPlace.WorldPosition());
    EXPECT_TRUE(maskPlace.Contains(Thing("Face mask")));
}

TEST_F(PlacedPieces, TheEnginesCompartmentLaysTheExtinguisherDownAndNotTheCone) {
    Room(R"(
- {name: Engine, use: firestation/fire_engine, at: [1, -1]}
- {name: Extinguisher, use: toys/draggable, at: [-5, -3], with: {id: 2, picture: "emoji:🧯", size: [0.8, 1.4], tags: [{socketTag: {name: Default\FireTool}}]}}
- {name: Cone, use: toys/draggable, at: [5, -3], with: {id: 4, picture: "emoji:🔺", size: [0.8, 0.9], tags: [{socketTag: {name: Default\FireTool}}]}}
)");
    Frames(3);
    auto& shelf = Component<MWSocket>("Engine/Tools/Shelf");
    // The shutter has to be up before the two carries, which end on the shelf behind it.
    Tap(At("Engine/Tools/Shutter/Slats"));
    RunFor(1.2f);
    Put("Extinguisher", shelf.WorldPosition());
    // The cone has the same socket tag and lands on the same shelf, so neither of these can be
    // what turns the extinguisher by 90 degrees.
    Put("Cone", shelf.WorldPosition());
    ASSERT_TRUE(shelf.Contains(Thing("Extinguisher")));
    ASSERT_TRUE(shelf.Contains(Thing("Cone")));
    // The angle is read from the sprites under the thing, not from the thing's own transform.
    EXPECT_NEAR(Thing("Extinguisher").Sprites()->LocalRotation(), 90, 1e-3f);
    EXPECT_NEAR(Thing("Cone").Sprites()->LocalRotation(), 0, 1e-3f);
}

TEST_F(PlacedPieces, TheTelephonesLampsFollowItsReceiver) {
    Room("- {name: Phone, use: firestation/desk_phone, at: [0, 0], with: {id: 5, receiver_id: 6}}");
    Frames(3);
    auto& cradle = Component<MWSocket>("Phone/Cradle");
    // The template brings the receiver already in its cradle; the lamps at rest mean nothing
    // unless that holds.
    ASSERT_TRUE(cradle.Contains(Thing("Receiver")));
    EXPECT_FALSE(Find("Phone/Line lit").ActiveSelf());
    EXPECT_TRUE(Find("Phone/Rest lit").ActiveSelf());
    Put("Receiver", {4, -3});
    // Stops the test if the receiver never left, since the lamps would then be judged for the
    // wrong state.
    ASSERT_FALSE(cradle.Contains(Thing("Receiver")));
    EXPECT_TRUE(Find("Phone/Line lit").ActiveSelf()) << "off its cradle";
    EXPECT_FALSE(Find("Phone/Rest lit").ActiveSelf());
    Put("Receiver", cradle.WorldPosition());
    ASSERT_TRUE(cradle.Contains(Thing("Receiver")));
    EXPECT_FALSE(Find("Phone/Line lit").ActiveSelf());
    EXPECT_TRUE(Find("Phone/Rest lit").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
