// The rain barrel's sprinkler nozzle: the water at the barrel's tap, the holes within its spray's reach, the way it
// points, and its way back into the holster.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/grandparents/yard/sprinkler_nozzle.hpp"
#include "locations/location_fixture.hpp"
#include "locations/shared/fuel_nozzle.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The holster at (0, 0) within the reach from (-4, -3) to (4, 2); the spray point 0.5 left of the nozzle; a growing
// plant at (2.5, -1) and another at (-3, -1).
class SprinklerNozzleTest : public LocationTest {
protected:
    // The nozzle starts as a child of the holster, so its paths climb two levels to reach Low,
    // High and Tap, while the spout is its own child and moves and mirrors with it. Both plants
    // start at scale 0.1, which lets growth be read from the scale.
    void SetUp() override {
        Room(R"(
- name: Yard
  children:
    - {name: Tap, use: toys/tappable, at: [-5, 2], with: {picture: "emoji:🚰"}}
    - {name: Low, at: [-4, -3]}
    - {name: High, at: [4, 2]}
    - name: Holster
      use: toys/socket
      with: {id: 901, tag: Garden\HoseNozzle, size: [1, 1]}
      children:
        - name: Nozzle
          use: toys/draggable
          with: {id: 902, picture: "emoji:🚿", size: [0.8, 0.6], tags: [{socketTag: {name: Garden\HoseNozzle}}]}
          MWCGrandparentsFullHose: {minPoints: ../../Low, maxPoints: ../../High, hoseSocket: ..#MWSocket, hoseSwitch: ../../Tap#MWClickableObject, targetPoint: ./Spout, targetRadius: 1, waterSound: sounds/water_run}
          children:
            - {name: Spout, at: [-0.5, 0], children: [{name: Spray, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]}
    - {name: Right bed, at: [2.5, -1], MWESeedHole: {hasPlant: true, isPlowed: true, scaleSpeed: 1}, children: [{name: Plant, scale: 0.1, SpriteRenderer: {}}]}
    - {name: Left bed, at: [-3, -1], MWESeedHole: {hasPlant: true, isPlowed: true, scaleSpeed: 1}, children: [{name: Plant, scale: 0.1, SpriteRenderer: {}}]}
)");
        // The scene text gives the holes no plant picture, so each hole is joined here to the
        // renderer of its own Plant child before a test waters it.
        for (const char* bed : {"Right bed", "Left bed"}) {
            auto& hole = Component<Extensions::MWESeedHole>(bed);
            hole.plant = Named("Yard/" + std::string(bed) + "/Plant").Get<Engine::SpriteRenderer>();
        }
        nozzle = &Component<MWCGrandparentsFullHose>("Nozzle");
    }
    float PlantScale(const char* bed) {
        return Named("Yard/" + std::string(bed) + "/Plant").GetTransform().LocalScale().x;
    }
    // The sign of the x scale tells which way the nozzle points: 1 as stored, with the spout on
    // its left, and -1 when mirrored.
    float Mirror() { return nozzle->GetTransform().LocalScale().x; }

    MWCGrandparentsFullHose* nozzle = nullptr;
};

TEST_F(SprinklerNozzleTest, HeldRightOfItsHolsterWithTheWaterOnItPointsAwayAndWatersWhatItReaches) {
    // The water goes on while the nozzle still hangs in its holster, so the spray and the sound
    // are checked before anything is carried.
    Tap(Component<MWClickableObject>("Tap").WorldPosition());
    EXPECT_TRUE(nozzle->hasWater);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Spray").isPlaying);
    EXPECT_TRUE(Sounding(nozzle->waterSound));

    Press(Thing("Nozzle").WorldPosition());
    DragTo({2.2f, -1});
    BringTo(Thing("Nozzle"), {2.2f, -1});
    EXPECT_FLOAT_EQ(Mirror(), -1) << "right of the holster it points back to the left";
    // Mirroring puts the spout on the right of the nozzle, at about x 2.2 + 0.5 = 2.7. That is 0.2
    // from the right bed, inside the radius of 1, while the left bed is more than five units away.
    ASSERT_EQ(nozzle->InReach().size(), 1u);
    EXPECT_EQ(nozzle->InReach()[0].Get(), &Component<Extensions::MWESeedHole>("Right bed"));
    RunFor(0.3f);
    EXPECT_GT(PlantScale("Right bed"), 0.2f);
    EXPECT_FLOAT_EQ(PlantScale("Left bed"), 0.1f);

    // This point lies beyond both the left and the upper limit, so one drag tests the two. The
    // small tolerance allows for float rounding.
    DragTo({-9, 6});
    EXPECT_GE(nozzle->WorldPositionX(), -4 - 1e-3f) << "the hose reaches no further";
    EXPECT_LE(nozzle->WorldPositionY(), 2 + 1e-3f);
    EXPECT_FLOAT_EQ(Mirror(), 1);
    Release();
    // Gives the released nozzle time to travel back to the holster from the corner of its reach.
    Frames(30);
    EXPECT_EQ(Thing("Nozzle").CurrentSocketParent().Get(), &Component<MWSocket>("Holster"));
    EXPECT_FLOAT_EQ(Mirror(), 1);
    // The water is still running here. In the holster the spout is at (-0.5, 0), about 2.7 from
    // the nearer bed, so neither bed is in reach.
    EXPECT_TRUE(nozzle->InReach().empty());

    Tap(Component<MWClickableObject>("Tap").WorldPosition());
    EXPECT_FALSE(nozzle->hasWater);
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Spray").isPlaying);
}

TEST_F(SprinklerNozzleTest, WithTheWaterOffItWatersNothing) {
    Press(Thing("Nozzle").WorldPosition());
    // The same spot as in the test above, where the right bed was in reach, so the water is the
    // one thing that differs.
    DragTo({2.2f, -1});
    BringTo(Thing("Nozzle"), {2.2f, -1});
    RunFor(0.3f);
    EXPECT_TRUE(nozzle->InReach().empty());
    EXPECT_FLOAT_EQ(PlantScale("Right bed"), 0.1f);
    Release();
}

// A hole nearer than the radius joins, a farther one leaves, and one at exactly the radius keeps its membership.
TEST_F(SprinklerNozzleTest, AHoleAtExactlyTheRadiusNeitherJoinsNorLeaves) {
    // The distance from spout to hole, and whether the hole is in the list before and after the
    // update. The distance of 1 appears with both starting states, as a single one could not tell
    // "stays as it was" from "joins" or "leaves".
    struct Case {
        float distance;
        bool before, after;
    };
    auto& spout = Named("Spout").GetTransform();
    Ref<Extensions::MWESeedHole> hole(&Component<Extensions::MWESeedHole>("Right bed"));
    for (const Case c :
         {Case{0.5f, false, true}, Case{1.5f, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        // The shift is along x alone, so the distance is the shift itself: 2.5 + 1 gives 3.5,
        // which a float holds exactly. A slanted shift could round to just inside or outside the
        // radius.
        spout.SetPosition(hole->GetTransform().Position() + Vec3{c.distance, 0, 0});
        std::vector<Ref<Extensions::MWESeedHole>> inReach;
        if (c.before)
            inReach.push_back(hole);
        // Called directly with a radius of 1, so neither the water nor the holster plays a part.
        HoseNozzle::UpdateReach(Ref<Engine::Transform>(&spout), 1, {hole}, inReach);
        EXPECT_EQ(inReach.size() == 1, c.after) << c.distance << " " << c.before;
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
