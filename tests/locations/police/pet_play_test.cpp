// The pets' play things under real touches: the course carries a pet from its cart to the end and puts it down
// sitting, the pet filters keep out the pets they do not allow (and nothing else), and the carousel spins once per tap.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/pets_yard/carousel.hpp"
#include "locations/police/pets_yard/pets_only.hpp"
#include "locations/police/pets_yard/slide.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEPetController;

// A straight course nine units long, run in 4.5 s; the cart takes dogs only.
std::string CourseRoom(const std::string& onCart = "") {
    // An extra thing for the cart goes in as the seat's children. The six spaces must match the
    // indentation of the seat's other keys, or the list would not belong to the seat. With nothing
    // given, the key is left out altogether.
    std::string cart = onCart.empty() ? "" : "\n      children: [" + onCart + "]";
    // The Run clip moves the seat from 0 to 9 in 4.5 s, two units a second, so 1 s is 2 units and
    // 2.5 s is 5; the tests' waits follow from this. At the clip's end the exit time of 1 leads
    // back to PetArea. The text ends in a line break, so a test can append further objects.
    return R"(
- name: Slide
  at: [-5, 0]
  Animator:
    controller:
      name: Course
      defaultState: PetArea
      states:
        - {name: PetArea, clip: {name: Rest, length: 0.5, tracks: [{path: Seat, property: position.x, keys: [{time: 0, value: 0}, {time: 0.5, value: 0}]}]}}
        - name: New State
          clip: {name: Run, length: 4.5, tracks: [{path: Seat, property: position.x, keys: [{time: 0, value: 0}, {time: 4.5, value: 9}]}]}
          transitions: [{to: PetArea, hasExitTime: true, exitTime: 1}]
  MWCPoliceSlide: {}
  MWCPoliceAnimatorSounds: {tireSound: sounds/boing, woodSound: sounds/knock, slideSound: sounds/pole_slide}
  MWCPoliceAnimatorPlaying: {}
  children:
    - name: Seat
      layer: 8
      BoxCollider2D: {size: [1.6, 1.4], offset: [0, 0.6], isTrigger: true}
      MWIdentifier: {ID: 901}
      MWSocket: {socketTag: {name: Pets\PetSitArea}, GoToAnchorX: true, GoToAnchorY: true}
      MWCAllowPet: {dog: true})" +
           cart + R"(
    - {name: Sounds}
    - {name: Puff, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}
- {name: Dog, use: pets/dog, at: [0, -3.4], MWIdentifier: {ID: 902}}
- {name: Cat, use: pets/cat, at: [4, -3.4], MWIdentifier: {ID: 903}}
- {name: Ball, use: toys/draggable, at: [2, -3], with: {id: 904, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Pets\PetSitArea}}]}}
)";
}

// Carry here takes a thing's name and hides the one taking two points that the other location
// tests use, so in these tests a two-point call would not compile without naming the base class.
class PetPlayTest : public LocationTest {
protected:
    // A pet lifted by its body and let go with its feet on the place.
    void Carry(const std::string& name, Vec2 to) {
        MWDraggableObject& thing = Thing(name);
        Press(thing.WorldPosition() + Vec2{0, 0.8f});
        // Lifts the pet one unit clear before going sideways. BringTo then steers by the thing's
        // own place rather than the finger's, which makes up for the 0.8 between grip and feet.
        DragTo(finger + Vec2{0, 1});
        BringTo(thing, to);
        Release();
        Frames(10);
    }
    bool Touchable(const std::string& name) { return Thing(name).Physics()->DraggableCollider()->Enabled(); }
    bool InSeat(const std::string& name) { return Component<MWSocket>("Slide/Seat").Contains(Thing(name)); }
    Engine::Animator& Course() { return Component<Engine::Animator>("Slide"); }
};

TEST_F(PetPlayTest, ADogRidesTheCourseUntouchableAndIsPutDownSittingWhileTheCartTakesNoCat) {
    Room(CourseRoom());
    Frames(5);
    // The cat goes first, while the seat is free and at its start, so its refusal comes from the
    // filter and not from a full seat or a cart that has left.
    Carry("Cat", {-5, 0});
    EXPECT_FALSE(InSeat("Cat")) << "the cart takes dogs only";
    Carry("Dog", {-5, 0});
    ASSERT_TRUE(InSeat("Dog"));
    EXPECT_TRUE(Course().IsInState(MWCPoliceSlide::RUN));
    EXPECT_FALSE(Touchable("Dog")) << "no finger takes a pet off a running cart";
    RunFor(2);
    EXPECT_TRUE(InSeat("Dog"));
    EXPECT_GT(Named("Seat").GetTransform().LocalPosition().x, 3);
    // Makes 5 s in all, past the 4.5 s run, so the course is back at rest and has let the dog out.
    RunFor(3);
    EXPECT_TRUE(Course().IsInState(MWCPoliceSlide::REST));
    EXPECT_FALSE(InSeat("Dog"));
    EXPECT_TRUE(Touchable("Dog"));
    EXPECT_EQ(Component<MWEPetController>("Dog").charState(), Extensions::CharState::Sitting);
}

