// The helicopter's flight: its legs and their timing, how it is drawn behind the station, and whoever rides in its
// seat, through the flight and through a save in the middle of it.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/helipad/helicopter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class HelicopterFlight : public FireStationTest {
protected:
    void SetUp() override {
        FireStationTest::SetUp();
        WakePoses();
        Room(R"(
- {name: Right, at: [9, 2]}
- {name: Left, at: [-9, 2]}
- name: Pad
  children:
    - {name: Park, at: [1, -1]}
    - name: Helicopter
      at: [3, 0]
      SortingGroup: {}
      MWCFireStationHelicopterMovement: {sitSocket: ./Seat, outOfCameraRight: /Right, outOfCameraLeft: /Left,
                                         normalPosition: /Pad/Park, sorting: .}
      children:
        - {name: Seat, use: toys/socket, at: [0, 0.5], with: {id: 30, tag: Default\CharSitArea, size: [2, 1.5]}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)");
        Frames(2);
        heli = Find("Pad/Helicopter").Get<MWCFireStationHelicopterMovement>();
        heli->OnFinished.Add(heli.Get(), [this](Ref<MWBehaviour>) { ++landings; });
    }
    Engine::Transform& Body() { return heli->GetTransform(); }
    int Order() { return Find("Pad/Helicopter").Get<Engine::SortingGroup>()->SortingOrder(); }
    MWDraggableObject& Girl() { return Thing("Girl"); }

    Ref<MWCFireStationHelicopterMovement> heli;
    int landings = 0;
};

TEST_F(HelicopterFlight, ItStartsParkedAndFliesOutAcrossTheSkyAndBackInEightSeconds) {
    EXPECT_EQ(Body().LocalPosition().x, 1) << "parked on its spot";
    EXPECT_EQ(Order(), MWCFireStationHelicopterMovement::padOrder);
    heli->StartFlying();
    RunFor(2.45f);
    EXPECT_NEAR(Body().Position().x, 9, 1e-3f);
    RunFor(0.3f);
    // The crossing: small, mirrored, behind the station.
    EXPECT_EQ(Order(), MWCFireStationHelicopterMovement::farOrder);
    EXPECT_FLOAT_EQ(Body().LocalScale().x, -0.2f);
    EXPECT_FLOAT_EQ(Body().LocalScale().y, 0.2f);
    EXPECT_LT(Body().Position().x, 9);
    RunFor(2.9f);
    // On the way in, full size and in front from the first frame.
    EXPECT_EQ(Order(), MWCFireStationHelicopterMovement::padOrder);
    EXPECT_FLOAT_EQ(Body().LocalScale().x, 1);
    RunFor(2.1f);
    EXPECT_EQ(landings, 0) << "7.75 s in";
    RunFor(0.35f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(Body().LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(Body().LocalPosition().y, -1, 1e-4f);
    EXPECT_FALSE(heli->Flying());
}

TEST_F(HelicopterFlight, ARiderComesBackUprightAtHerOwnSizeAndASaveMidFlightStoresHerSo) {
    auto& seat = Component<MWSocket>("Pad/Helicopter/Seat");
    ASSERT_TRUE(seat.Receive(Girl()));
    RunFor(0.5f);
    heli->StartFlying();
    RunFor(4);
    // In the crossing the seat is a fifth of the size: the save stores her at her own.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Girl().Scale().x, 1);
    EXPECT_EQ(Girl().Scale().y, 1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    RunFor(1.6f);
    EXPECT_FALSE(seat.Enabled()) << "the seat takes nobody on the way in";
    RunFor(2.5f);
    EXPECT_TRUE(seat.Enabled());
    EXPECT_TRUE(seat.Contains(Girl()));
    EXPECT_EQ(Girl().Scale().x, 1);
    EXPECT_EQ(Girl().LocalRotation(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
