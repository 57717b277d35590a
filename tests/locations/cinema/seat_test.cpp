// The hall's audience seats: a seated doll is dimmed all but her face, with her hands shut and what she holds or
// wears out of reach; lifted out she is herself again, and a save or a trip to the shelf leaves her as she should be.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "locations/cinema/hall/seat.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// Each test starts with a girl who holds a cup and wears a dress and boots, and with two materials
// of its own that the seat swaps between. Sitting her down, lifting her out or raising a save or
// shelf signal should change her material, her hands and the reach of her things together. The
// tests read those three back and compare materials by address. The seat dims her only after a
// short delay, so the waiting time is part of what is tested.
class CinemaSeat : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Dress, use: wearables/dress, at: [-5, -3.4]}
- {name: Boots, use: wearables/boots, at: [-6, -3.4]}
- name: Cup
  at: [-1, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6], isTrigger: true}, {size: [0.6, 0.6]}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharLeftHand}}]}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🥤"}}]}]
- {name: Ball, use: toys/draggable, at: [4, -3.4], with: {id: 5, picture: "emoji:⚽", size: [0.6, 0.6], drop: Plastic, tags: [{socketTag: {name: Default\CharSitArea}}]}}
- name: Seat
  at: [2, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWCCinemaShadeCharacters: {}
)");
        seat = &Component<MWCCinemaShadeCharacters>("Seat");
        // The materials are handed over once the room stands, because the scene text names none
        // for the seat.
        seat->shader = Ref<Engine::Material>(shade);
        seat->originalShader = Ref<Engine::Material>(plain);
        MWECharacterController& g = Girl();
        // One thing is held and two are worn, since the seat treats them differently when she
        // leaves it. A failed ASSERT in SetUp keeps the test body from running at all.
        ASSERT_TRUE(g.socketData.leftHand->Receive(Thing("Cup")));
        ASSERT_TRUE(g.socketData.outfit->Receive(Thing("Dress")));
        ASSERT_TRUE(g.socketData.shoes->Receive(Thing("Boots")));
        Frames(5);
    }
    MWECharacterController& Girl() { return Component<MWECharacterController>("Girl"); }
    MWSocket& SeatSocket() { return Component<MWSocket>("Seat"); }
    Engine::Material* Body() { return Girl().visualData.bodyRenderer->SharedMaterial().Get(); }
    // Gives null when the doll has no face part or that part has no picture, instead of reading
    // through an empty reference.
    Engine::Material* Face() {
        Ref<Extensions::MWEEmotions> face = Girl().GetInChildren<Extensions::MWEEmotions>(true);
        Ref<Engine::SpriteRenderer> r = face ? face->GetInChildren<Engine::SpriteRenderer>(true) : nullptr;
        return r ? r->SharedMaterial().Get() : nullptr;
    }
    // A thing counts as within reach while the collider it is dragged by is on, whether or not it
    // is in view.
    bool Reachable(const char* thing) { return Thing(thing).Physics()->DraggableCollider()->Enabled(); }
    // False as soon as one hand is shut, and true only when both are open.
    bool HandsOpen() { return Girl().socketData.leftHand->Enabled() && Girl().socketData.rightHand->Enabled(); }
    void SitDown() {
        ASSERT_TRUE(SeatSocket().Receive(Thing("Girl")));
        // The dim follows a fifth of a second or so after she sits down, and 0.4 seconds leave
        // room for it.
        RunFor(0.4f);
    }
    void LiftOut() {
        SeatSocket().Discard(Thing("Girl"));
        Frames(3);
    }

    // These are made anew with the fixture for each test, before SetUp, so no test sees a material
    // another one used.
    Engine::Material* shade = Engine::Material::Create();
    Engine::Material* plain = Engine::Material::Create();
    MWCCinemaShadeCharacters* seat = nullptr;
};

