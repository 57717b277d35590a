// The ward's bed under real taps on its back-rest's buttons: raising and lowering a patient, a raise refused on an
// empty bed, a patient taken out of a raised bed, and a bed that starts with a patient in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/hospital/ward/medical_bed.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A bed whose back-rest has three frames and two buttons (raise, then lower) above it; PATIENT is replaced by the
// bed socket's children.
constexpr const char* BedRoom = R"(
- name: Bed
  at: [0, -1.5]
  MWCHospitalMedicalBed:
    bedSocket: "./Mattress#MWSocket"
    blanket: {_target: ./Blanket}
    blanket_folded: {_target: ./Folded}
    bed: {_target: ./Back}
    sound: sounds/tap
    colliders: ./Raised
  children:
    - name: Mattress
      use: toys/socket
      with: {id: 901, tag: Default\CharSleepAreaRight, size: [3, 1.2]}
      PATIENT
    - {name: Blanket, children: [{name: Top}]}
    - {name: Folded}
    - name: Raised
      children: [{name: Rest, layer: 9, BoxCollider2D: {size: [1, 0.2]}, MWPlacementCollider: {}}]
    - name: Back
      at: [-1.5, 0.5]
      MWEClickObjectAnimation: {objects: [./Flat, ./Half, ./Up], frameSpeed: 0.05}
      children:
        - {name: Flat}
        - {name: Half, active: false}
        - {name: Up, active: false}
        - {name: Raise, use: toys/tappable, at: [0, 2.5], with: {picture: "emoji:⬆️", size: [1, 1]}}
        - {name: Lower, use: toys/tappable, at: [1.5, 2.5], with: {picture: "emoji:⬇️", size: [1, 1]}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)";

// Each test calls Build first, since the helpers look things up by name in the loaded room. They
// look again at each call, so no reference is kept from one step to the next.
class MedicalBed : public LocationTest {
protected:
    void Build(bool patientInBed) {
        WakePoses();
        std::string scene = BedRoom;
        const std::string marker = "PATIENT";
        // PATIENT stands on a line of its own at the depth of the mattress's keys, so the text put
        // there becomes one more key of the mattress, and an empty text leaves a blank line.
        scene.replace(scene.find(marker), marker.size(),
                      patientInBed ? "children: [{name: Girl, use: characters/girl}]" : "");
        // Takes away the girl on the floor, so that the name Girl means the one in the bed. With
        // no length given, `erase` cuts to the end of the text, which is right only while her
        // entry is the last in BedRoom.
        if (patientInBed)
            scene.erase(scene.find("- {name: Girl, use: characters/girl, at: [4, -3.4]}"));
        Room(scene);
        RunFor(0.8f);
        // Build has to return void for this, as a failed gtest ASSERT returns without a value.
        ASSERT_TRUE(Bed().IsSetUp());
    }
    MWCHospitalMedicalBed& Bed() { return Component<MWCHospitalMedicalBed>("Bed"); }
    MWSocket& Mattress() { return Component<MWSocket>("Mattress"); }
    MWDraggableObject& Girl() { return Thing("Girl"); }
    // Index into the back-rest's three objects: 0 is Flat, 1 is Half and 2 is Up.
    int Frame() { return Bed().BackRest()->index; }
    float TopTilt() { return Find("Bed/Blanket/Top").GetTransform().LocalEulerAngles().z; }
    bool RestSurface() { return Find("Bed/Raised/Rest").Get<Engine::Collider2D>()->Enabled(); }
    // Taps the button's world position, not its local one: Raise is at 0 - 1.5 + 0 = -1.5 across
    // and -1.5 + 0.5 + 2.5 = 1.5 up.
    void TapButton(const char* name) { Tap(Find(std::string("Bed/Back/") + name).GetTransform().Position().XY()); }
    // Checks the mattress, the blanket's top and the rest's surface together, since all of them
    // change when the bed is raised. `when` names the moment in a failure's message.
    void ExpectFlat(const char* when) {
        EXPECT_NEAR(Mattress().LocalRotation(), 0, 0.01f) << when;
        EXPECT_NEAR(Mattress().LocalPositionY(), 0, 0.01f) << when;
        EXPECT_NEAR(TopTilt(), 0, 0.01f) << when;
        EXPECT_FALSE(RestSurface()) << when;
    }
};

// The same patient goes up and down again, so the second half also shows that lowering undoes each
// change that raising made.
TEST_F(MedicalBed, TheRaiseButtonSitsThePatientUpAndTheLowerButtonLaysHerDown) {
    Build(false);
    EXPECT_FALSE(Find("Bed/Blanket").ActiveSelf());
    EXPECT_TRUE(Find("Bed/Folded").ActiveSelf());
    Mattress().Receive(Girl());
    RunFor(0.5f);
    EXPECT_TRUE(Find("Bed/Blanket").ActiveSelf()) << "a patient is tucked in";
    EXPECT_FALSE(Find("Bed/Folded").ActiveSelf());

    TapButton("Raise");
    // Checked straight after the tap, before any further time is run, because the collider is on
    // again once the movement has ended.
    EXPECT_FALSE(Mattress().Collider()->Enabled()) << "neither the bed nor the patient is touched while it moves";
    RunFor(0.5f);
    EXPECT_EQ(Frame(), 2);
    // Angles are read from 0 to 360, so 338 is a tilt of -22 degrees, and the blanket's 344.5
    // below is one of -15.5.
    EXPECT_NEAR(Mattress().LocalRotation(), 338, 0.01f);
    EXPECT_NEAR(Mattress().LocalPositionY(), -0.24f, 0.01f);
    // Her angle is relative to her parent, so it can stay at 90 while the mattress under her
    // tilts.
    EXPECT_NEAR(Girl().LocalRotation(), 90, 0.01f);
    EXPECT_NEAR(TopTilt(), 344.5f, 0.01f);
    EXPECT_TRUE(RestSurface());
    EXPECT_TRUE(Mattress().Collider()->Enabled());

    TapButton("Lower");
    RunFor(0.5f);
    EXPECT_EQ(Frame(), 0);
    ExpectFlat("lowered");
    EXPECT_NEAR(Girl().LocalRotation(), 90, 0.01f) << "she keeps lying on her side";
    EXPECT_TRUE(Mattress().Collider()->Enabled());
}

TEST_F(MedicalBed, TheRaiseButtonOfAnEmptyBedDoesNothing) {
    Build(false);
    TapButton("Raise");
    RunFor(0.5f);
    EXPECT_EQ(Frame(), 0);
    // Frame 0 alone would also fit an animation that had started and not yet moved on, so the
    // playing flag is checked too.
    EXPECT_FALSE(Bed().BackRest()->isPlaying);
    ExpectFlat("an empty bed");
}

// No button is tapped to lower the bed here: the removal itself has to bring the back-rest, the
// mattress and the blanket back.
TEST_F(MedicalBed, TakingThePatientOutOfARaisedBedBringsTheBackRestDown) {
    Build(true);
    ExpectFlat("a patient lying at the start of a flat bed");
    TapButton("Raise");
    RunFor(0.5f);
    // An ASSERT, because frame 0 at the end means nothing unless the bed was really raised first.
    ASSERT_EQ(Frame(), 2);
    Mattress().Remove(Girl());
    RunFor(0.5f);
    EXPECT_EQ(Frame(), 0);
    ExpectFlat("emptied");
    EXPECT_TRUE(Find("Bed/Folded").ActiveSelf());
    EXPECT_FALSE(Find("Bed/Blanket").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
