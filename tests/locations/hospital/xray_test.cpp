// The x-ray room: the head over the bed dragged within its frame or stepped by the arrows, the screen picture that
// follows it, and the bed that shows each patient's fracture with the display of the cure that is in stock.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/hospital/hospital_fixture.hpp"
#include "locations/hospital/scans/xray_bed.hpp"
#include "locations/hospital/scans/xray_scanner.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The expected points agree with taking the last decimal digit first and then its remainder by 4:
// 1237 gives 7 and so 3, 62 gives 2, 5 gives 1. The rows 14 and 18 tell this apart from a
// remainder of the whole number, which would be 2 for both, while their last digits 4 and 8 give
// 0. INT_MIN ends in 8 and so gives 0; it has no positive twin in an int, so the size cannot be
// found by simply negating it.
TEST(XrayFracture, FollowsTheLastDigitOfTheIdentifier) {
    const struct {
        int id, point;
    } cases[] = {{1237, 3},
                 {4, 0},
                 {8, 0},
                 {14, 0},
                 {18, 0},
                 {5, 1},
                 {62, 2},
                 {0, 0},
                 // A negative identifier counts by its size: the same fracture as its positive twin, never none.
                 {-1237, 3},
                 {-62, 2},
                 {-5, 1},
                 {INT_MIN, 0}};
    // The identifier is streamed into the message, so a failing row can be told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(MWCHospitalXrayBed::FracturePoint(c.id), c.point) << c.id;
}

