// Beds, shading seats and the filters that decide which doll goes where, played with real touches.
#include <gtest/gtest.h>

#include <map>

#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/material.hpp"
#include "extensions/characters/doll_limits.hpp"
#include "extensions/characters/shelf_double.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Carries dolls and things by touch into beds, seats, hands and clothes, and checks which socket
// takes them and what changes as a result. Each test loads its own room, looks up its dolls before
// they move, and then uses Put or Carry to let a thing go over its goal. Results are read from
// both sides: what the socket contains or counts, and the doll's pose, materials or worn things.
// The filters on seats and things are tested by what they let in and by what they turn away.
class SeatsAndBeds : public ExtensionsTest {
protected:
    SeatsAndBeds() { WakePoses(); }
    Vec2 Grip(const MWECharacterController& doll) const { return doll.WorldPosition() + Vec2{0, 1.4f}; }
    // Found by name once: seated and laid dolls leave the scene's top level.
    MWECharacterController& Doll(const std::string& name) {
        // try_emplace adds an empty place only for a new name, so the search runs once per doll.
        // The first call for a doll must come while she still stands at the top level; later calls
        // return the kept pointer.
        auto [at, fresh] = dolls.try_emplace(name, nullptr);
        if (fresh)
            at->second = Find(name).Get<MWECharacterController>().Get();
        return *at->second;
    }
    std::map<std::string, MWECharacterController*> dolls;
    // Searches by path at each call, so it suits furniture and blankets, which keep their place in
    // the scene.
    MWSocket& Socket(std::string_view path) { return *Find(path).Get<MWSocket>(); }
    // Carries the doll so that its feet come to rest at feet.
    void Put(MWECharacterController& doll, Vec2 feet) { Carry(Grip(doll), feet + Vec2{0, 1.4f}); }
};

TEST_F(SeatsAndBeds, ABedForTwoFillsItsLowerBlanketFromBelowAndItsUpperFromAboveAndThenIsFull) {
    // The blankets' own regions lie out of reach: dolls come to them through the bed. The lower blanket lies nearer,
    // so the doll under it is drawn over the one behind.
    Room(R"(
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Boy, use: characters/boy, at: [-3, -3.4]}
- {name: Man, use: characters/man, at: [-1, -3.4]}
- name: Bed
  at: [3, -2.4]
  layer: 8
  BoxCollider2D: {size: [2.4, 1.6], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 2, GoToAnchorX: true, GoToAnchorY: true}
  MWEAutoPositionBed: {firstBlanket: ./Lower, secondBlanket: ./Upper}
  children:
    - name: Lower
      layer: 8
      BoxCollider2D: {size: [0.1, 0.1], offset: [0, 30], isTrigger: true}
      SortingGroup: {sortingOrder: 1}
      MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
    - name: Upper
      at: [0, 0.6]
      layer: 8
      BoxCollider2D: {size: [0.1, 0.1], offset: [0, 30], isTrigger: true}
      MWSocket: {socketTag: {name: Default\CharSleepAreaRight}, GoToAnchorX: true, GoToAnchorY: true}
)");
    // Fills the map now, because a doll laid in a blanket can no longer be found by her bare name.
    for (const char* name : {"Girl", "Boy", "Man"})
        Doll(name);
    MWSocket& bed = Socket("Bed");
    EXPECT_EQ(bed.maxAcceptedItems, 2) << "one place per blanket";

    // The side she comes from picks the blanket: her feet at -3.2 are below the bed's -2.4, so
    // Lower takes her, while the boy's at -1.8 are above it and he goes to Upper.
    Put(Doll("Girl"), {3, -3.2f}); // from below the bed's middle
    EXPECT_TRUE(Socket("Bed/Lower").Contains(*Doll("Girl").DraggableObject()));
    EXPECT_EQ(Doll("Girl").charState(), CharState::Sleeping);
    Put(Doll("Boy"), {3.3f, -1.8f}); // from above
    EXPECT_TRUE(Socket("Bed/Upper").Contains(*Doll("Boy").DraggableObject()));
    EXPECT_EQ(bed.Count(), 2);

    // He is let go at the very spot where the girl was taken in, so the place is right and only
    // the lack of room keeps him out.
    Put(Doll("Man"), {3, -3.2f});
    EXPECT_FALSE(bed.Contains(*Doll("Man").DraggableObject())) << "the bed is full";
    EXPECT_EQ(bed.Count(), 2);
    EXPECT_EQ(Socket("Bed/Lower").Count(), 1);
    EXPECT_EQ(Socket("Bed/Upper").Count(), 1);

    // Taken out of its blanket, the girl frees her place, and the blanket is put away.
    const Engine::Vec3 head = Doll("Girl").visualData.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-4, 0});
    EXPECT_EQ(Doll("Girl").charState(), CharState::Standing);
    EXPECT_FALSE(Find("Bed/Lower").ActiveSelf());
    // The bed counts the dolls in both its blankets, so with the girl gone the boy is still
    // counted.
    EXPECT_EQ(bed.Count(), 1);
    EXPECT_EQ(Socket("Bed/Lower").Count(), 0);
}