TEST_F(PetPlayTest, TheSlideSoundComesThreeAndAHalfSecondsIntoTheRun) {
    Room(CourseRoom());
    Frames(5);
    Carry("Dog", {-5, 0});
    const Ref<Engine::AudioClip> slide = Component<MWCPoliceAnimatorSounds>("Slide").slideSound;
    auto& run = Component<MWCPoliceAnimatorPlaying>("Slide");
    RunFor(1); // two units along: in the tyres, whose knocks come at most every 0.9 s
    EXPECT_FALSE(run.tireOver);
    EXPECT_GT(run.tireNextTime, Engine::Time());
    EXPECT_LE(run.tireNextTime, Engine::Time() + run.pauseTime);
    const float woodBefore = run.woodNextTime;
    RunFor(1.5f); // five units along: on the planks
    EXPECT_TRUE(run.tireOver);
    EXPECT_NE(run.woodNextTime, woodBefore) << "the planks knock once the tyres are behind";
    EXPECT_LE(run.woodNextTime, Engine::Time() + run.pauseTimeWood);
    // The waits come to 3.3 s here and 3.7 s after the next, on either side of the three and a
    // half. The ten frames Carry runs after letting go count as well, so more or longer frames
    // there eat into the lower margin.
    RunFor(0.8f);
    EXPECT_FALSE(Playing(slide));
    RunFor(0.4f);
    EXPECT_TRUE(Playing(slide));
}

// What the dog has on its head as it rides: a pet wearable falls off halfway; anything else stays.
TEST_F(PetPlayTest, APetsHatFallsOffHalfwayOnlyWhenItIsAPetWearable) {
    const struct {
        const char* what;
        const char* hat;
        const char* name;
        bool kept;
    } cases[] = {
        {"a party hat", R"(- {use: pets/wearables/party_hat, at: [3, -3], MWIdentifier: {ID: 906}})", "Party hat",
         false},
        {"a ball",
         R"(- {name: Ball cap, use: toys/draggable, at: [3, -3], with: {id: 906, picture: "emoji:⚾", size: [0.5, 0.5], tags: [{socketTag: {name: Pets\PetWearHats}}]}})",
         "Ball cap", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Room(CourseRoom() + c.hat + "\n");
        Frames(5);
        const Ref<MWSocket> head = Component<MWEPetController>("Dog").socketData.hat;
        MWDraggableObject& hat = Thing(c.name);
        ASSERT_TRUE(head->Receive(hat));
        Frames(5);
        Carry("Dog", {-5, 0});
        ASSERT_TRUE(InSeat("Dog"));
        RunFor(1.5f); // 3 of the 9 units: before the hat's place
        EXPECT_TRUE(head->Contains(hat));
        // Now 2.5 s, or 5 units: past the middle at 4.5, so the party hat is off and the ball
        // still on.
        RunFor(1);
        EXPECT_EQ(head->Contains(hat), c.kept);
        // 5.5 s in all lets the run end before the room is taken down. The next case builds the
        // same names and IDs again, and objects left over could be found in place of the new ones.
        RunFor(3);
        for (const char* name : {"Slide", "Dog", "Cat", "Ball"})
            Engine::DestroyImmediate(Named(name));
        Engine::DestroyImmediate(hat.Owner());
    }
}

TEST_F(PetPlayTest, ASlideStartedWithAPetOnBoardRestsAndLetsItOff) {
    // The rider is already a child of the seat when the room loads, so no drop puts it there. The
    // course must not run for it: five frames later the seat is at exactly 0, which both keys of
    // the Rest clip give.
    Room(CourseRoom(R"({name: Rider, use: pets/dog, MWIdentifier: {ID: 905}})"));
    Frames(5);
    EXPECT_TRUE(Course().IsInState(MWCPoliceSlide::REST));
    EXPECT_FALSE(InSeat("Rider"));
    EXPECT_TRUE(Touchable("Rider"));
    EXPECT_EQ(Named("Seat").GetTransform().LocalPosition().x, 0);
}

// The filter of a socket with no limit of things (a negative maximum) and of a carried hat.
TEST_F(PetPlayTest, AFilterKeepsOutOnlyThePetsItDoesNotAllow) {
    Room(R"(
- {name: Dog, use: pets/dog, at: [-3, -3.4], MWIdentifier: {ID: 910}}
- {name: Cat, use: pets/cat, at: [3, -3.4], MWIdentifier: {ID: 911}}
- {name: Ball, use: toys/draggable, at: [0, -3], with: {id: 912, picture: "emoji:⚽", size: [0.6, 0.6]}}
- name: Bench
  at: [0, 1]
  use: toys/socket
  with: {id: 913, tag: Pets\PetSitArea, capacity: -1}
  MWCAllowPet: {dog: true}
- name: Dog hat
  use: toys/draggable
  at: [5, 2]
  with: {id: 914, picture: "emoji:🎩", size: [0.6, 0.6], tags: [{socketTag: {name: Pets\PetWearHats}}]}
  MWCAllowPet: {dog: true}
)");
    Frames(5);
    auto& bench = Component<MWCAllowPet>("Bench");
    auto& hat = Component<MWCAllowPet>("Dog hat");
    const Ref<MWSocket> dogHead = Component<MWEPetController>("Dog").socketData.hat;
    const Ref<MWSocket> catHead = Component<MWEPetController>("Cat").socketData.hat;
    // True means kept out. The calls run as the table is filled, before any touch. The filter
    // judges pets alone: a ball is no pet, and the bench's socket belongs to none, so both go
    // through although dogs are the one kind allowed.
    const struct {
        const char* what;
        bool ignored, expected;
    } cases[] = {
        {"a dog on an unlimited bench", bench.IgnoreDraggable(Ref<MWDraggableObject>(&Thing("Dog")), {}), false},
        {"a ball on it", bench.IgnoreDraggable(Ref<MWDraggableObject>(&Thing("Ball")), {}), false},
        {"a cat on it", bench.IgnoreDraggable(Ref<MWDraggableObject>(&Thing("Cat")), {}), true},
        {"the hat on a dog", hat.IgnoreSocket(dogHead), false},
        {"the hat on a cat", hat.IgnoreSocket(catHead), true},
        {"the hat on the bench", hat.IgnoreSocket(Ref<MWSocket>(&Component<MWSocket>("Bench"))), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ignored, c.expected) << c.what;
    // And by touch: the unlimited bench seats the dog and the ball.
    Carry("Dog", {0, 1});
    // The answers above come from the filter asked by hand; this shows that a real drop gets
    // through it too, and that a capacity of -1 does not count as full.
    EXPECT_TRUE(Component<MWSocket>("Bench").Contains(Thing("Dog")));
}

// The beam has no place of its own, so its pivot is the carousel's origin and the seat rides one
// unit out from it.
constexpr const char* CarouselRoom = R"(
- name: Carousel
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [0.8, 1.8], offset: [0, -0.7], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Lamp/Off, ./Lamp/On], frameSpeed: 0.1}
  MWCPoliceCarousel: {socket: {_target: ./Beam/Seat}, rotatingBeam: {_target: ./Beam}, rotatingSound: sounds/whirr}
  children:
    - {name: Lamp, children: [{name: Off}, {name: On, active: false}]}
    - name: Beam
      children:
        - name: Seat
          at: [1, 0.1]
          layer: 8
          BoxCollider2D: {size: [1, 0.9], offset: [0, 0.45], isTrigger: true, enabled: false}
          MWIdentifier: {ID: 920}
          MWSocket: {socketTag: {name: Pets\PetSitArea}, GoToAnchorX: true, GoToAnchorY: true}
)";