TEST_F(CinemaSeat, ASeatedDollIsDimmedButHerFaceWithHerHandsShutAndHerThingsOutOfReach) {
    // Remembered before she sits down, as the seat could otherwise change it unseen.
    Engine::Material* face = Face();
    SitDown();
    EXPECT_EQ(seat->characterInSocket, Ref<MWECharacterController>(&Girl()));
    EXPECT_EQ(Body(), shade);
    EXPECT_EQ(Thing("Cup").GetInChildren<Engine::SpriteRenderer>(true)->SharedMaterial().Get(), shade);
    EXPECT_EQ(Face(), face) << "the face keeps its own look";
    EXPECT_FALSE(HandsOpen());
    EXPECT_FALSE(Reachable("Cup"));
    EXPECT_FALSE(Reachable("Dress"));

    LiftOut();
    EXPECT_FALSE(seat->characterInSocket);
    EXPECT_EQ(Body(), plain);
    // Leaving the seat gives the face the plain material too, so it is compared with that one and
    // not with the look remembered above.
    EXPECT_EQ(Face(), plain);
    EXPECT_TRUE(HandsOpen());
    EXPECT_TRUE(Reachable("Cup")) << "the cup can be taken from her hand again";
    // Worn things stay on her and are not picked off by a drag on them.
    EXPECT_TRUE(Girl().socketData.outfit->Contains(Thing("Dress")));
    EXPECT_TRUE(Girl().socketData.shoes->Contains(Thing("Boots")));
    EXPECT_FALSE(Reachable("Dress"));
    EXPECT_FALSE(Reachable("Boots"));
}

TEST_F(CinemaSeat, ADollLiftedOutBeforeTheDimComesAndAThingThatIsNoDollChangeNothing) {
    // The ball carries the sitting tag, so the seat takes it like a doll. It stays there while the
    // girl is put in below, which the unlimited capacity allows.
    ASSERT_TRUE(SeatSocket().Receive(Thing("Ball")));
    RunFor(0.4f);
    EXPECT_FALSE(seat->characterInSocket);
    EXPECT_TRUE(Reachable("Ball"));

    ASSERT_TRUE(SeatSocket().Receive(Thing("Girl")));
    // Two frames are too few for the dim to have come. The 0.4 seconds after she is lifted out
    // then show that it was called off.
    Frames(2);
    LiftOut();
    RunFor(0.4f);
    EXPECT_TRUE(HandsOpen());
    EXPECT_TRUE(Reachable("Cup"));
    // Only the shade is ruled out: she was never dimmed, so nothing need have given her the plain
    // material.
    EXPECT_NE(Body(), shade);
}

TEST_F(CinemaSeat, ASaveWritesHerAsHerselfAndShesDimmedAgainAfterTheSaveAndAfterALoad) {
    SitDown();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // Read right after the signal with no frame between, so she must be restored within the signal
    // itself to be written that way.
    EXPECT_EQ(Body(), plain);
    EXPECT_TRUE(HandsOpen());
    EXPECT_TRUE(Reachable("Cup")) << "written so that a restored doll can be picked up";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    // After a save the dim returns at once, unlike after a load, where it waits.
    EXPECT_EQ(Body(), shade) << "still seated once the rooms are written";
    EXPECT_FALSE(HandsOpen());

    // A load finds her as she was written and dims her a fifth of a second later.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // Fatal, because the load below must start from the doll as the save leaves her, undimmed and
    // with open hands.
    ASSERT_TRUE(HandsOpen());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Body(), plain);
    RunFor(0.4f);
    EXPECT_EQ(Body(), shade);
    EXPECT_FALSE(Reachable("Cup"));
}

TEST_F(CinemaSeat, ParkedOnTheShelfSheLooksAsAlwaysAndIsDimmedAgainBackInHerSeat) {
    SitDown();
    // The doll's own signals are raised by hand and she is never taken out of the seat's socket.
    // The seat must therefore restore her on the first and dim her again on the second, each time
    // without delay.
    Girl().OnBecameInvisible.Raise(Ref<MWBehaviour>(&Girl()));
    EXPECT_EQ(Body(), plain);
    Girl().OnBecameVisible.Raise(Ref<MWBehaviour>(&Girl()));
    EXPECT_EQ(Body(), shade);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