TEST_F(SeatsAndBeds, AHighChairTakesBabiesOnlyAndAnUnlimitedBenchIsNeverFull) {
    Room(R"(
- {name: Man, use: characters/man, at: [-5, -3.4]}
- {name: Baby, use: characters/baby, at: [-3, -3.4]}
- {name: Girl, use: characters/girl, at: [-1, -3.4]}
- name: High chair
  at: [1, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
  MWEAllowCharacter: {baby: true}
- name: Bench
  at: [4, -2.6]
  layer: 8
  BoxCollider2D: {size: [2.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: -1, objectsSplits: 2, GoToAnchorX: true, GoToAnchorY: true}
  MWEAllowCharacter: {kidFemale: true}
)");
    for (const char* name : {"Man", "Baby", "Girl"})
        Doll(name);
    // The baby goes first and is taken, which shows that the spot is within the chair's reach
    // before the man is let go at the same point.
    Put(Doll("Baby"), {1, -2.6f});
    EXPECT_TRUE(Socket("High chair").Contains(*Doll("Baby").DraggableObject()));
    Put(Doll("Man"), {1, -2.6f});
    EXPECT_FALSE(Socket("High chair").Contains(*Doll("Man").DraggableObject())) << "not for grown-ups";

    Put(Doll("Girl"), {4, -2.6f});
    // The limit of -1 means no limit; it must not be read as a count that is already reached.
    EXPECT_TRUE(Socket("Bench").Contains(*Doll("Girl").DraggableObject())) << "an unlimited seat takes its kinds";
    EXPECT_EQ(Doll("Girl").charState(), CharState::Sitting);
    // The filter is asked directly, without carrying him there. True means turned away, as this
    // bench allows kidFemale only.
    EXPECT_TRUE(Socket("Bench").Get<MWEAllowCharacter>()->IgnoreDraggable(Doll("Man").DraggableObject(), {}));
}

TEST_F(SeatsAndBeds, AHatWaitsForTheWigToComeOffAndAHandTakesItAndEmptiesTheWig) {
    Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- name: Wig
  at: [2, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharWig}}]}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:👱"}}]}]
- name: Crown
  at: [4, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharHat}}, {socketTag: {name: Default\CharLeftHand}}]}
  MWECharacterReceiveLimiter: {targetSocketTag: {name: Default\CharHat}, checkSocketTags: [{name: Default\CharWig}]}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:👑"}}]}]
)");
    MWECharacterController& girl = Doll("Girl");
    MWDraggableObject& wig = *Find("Wig").Get<MWDraggableObject>();
    MWDraggableObject& crown = *Find("Crown").Get<MWDraggableObject>();
    // The wig is put on by a direct call, since the test is about the crown; the frames after it
    // let the wig settle before the first carry.
    ASSERT_TRUE(girl.socketData.wig->Receive(wig));
    Frames(5);

    const Engine::Vec3 hat = girl.socketData.hat->GetTransform().Position();
    Carry(crown.WorldPosition(), Vec2{hat.x, hat.y} - Vec2{0, 0.2f});
    // The crown's limiter has the hat as its target and the wig as the tag to check, so a worn wig
    // bars this socket and stays on.
    EXPECT_FALSE(girl.socketData.hat->Contains(crown)) << "not over the wig";
    EXPECT_TRUE(girl.socketData.wig->Contains(wig));

    const Engine::Vec3 hand = girl.socketData.leftHand->GetTransform().Position();
    Carry(crown.WorldPosition(), Vec2{hand.x, hand.y} - Vec2{0, 0.2f});
    // The left hand is among the crown's own tags but is not the limiter's target, so the wig does
    // not bar it here.
    EXPECT_TRUE(girl.socketData.leftHand->Contains(crown));
    EXPECT_EQ(girl.socketData.wig->Count(), 0) << "the wig came off";

    // Outside a doll it goes into no socket at all.
    EXPECT_TRUE(crown.Get<MWECharacterReceiveLimiter>()->Ignore(Ref<MWSocket>(&Socket("Girl/Sprites/Hat"))) == false);
}