// The room here starts as a save taken mid-turn leaves it: the carousel's tap area and its seat are off.
TEST_F(PetPlayTest, TheCarouselSpinsOncePerTapAndAStartMakesItTouchableAgain) {
    Room(CarouselRoom);
    Frames(5);
    auto& carousel = Component<MWCPoliceCarousel>("Carousel");
    EXPECT_TRUE(Named("Carousel").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Named("Seat").Get<Engine::BoxCollider2D>()->Enabled());
    // The tap area is shifted down by 0.7, so this is its middle, (0, -1.7). The seat's area
    // begins at x = 0.5, outside the tap area's 0.4, so the first tap can't land on the seat.
    const Vec2 post = Component<MWCPoliceCarousel>("Carousel").WorldPosition() + Vec2{0, -0.7f};
    Tap(post);
    ASSERT_TRUE(carousel.Turning());
    EXPECT_FALSE(Named("Carousel").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Named("Seat").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(2);
    const float turned = Named("Beam").GetTransform().LocalEulerAngles().z;
    Tap(post);
    // A second turn would show as a second tween on the beam; the angle alone would not tell the
    // two apart.
    EXPECT_EQ(Engine::Tween::Count(Named("Beam")), 1) << "a tap while it turns starts nothing";
    EXPECT_NE(turned, 0);
    RunFor(20);
    EXPECT_FALSE(carousel.Turning());
    EXPECT_TRUE(Named("Carousel").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Named("Seat").Get<Engine::BoxCollider2D>()->Enabled());
    Tap(post);
    EXPECT_TRUE(carousel.Turning()) << "tappable again";
}

// Only the first load after a start puts a beam saved mid-turn straight.
TEST_F(PetPlayTest, TheFirstLoadAfterAStartPutsTheBeamStraight) {
    Room(CarouselRoom);
    Frames(5);
    auto& carousel = Component<MWCPoliceCarousel>("Carousel");
    Engine::Transform& beam = Named("Beam").GetTransform();
    beam.SetLocalEulerAngles({0, 0, 130});
    // The hook is called on this component alone, without a room-wide load. The first call
    // straightens the beam and clears start; with start false, the next call leaves the 130
    // degrees.
    carousel.CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_NEAR(beam.LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_FALSE(carousel.start);
    beam.SetLocalEulerAngles({0, 0, 130});
    carousel.CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_NEAR(beam.LocalEulerAngles().z, 130, 1e-3f) << "a later load leaves it";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