// The x-ray room where it stands in the hospital, the camera over it.
class Xray : public HospitalTest {
protected:
    // Fills the markers HANDS, LEGS, PATIENT_ID and PATIENT in the scene text, builds the room
    // from it and lets it run before a test touches anything. The defaults give a woman with
    // fracture 3; the other tests change only the identifier or the kind of patient.
    void Build(int patientId = 1237, const char* patient = "characters/woman") {
        WakePool();
        std::string scene = R"(
- name: Head frame
  at: [178.2, 4.6]
  children:
    - {name: Head, layer: 8, MWIdentifier: {ID: 68501}, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Left, at: [175, 1.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [176.4, 1.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Backdrop, active: false, MWIdentifier: {ID: 68502}}
- name: Viewer
  at: [181, 5]
  children: [{name: Film, at: [0.3, 0], MWIdentifier: {ID: 68503}}]
- name: Scanner
  MWCHospitalXray: {leftBut: "/Left#MWClickableObject", rightBut: "/Right#MWClickableObject", rhead: {_target: "/Head frame/Head"},
                    xrayscreen: {_target: "/Viewer/Film"}, rbackground: {_target: /Backdrop}, sound: sounds/beep, holdSound: sounds/hum}
- {name: Wall, MWIdentifier: {ID: 68504}, SpriteRenderer: {}}
- {name: Hand box, MWIdentifier: {ID: 68505}, at: [182, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false},
   MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}, children: [{name: Pool, children: [HANDS]}]}
- {name: Leg box, MWIdentifier: {ID: 68506}, at: [183, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false},
   MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}, children: [{name: Pool, children: [LEGS]}]}
- {name: Hand display, MWIdentifier: {ID: 68507}}
- {name: Leg display, MWIdentifier: {ID: 68508}}
- {name: Frame, MWIdentifier: {ID: 68509}}
- name: Pictures
  MWIdentifier: {ID: 68510}
  children:
    - {name: Man, children: [{name: Man 0}, {name: Man 1}, {name: Man 2}, {name: Man 3}]}
    - {name: Woman, children: [{name: Woman 0}, {name: Woman 1}, {name: Woman 2}, {name: Woman 3}]}
    - {name: Teen, children: [{name: Teen 0}, {name: Teen 1}, {name: Teen 2}, {name: Teen 3}]}
    - {name: Child, children: [{name: Child 0}, {name: Child 1}, {name: Child 2}, {name: Child 3}]}
- name: Buttons
  MWIdentifier: {ID: 68511}
  children:
    - {name: Lamp, layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Print, layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Blanket}
- name: Bed
  at: [178.2, 1.2]
  MWCHospitalXrayBed:
    image: {_target: /Pictures}
    background: {_target: /Wall, _objectId: 68504, _typeId: "Engine:Mirrowen.Engine.SpriteRenderer"}
    rspawner_hand: {_target: /Hand box, _objectId: 68505, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
    rspawner_leg: {_target: /Leg box, _objectId: 68506, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
    displayHand: {_target: /Hand display}
    displayLeg: {_target: /Leg display}
    gui: {_target: /Frame}
    buttons: {_target: /Buttons}
    blanket: /Blanket
  children:
    - {name: Place, use: toys/socket, with: {id: 68512, tag: Default\CharSleepAreaRight, size: [3, 1.2]}}
- {name: Patient, use: PATIENT, at: [181, 0.6], MWIdentifier: {ID: PATIENT_ID}}
)";
        // Writes the children of one dispenser's pool, with a comma before each entry but the
        // first. For "Cast", 2 and 68520 it gives Cast 0 with identifier 68520 and Cast 1 with
        // 68521. The splints start at 68530, so a pool of more than ten casts would run into their
        // identifiers.
        auto pool = [](const char* kind, int n, int first) {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += std::string(i ? ", " : "") + "{name: " + kind + " " + std::to_string(i) +
                     ", use: toys/draggable, with: {id: " + std::to_string(first + i) + ", picture: \"emoji:🩹\"}}";
            return s;
        };
        Put(scene, "HANDS", pool("Cast", 2, 68520));
        Put(scene, "LEGS", pool("Splint", 2, 68530));
        // PATIENT is also the beginning of PATIENT_ID, so the longer marker is filled first. In
        // the other order the shorter one could match inside it and spoil the identifier.
        Put(scene, "PATIENT_ID", std::to_string(patientId));
        Put(scene, "PATIENT", patient);
        Room(scene);
        OverTheRoom();
        RunFor(1.2f);
        // A fatal assertion leaves only the function it stands in. If the scanner has no head, the
        // failure is recorded here but the test that called Build still goes on.
        ASSERT_TRUE(Scanner().Head());
    }
    // Moves the camera to the x of the head's frame and the bed, 178.2. Its own depth is read back
    // and kept, as only x and y are meant to change.
    void OverTheRoom() {
        Engine::Transform& eye = view->GetTransform();
        eye.SetPosition({178.2f, 3.84f, eye.Position().z});
        Frames(1);
    }
    MWCHospitalXray& Scanner() { return Component<MWCHospitalXray>("Scanner"); }
    MWCHospitalXrayBed& Bed() { return Component<MWCHospitalXrayBed>("Bed"); }
    MWSocket& Place() { return Component<MWSocket>("Place"); }
    float HeadX() { return Named("Head frame/Head").GetTransform().Position().x; }
    // Hands the patient straight to the bed's socket instead of dragging, then gives the bed half
    // a second to react before the checks.
    void LayDown() {
        Place().Receive(Thing("Patient"));
        RunFor(0.5f);
    }
    // Empties a dispenser by drawing its items one by one, with a frame after each. A full box
    // holds two, so two rounds do; the bound of five keeps a box whose count never falls from
    // looping for good, and the assertion then reports it.
    void HandOutAll(const char* box) {
        auto& spawner = Component<Core::MWClickSpawner>(box);
        for (int i = 0; i < 5 && spawner.AvailItemsCount() > 0; ++i) {
            spawner.GenerateNewItemOffsetedAndDrop(0, 1);
            Frames(1);
        }
        ASSERT_EQ(spawner.AvailItemsCount(), 0);
    }
    // The pictures shown, by name.
    std::string Shown() {
        // Gathers every picture that is on, in the order of the groups, parted by commas.
        // Comparing the result with a single name therefore also proves that no other picture is
        // on: two at once would read "Man 1, Woman 3". An empty string means none.
        std::string s;
        for (const char* group : {"Man", "Woman", "Teen", "Child"})
            for (int i = 0; i < 4; ++i) {
                const std::string name = std::string(group) + " " + std::to_string(i);
                if (On(name.c_str()))
                    s += (s.empty() ? "" : ", ") + name;
            }
        return s;
    }
};

// Identifier 1237 ends in 7, which gives fracture 3, and the woman's type 1 picks the second
// group, so the picture is Woman 3. The test then takes the patient away and checks that the room
// goes back to its resting look.
TEST_F(Xray, AWomanWithIdentifier1237ShowsFracture3AndTheLegDisplay) {
    Build();
    // The scene text leaves the pictures and the frame active, so it is the bed that must have
    // hidden them before the first patient comes.
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(On("Frame"));
    LayDown();
    EXPECT_EQ(Bed().breakPoint, 3);
    EXPECT_EQ(Bed().charType, 1);
    EXPECT_EQ(Shown(), "Woman 3");
    EXPECT_TRUE(On("Frame"));
    EXPECT_TRUE(On("Blanket"));
    EXPECT_TRUE(On("Leg display"));
    EXPECT_FALSE(On("Hand display"));
    const Color green = Named("Wall").Get<Engine::SpriteRenderer>()->GetColor();
    EXPECT_NEAR(green.r, 0.336f, 1e-4);
    EXPECT_NEAR(green.g, 0.713f, 1e-4);
    EXPECT_NEAR(green.b, 0.494f, 1e-4);
    // The buttons can be touched only while somebody lies on the bed; their colliders are checked
    // again, as disabled, once the patient has gone.
    for (const char* b : {"Lamp", "Print"})
        EXPECT_TRUE(Named(b).Get<Engine::Collider2D>()->Enabled()) << b;

    Place().Remove(Thing("Patient"));
    Frames(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(On("Frame"));
    EXPECT_FALSE(On("Blanket"));
    EXPECT_EQ(Named("Wall").Get<Engine::SpriteRenderer>()->GetColor(), Color::White());
    for (const char* b : {"Lamp", "Print"})
        EXPECT_FALSE(Named(b).Get<Engine::Collider2D>()->Enabled()) << b;
    // The fracture is kept after the patient has left.
    EXPECT_EQ(Bed().breakPoint, 3);
}

// One row of the stock table. A count matters only when it is 0, which empties that box; with
// another number the box keeps the two items Build gave it.
struct Stock {
    int id, legs, hands;
    const char* display;
};
class XrayStock : public Xray, public ::testing::WithParamInterface<Stock> {};

// The boxes are emptied before the patient lies down, so this covers the choice made on arrival.
// Identifier 1234 ends in 4 and gives fracture 0. With both boxes empty the display falls back to
// the cure the fracture wants, here the hand.
TEST_P(XrayStock, TheDisplayPointsToTheCureThatIsInStock) {
    const Stock& c = GetParam();
    Build(c.id);
    if (c.legs == 0)
        HandOutAll("Leg box");
    if (c.hands == 0)
        HandOutAll("Hand box");
    LayDown();
    EXPECT_TRUE(On(c.display));
    // Two bools that differ mean that exactly one display is on, neither both nor none.
    EXPECT_NE(On("Hand display"), On("Leg display"));
}

// Fracture 3 wants the leg splint, fracture 0 the hand cast; an empty dispenser sends the child to the other.
INSTANTIATE_TEST_SUITE_P(Fractures, XrayStock,
                         ::testing::Values(Stock{1237, 2, 2, "Leg display"}, Stock{1237, 0, 2, "Hand display"},
                                           Stock{1234, 2, 2, "Hand display"}, Stock{1234, 2, 0, "Leg display"},
                                           Stock{1234, 0, 0, "Hand display"}));

// The patient stays in bed throughout, so the display has to follow the stock by itself. After the
// refill no frame runs before the check: the display must already have turned when
// SetAvailItemsCount returns.
TEST_F(Xray, ADispenserRunningOutOrFilledAgainTurnsTheDisplay) {
    Build(1234); // fracture 0: the hand cast
    LayDown();
    ASSERT_TRUE(On("Hand display"));
    HandOutAll("Hand box");
    EXPECT_TRUE(On("Leg display"));
    Component<Core::MWClickSpawner>("Hand box").SetAvailItemsCount(1);
    EXPECT_TRUE(On("Hand display"));
}

// One kind of patient with the charType the bed should find and the single picture that should
// then be on.
struct Body {
    const char* patient;
    int type;
    const char* shown;
};
class XrayBodies : public Xray, public ::testing::WithParamInterface<Body> {};

// Identifier 41 gives fracture 1 for every patient, so the names differ only in their group and a
// wrong group cannot hide behind a different fracture.
TEST_P(XrayBodies, EachKindOfBodyHasItsOwnGroupOfPictures) {
    const Body& c = GetParam();
    Build(41, c.patient);
    LayDown();
    EXPECT_EQ(Bed().charType, c.type);
    EXPECT_EQ(Shown(), c.shown);
}

// The girl and the baby share type 3 and with it the Child pictures.
INSTANTIATE_TEST_SUITE_P(Patients, XrayBodies,
                         ::testing::Values(Body{"characters/man", 0, "Man 1"}, Body{"characters/teenager", 2, "Teen 1"},
                                           Body{"characters/girl", 3, "Child 1"},
                                           Body{"characters/baby", 3, "Child 1"}));

TEST_F(Xray, APatientWithANegativeIdentifierStillShowsAFracture) {
    Build(-1237);
    LayDown();
    EXPECT_EQ(Shown(), "Woman 3");
}

// The cast is handed straight to the socket and the result of Receive is not looked at. The test
// holds whether the socket refuses the cast or the bed passes over it, as long as no picture or
// blanket shows.
TEST_F(Xray, ThingsThatAreNoPatientAreIgnored) {
    Build();
    Place().Receive(Thing("Cast 0"));
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(On("Blanket"));
}

// The arrow is pressed and held until Release, and the head moves one step of move in each frame.
// While it is held, the head's own collider is off, so the head cannot be dragged at the same
// time.
TEST_F(Xray, AnArrowStepsTheHeadToItsLimitAndNoFurther) {
    Build();
    Press(Named("Left").GetTransform().Position().XY());
    EXPECT_TRUE(On("Backdrop"));
    EXPECT_FALSE(Named("Head frame/Head").Get<Engine::Collider2D>()->Enabled());
    const float before = HeadX();
    Frames(3);
    EXPECT_NEAR(HeadX(), before - 3 * MWCHospitalXray::move, 0.03f);
    Frames(60);
    // After 60 more frames the head rests at the limit or less than one step short of it. The head
    // may thus stop before limitx1, but must never pass it.
    EXPECT_GE(HeadX(), MWCHospitalXray::limitx1);
    EXPECT_LT(HeadX(), MWCHospitalXray::limitx1 + MWCHospitalXray::move);
    EXPECT_NEAR(Named("Film").GetTransform().LocalPosition().y, 0, 0.05f);
    Release();
    EXPECT_FALSE(On("Backdrop"));
    EXPECT_TRUE(Named("Head frame/Head").Get<Engine::Collider2D>()->Enabled());
}

// Both drags aim outside the frame, so the head must stop at the edge while the pointer goes on.
// The first goes beyond the right and upper limits, the second below the lower one, which also
// shows that a head held at one edge still follows the pointer back.
TEST_F(Xray, TheDraggedHeadStaysInItsFrameAndScrollsTheScreen) {
    Build();
    Press(Named("Head frame/Head").GetTransform().Position().XY());
    EXPECT_TRUE(On("Backdrop"));
    DragTo({185, 7}, 10);
    EXPECT_NEAR(HeadX(), MWCHospitalXray::limitx2, 1e-3);
    EXPECT_NEAR(Named("Head frame/Head").GetTransform().Position().y, MWCHospitalXray::limity2, 1e-3);
    EXPECT_NEAR(Named("Film").GetTransform().LocalPosition().y, 1.2f, 1e-3);
    DragTo({MWCHospitalXray::limitx1 + 1.3f, 0}, 10);
    EXPECT_NEAR(Named("Head frame/Head").GetTransform().Position().y, MWCHospitalXray::limity1, 1e-3);
    // The film's height follows the head's, from 1.2 at the upper limit to 0.6 at the lower one,
    // while its x keeps the 0.3 it has in the scene.
    EXPECT_NEAR(Named("Film").GetTransform().LocalPosition().y, 0.6f, 1e-3);
    EXPECT_NEAR(Named("Film").GetTransform().LocalPosition().x, 0.3f, 1e-4);
    Release();
    EXPECT_FALSE(On("Backdrop"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
