// What keeps the park's rides as they were left across a save and a load: the parents and places of things, a
// socket's parent, a rider kept in a still socket, a rotation, a switch after the load and a printed picture.
#include <gtest/gtest.h>

#include "core/spawning/mw_spawner_base.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/park/park_fixture.hpp"
#include "locations/park/shared/photo_keeper.hpp"
#include "locations/park/shared/rider_keeper.hpp"
#include "locations/park/shared/save_places.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Save and Load only call the save hooks of the behaviours in the loaded scenes; the objects stay
// in memory and no room is read again. What a test sees afterwards is therefore the work of the
// hooks on live objects.
class SavePlaces : public ParkTest {
protected:
    // Runs no frame, so whatever a test checks right after it must have been done inside the hook
    // itself.
    void Save() {
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* root : s->Roots())
                for (const Ref<Engine::Behaviour>& b : root->GetAllInChildren<Engine::Behaviour>(true))
                    b->CallSaveHook(Engine::SaveMoment::Saving);
    }
    // The one frame at the end is needed: a socket returns to its parent only at the end of the
    // frame, and without it the tests would still find it under the still parent.
    void Load() {
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* root : s->Roots())
                for (const Ref<Engine::Behaviour>& b : root->GetAllInChildren<Engine::Behaviour>(true))
                    b->CallSaveHook(Engine::SaveMoment::Loaded);
        Frames(1);
    }
    // Gives null for a thing at the top of the scene, so that a comparison with an expected parent
    // fails instead of reading a parent that is not there.
    Engine::SceneObject* ParentOf(const char* name) {
        Engine::Transform* p = Named(name).GetTransform().Parent();
        return p ? &p->Owner() : nullptr;
    }
};