TEST_F(SeatsAndBeds, AShadingSeatShadesTheSitterButNotItsFaceAndGivesEveryPictureItsOwnLookBack) {
    // The shelf only has to exist, for the part below where she is parked; nothing is read from
    // it.
    auto& shelf = Make("Shelf").Add<ShelfDouble>();
    (void)shelf;
    Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- name: Cup
  at: [-1, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharLeftHand}}]}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🥛"}}]}]
- name: Sofa
  at: [2, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
  MWEShadingCharacters: {}
)");
    MWECharacterController& girl = Doll("Girl");
    MWDraggableObject& cup = *Find("Cup").Get<MWDraggableObject>();
    // Two separate materials, so that comparing pointers tells the seat's shade from the cup's own
    // look.
    Engine::Material* shade = Engine::Material::Create();
    Engine::Material* milk = Engine::Material::Create();
    Find("Sofa").Get<MWEShadingCharacters>()->shader = Ref<Engine::Material>(shade);
    auto& cupPicture = *Find("Cup/Sprites/Picture").Get<Engine::SpriteRenderer>();
    // The cup gets a look different from the doll's body, so giving one common material back to
    // all pictures would show up on the cup.
    cupPicture.SetSharedMaterial(Ref<Engine::Material>(milk));
    // Noted before she sits down, as the seat replaces it and the last part compares against it.
    const Ref<Engine::Material> body = girl.visualData.bodyRenderer->SharedMaterial();

    const Engine::Vec3 hand = girl.socketData.leftHand->GetTransform().Position();
    Carry(cup.WorldPosition(), Vec2{hand.x, hand.y} - Vec2{0, 0.2f});
    ASSERT_TRUE(girl.socketData.leftHand->Contains(cup));
    // She sits down with the cup already in her hand, so the shade has to reach the things she
    // holds as well as her own pictures.
    Put(girl, {2, -2.6f});
    ASSERT_TRUE(Socket("Sofa").Contains(*girl.DraggableObject()));
    EXPECT_EQ(girl.visualData.bodyRenderer->SharedMaterial().Get(), shade);
    EXPECT_EQ(cupPicture.SharedMaterial().Get(), shade);
    EXPECT_FALSE(cup.Get<Engine::BoxCollider2D>()->Enabled()) << "out of reach while seated";

    // Parked, she looks as always on the shelf; back on the sofa, shaded again.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    // Long enough out of view to be parked, which the next line makes sure of before any look is
    // compared.
    RunFor(1.5f);
    ASSERT_TRUE(girl.IsInMenu());
    // Parking takes her off the seat, so the cup must have its own material back while she is on
    // the shelf.
    EXPECT_EQ(cupPicture.SharedMaterial().Get(), milk);
    camera->GoToRoom("Hall", 0.5f, 0);
    // No finger is involved here: coming back to her place on the sofa must be enough to shade her
    // again.
    Frames(3);
    EXPECT_EQ(girl.visualData.bodyRenderer->SharedMaterial().Get(), shade);

    Carry(Grip(girl), {-3, 0});
    EXPECT_FALSE(Socket("Sofa").Contains(*girl.DraggableObject()));
    EXPECT_EQ(girl.visualData.bodyRenderer->SharedMaterial(), body);
    EXPECT_EQ(cupPicture.SharedMaterial().Get(), milk) << "the cup keeps its own look";
    // Switched off while she sat, the cup's collider must come back when she leaves the seat, or
    // the cup could not be picked up again.
    EXPECT_TRUE(cup.Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(SeatsAndBeds, PyjamasSendTheShoesAwayAndCloseTheirPlaceAlsoWhenTheyWereOnFromTheStart) {
    // Worn from the start, as a scene or a saved room brings them back: no receive happens, yet the shoes go.
    Room(R"(
- name: Boy
  use: characters/boy
  at: [-3, -3.4]
  children:
    - name: Sprites
      children:
        - name: Outfit
          children:
            - name: Pyjamas
              use: wearables/pyjamas
              MWECharacterSocketLimiter: {placementSockets: [{name: Default\CharOutfit}], disableSockets: [{name: Default\CharShoes}]}
        - {name: Shoes, children: [{name: Sneakers, use: wearables/sneakers}]}
)");
    MWECharacterController& boy = Doll("Boy");
    // Gives the sockets a few frames to take the clothes that the scene placed under them before
    // anything is checked.
    Frames(3);
    MWDraggableObject& pyjamas = *Find("Boy/Sprites/Outfit/Pyjamas").Get<MWDraggableObject>();
    ASSERT_TRUE(boy.socketData.outfit->Contains(pyjamas));
    EXPECT_FALSE(boy.socketData.shoes->Owner().ActiveSelf()) << "pyjamas worn from the start close the shoes";
    // The sneakers were on at the start, so a count of zero shows that they were sent away and not
    // merely hidden along with their socket.
    EXPECT_EQ(boy.socketData.shoes->Count(), 0);

    // Sent off, the pyjamas open the shoes' place again; put on again, they close it.
    boy.socketData.outfit->Discard(pyjamas);
    RunFor(1);
    EXPECT_TRUE(boy.socketData.shoes->Owner().ActiveSelf());
    Put(boy, {3, -3.4f}); // away from the pyjamas, which fell behind him
    // Read after the boy has been moved, because the socket moves with him and an earlier value
    // would point to his old place.
    const Engine::Vec3 outfit = boy.socketData.outfit->GetTransform().Position();
    // The pyjamas lie wherever they fell, so the finger aims at the middle of the collider that
    // takes touches and not at a place known beforehand.
    const Engine::Vec3 from = pyjamas.Physics()->DraggableCollider()->GetBounds().center;
    Carry({from.x, from.y}, {outfit.x, outfit.y - 0.15f});
    ASSERT_TRUE(boy.socketData.outfit->Contains(pyjamas));
    EXPECT_FALSE(boy.socketData.shoes->Owner().ActiveSelf());
}

TEST_F(SeatsAndBeds, TwoThingsHeldOverADollsHandAtOnceAreBothTurnedAway) {
    std::string toys;
    // Two toys that differ only in name and side, at x -5 and 5 with the girl at 0 between them.
    // The position is joined into the first lines of the entry, and the raw text after it starts
    // in the middle of the at line, so its indentation has to fit the YAML list.
    for (auto [name, x] : {std::pair{"Apple", -5.f}, std::pair{"Pear", 5.f}})
        toys += std::string("- name: ") + name + "\n  at: [" + std::to_string(x) + R"(, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.4, 0.4]}, {size: [0.4, 0.4], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharLeftHand}}]}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🍎"}}]}]
)";
    // The girl's entry ends with a line break, so the toys follow as further items of the same
    // list.
    Room("- {name: Girl, use: characters/girl, at: [0, -3.4]}\n" + toys);
    MWECharacterController& girl = Doll("Girl");
    MWSocket& hand = *girl.socketData.leftHand;
    MWDraggableObject &apple = *Find("Apple").Get<MWDraggableObject>(), &pear = *Find("Pear").Get<MWDraggableObject>();
    const Engine::Vec3 h = hand.GetTransform().Position();
    const Vec2 goal{h.x, h.y - 0.2f};
    // Two fingers bring both over the hand; the first lets go while the second still holds.
    TouchScript::Down(1, Pixel(apple.WorldPosition()));
    // A second finger with its own number, so both toys are held at the same time and can be let
    // go one after the other.
    TouchScript::Down(2, Pixel(pear.WorldPosition()));
    Frames(1);
    // Each toy goes from its start to the goal in eight equal parts: at i = 4, t is 0.5 and both
    // are halfway, and at i = 8 they arrive. The pear ends 0.05 to the right of the apple, close
    // enough for both to be over the hand.
    for (int i = 1; i <= 8; ++i) {
        const float t = i / 8.f;
        TouchScript::Move(1, Pixel(Vec2{-5, -3.1f} + (goal - Vec2{-5, -3.1f}) * t));
        TouchScript::Move(2, Pixel(Vec2{5, -3.1f} + (goal + Vec2{0.05f, 0} - Vec2{5, -3.1f}) * t));
        Frames(1);
    }
    // Both toys rest over the hand for a few frames, so that it has met the two of them before the
    // first is let go.
    Frames(6);
    TouchScript::Up(1, Pixel(goal));
    // The refused apple gets time to fall away, so that only the pear is over the hand when the
    // second finger lifts.
    Frames(20);
    EXPECT_FALSE(hand.Contains(apple)) << "two over the hand at once";
    TouchScript::Up(2, Pixel(goal + Vec2{0.05f, 0}));
    Frames(20);
    EXPECT_TRUE(hand.Contains(pear)) << "alone over it, the second is taken";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
