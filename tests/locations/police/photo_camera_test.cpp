// The photograph corner with dolls put before its camera: the camera's height for each body, the picture that slides
// out while the doll holds still, a doll put there when no picture is coming, and a save during the slide.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/first_floor/photo_camera.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Two blank pictures in the camera's slot; the hold and the slide are short, so that the slide ends well inside the
// two seconds before the next picture.
constexpr const char* Corner = R"(
- name: Flash
  MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}
- name: Photo place
  use: toys/socket
  at: [0, -3]
  with: {id: 920, tag: Default\CharStandArea, size: [2, 1.2], capacity: 1}
  MWCPolicePhotograph:
    rCamera: {_target: ./Rig/Lens, _objectId: 921}
    cameraPic: {_target: ./Rig/Lens, _objectId: 921}
    spawner: /Slot
    socket: .
    ps: /Flash
    moveTo: [-4, -3]
    photoDelay: 0.2
    duration: 0.2
  children:
    - name: Rig
      at: [0, 4]
      children: [{name: Lens, at: [0.3, 0], MWIdentifier: {ID: 921}, Camera: {orthographicSize: 1, enabled: false}}]
- name: Slot
  at: [-2, 0]
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children:
    - name: Pool
      children:
        - {name: photo_booth 1, use: toys/draggable, with: {id: 922, picture: "emoji:⬜", size: [0.5, 0.5]}}
        - {name: photo_booth 2, use: toys/draggable, with: {id: 923, picture: "emoji:⬜", size: [0.5, 0.5]}}
- {name: Girl, use: characters/girl, at: [4, -3.4], MWIdentifier: {ID: 930}}
- {name: Teenager, use: characters/teenager, at: [5, -3.4], MWIdentifier: {ID: 931}}
- {name: Woman, use: characters/woman, at: [-5, -3.4], MWIdentifier: {ID: 932}}
- {name: Baby, use: characters/baby, at: [-6, -3.4], MWIdentifier: {ID: 933}}
)";

class PhotoCameraTest : public LocationTest {
protected:
    PhotoCameraTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        WakePoses();
        Room(Corner);
    }
    ~PhotoCameraTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCPolicePhotograph& Camera() { return Component<MWCPolicePhotograph>("Photo place"); }
    MWSocket& Place() { return Component<MWSocket>("Photo place"); }
    void Stand(const char* doll) {
        ASSERT_TRUE(Place().Receive(Thing(doll), false, true)) << doll;
        Frames(1);
    }
    void Leave(const char* doll) {
        Place().Remove(Thing(doll));
        Frames(1);
    }
    bool Frozen(const char* doll) { return !Named(doll).Get<Engine::BoxCollider2D>()->Enabled(); }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PhotoCameraTest, TheCameraTakesTheHeightOfEachBody) {
    const struct {
        const char* doll;
        float y;
    } bodies[] = {{"Teenager", -1}, {"Girl", -1.5f}, {"Woman", -0.5f}, {"Baby", -0.5f}};
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.doll);
        Stand(body.doll);
        const Vec3 lens = Named("Lens").GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(lens.x, 0.3f);
        EXPECT_FLOAT_EQ(lens.y, body.y);
        EXPECT_FLOAT_EQ(lens.z, -1.66f);
        Leave(body.doll);
    }
}

TEST_F(PhotoCameraTest, ADollHoldsStillWhileItsPictureComesOutAndSlidesToTheTray) {
    Stand("Girl");
    EXPECT_TRUE(Frozen("Girl"));
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Flash").isPlaying);
    MWDraggableObject& picture = Thing("photo_booth 1");
    ASSERT_TRUE(picture.Owner().ActiveSelf());
    EXPECT_EQ(Camera().InProgress(), Ref<MWDraggableObject>(&picture));
    EXPECT_EQ(picture.SortingOrder(), 1);
    EXPECT_FALSE(picture.Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(0.5f);
    EXPECT_NEAR(picture.WorldPosition().x, -4, 1e-3);
    EXPECT_NEAR(picture.WorldPosition().y, -3, 1e-3);
    EXPECT_TRUE(picture.Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Frozen("Girl"));
    EXPECT_TRUE(Camera().OnCd()) << "two seconds between pictures";
}

// A doll put there when no picture is coming, because the last was taken less than two seconds ago or none is left,
// can be taken again at once: no slide will end to let it go.
TEST_F(PhotoCameraTest, ADollIsNotHeldStillWhenNoPictureIsComing) {
    Stand("Girl");
    RunFor(0.5f); // her picture is out
    Leave("Girl");
    Stand("Woman"); // within the two seconds
    EXPECT_FALSE(Frozen("Woman"));
    EXPECT_FALSE(Named("photo_booth 2").ActiveSelf());
    RunFor(2);
    Leave("Woman");
    Stand("Girl");
    RunFor(2.5f);
    Leave("Girl");
    Stand("Woman"); // both pictures are out
    EXPECT_FALSE(Frozen("Woman"));
}

TEST_F(PhotoCameraTest, ASaveDuringTheHoldPutsThePictureOutAndLetsTheDollGo) {
    Stand("Girl");
    RunFor(0.1f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    MWDraggableObject& picture = Thing("photo_booth 1");
    EXPECT_NEAR(picture.WorldPosition().x, -4, 1e-3);
    EXPECT_TRUE(picture.Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Frozen("Girl"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