TEST_F(SavePlaces, AThingIsSavedUnderItsStillParentAndPlaysUnderItsMovingOneAgain) {
    Room(R"(
- {name: Still, MWIdentifier: {ID: 64170}}
- name: Wheel
  at: [2, 1]
  MWIdentifier: {ID: 64171}
  children:
    - name: Cart
      at: [1, 0]
      MWCBrisko1StaticSavePlace:
        staticParent: {_target: /Wheel, _objectId: 64171, _typeId: "Engine:Mirrowen.Engine.Transform"}
        saveParent: {_target: /Still, _objectId: 64170, _typeId: "Engine:Mirrowen.Engine.Transform"}
      children: [{name: Seat, rotation: 30, children: [{name: Handle, rotation: 10}]}]
)");
    Save();
    EXPECT_EQ(ParentOf("Cart"), &Find("Still"));
    // The wheel stands at (2, 1) and the cart at (1, 0) within it, which makes (3, 1) in the
    // world. The change of parent must keep that sum and not the local (1, 0).
    EXPECT_EQ(Named("Cart").GetTransform().Position(), (Vec3{3, 1, 0})) << "kept its place on screen";
    Load();
    EXPECT_EQ(ParentOf("Cart"), &Find("Wheel"));

    auto& place = Component<MWCBrisko1StaticSavePlace>("Cart");
    // From here the save also writes a local place of its own choosing, (0, 4, 0), instead of
    // keeping the place on screen. Seat is a direct child and goes from 30 degrees to 0, while
    // Handle, one level deeper, keeps its 10.
    place.setSavePosition = true;
    place.saveLocalPosition = {0, 4, 0};
    Save();
    EXPECT_EQ(Named("Cart").GetTransform().LocalPosition(), (Vec3{0, 4, 0}));
    EXPECT_NEAR(Named("Seat").GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(Named("Handle").GetTransform().LocalEulerAngles().z, 10, 1e-3f) << "only the children are set straight";
}

// The two seats differ only in onSaveParent. The loose one must stay under the cart through both
// the save and the load, since it has nowhere else to go.
TEST_F(SavePlaces, ASocketWithoutItsSaveParentNeverMovesAndOneWithItComesBackAtTheEndOfTheFrame) {
    Room(R"(
- {name: Still, MWIdentifier: {ID: 64172}}
- name: Cart
  MWIdentifier: {ID: 64173}
  children:
    - {name: Seat, MWCBrisko1StaticSocket: {inGameParent: {_target: /Cart, _objectId: 64173}, onSaveParent: {_target: /Still, _objectId: 64172}}}
    - {name: Loose seat, MWCBrisko1StaticSocket: {inGameParent: {_target: /Cart, _objectId: 64173}}}
)");
    Save();
    EXPECT_EQ(ParentOf("Seat"), &Find("Still"));
    EXPECT_EQ(ParentOf("Loose seat"), &Find("Cart"));
    Load();
    EXPECT_EQ(ParentOf("Seat"), &Find("Cart"));
    EXPECT_EQ(ParentOf("Loose seat"), &Find("Cart"));
}

TEST_F(SavePlaces, ASocketSavedUnderItsStillParentGoesBackWhenTheLoadComesBeforeItsStart) {
    // As a restart reads the room: the seat stands where the save put it, and the load comes before any frame.
    LoadScene(R"(
- name: Still
  MWIdentifier: {ID: 64172}
  children:
    - {name: Seat, MWCBrisko1StaticSocket: {inGameParent: {_target: /Cart, _objectId: 64173}, onSaveParent: {_target: /Still, _objectId: 64172}}}
- {name: Cart, MWIdentifier: {ID: 64173}}
)");
    // Nothing was saved in this run, so the seat can't rely on a parent remembered from a save:
    // the way back has to come from its inGameParent field. Only its own hook is called here, and
    // the two frames afterwards give it time to start and to move.
    Component<MWCBrisko1StaticSocket>("Seat").CallSaveHook(Engine::SaveMoment::Loaded);
    Frames(2);
    EXPECT_EQ(ParentOf("Seat"), &Find("Cart"));
}

// The rider's way is followed by the counts of both sockets: a save moves her from the cart to the
// keeper, a load moves her back. Checking both sides shows that she is never in two sockets or in
// none.
TEST_F(SavePlaces, ARiderIsKeptInTheStillSocketFromASaveToTheNextLoad) {
    Room(R"(
- name: Cart
  at: [-3, 0]
  use: toys/socket
  with: {id: 64174, tag: Default\CharSitArea, size: [3, 3]}
- name: Keeper
  at: [3, 0]
  use: toys/socket
  with: {id: 64175, tag: Default\CharSitArea, size: [3, 3]}
  MWCBrisko1SocketCharacterResetter: {saveTarget: {_target: /Cart, _objectId: 64174}}
- {name: Girl, use: characters/girl, at: [0, 2]}
)");
    RunFor(2); // past the keeper's first move
    MWSocket& cart = Component<MWSocket>("Cart");
    MWSocket& keeper = Component<MWSocket>("Keeper");
    cart.Receive(Thing("Girl"), false, true);
    Frames(1);
    EXPECT_EQ(ParentOf("Girl"), &Find("Cart"));
    Save();
    EXPECT_EQ(cart.Count(), 0);
    EXPECT_EQ(keeper.Count(), 1);
    Save(); // a second save without a load finds the seat empty
    EXPECT_EQ(keeper.Count(), 1) << "the rider stays in the still socket";
    Load();
    EXPECT_EQ(cart.Count(), 1);
    EXPECT_EQ(keeper.Count(), 0);

    // The load before this left her in the cart and the keeper empty. Taking her out by hand means
    // that the next save finds no one in either socket, unlike the second save above, where the
    // keeper still held her. The load after it must then bring no one back.
    cart.Remove(Thing("Girl"));
    Save(); // with an empty seat the rider is forgotten
    Load();
    EXPECT_EQ(cart.Count(), 0);
    EXPECT_EQ(keeper.Count(), 0);
}

TEST_F(SavePlaces, ATurnedPropIsSavedInItsRotationAndAThingIsSwitchedAfterEachLoad) {
    Room(R"(
- {name: Horse, rotation: 5, MWCBrisko1ResetTransform: {}}
- {name: Confetti, MWCBrisko1SetActiveAfterLoad: {value: false}}
)");
    // The horse is turned away from its 5 degrees first; otherwise the check after the save would
    // pass even if the hook did nothing.
    Named("Horse").GetTransform().SetLocalEulerAngles({0, 0, 40});
    Save();
    EXPECT_NEAR(Named("Horse").GetTransform().LocalEulerAngles().z, 5, 1e-3f);
    Load();
    EXPECT_FALSE(Find("Confetti").ActiveSelf());
}

TEST_F(SavePlaces, APrintedPictureIsKeptAsJpegTextThatReadsBack) {
    Room(R"(
- name: Printer
  use: toys/spawner
  with: {tag: Park\Photo}
  MWCBrisko1SpawnerSpriteSaver: {spawner: ".#MWClickSpawner"}
  children:
    - name: Pool
      children:
        - name: Photo
          use: toys/draggable
          with: {id: 64176, picture: "emoji:📷", tags: [{socketTag: {name: Park\Photo}}]}
          children: [{name: Data, active: false, MWEDataHolder: {strings: old}}]
)");
    Press({0, 0});
    DragTo({3, 0});
    Release();
    // Data is inactive, so the search has to include inactive children. Its text starts as "old",
    // which is made of Base64 letters too, but with three characters it fails the length check
    // below if no picture was written.
    const std::string& text = Thing("Photo").Owner().GetInChildren<Extensions::MWEDataHolder>(true)->strings;
    // A JPEG begins with FF D8 FF, which Base64 writes "/9j/".
    ASSERT_GE(text.size(), 4u);
    // The three bytes are 24 bits, cut into four groups of six: 63, 61, 35 and 63, which Base64
    // writes as "/", "9", "j" and "/".
    EXPECT_EQ(text.substr(0, 4), "/9j/");
    // No character outside the Base64 alphabet may occur, so a line break or a prefix before the
    // data would fail here.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
