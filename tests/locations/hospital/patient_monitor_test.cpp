// The patient monitor's three probes held over patients: the heart at the clothes, the head over a hat and the halves
// of the body by height, the ultrasound that hears a baby only in a pregnant dress; one probe out at a time, each
// gliding home when let go. And the bedside monitor's heartbeat line, shown only while its bed holds someone.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "locations/hospital/birth_room/heart_monitor.hpp"
#include "locations/hospital/birth_room/patient_monitor.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Writes one probe as a line indented by four spaces, which makes it an entry in the machine's
// list of children. The ids given by the caller have to equal the _objectId values 41 to 43 in the
// machine's references. Only the Hospital\Probe tag lets the probe hang somewhere; the outfit and
// hat tags are for hovering, so a probe let go over a patient is not put on her.
std::string Probe(const char* name, int id, float y) {
    return std::string("    - {name: ") + name + ", use: toys/draggable, at: [1.2, " + std::to_string(y) +
           "], with: {id: " + std::to_string(id) +
           R"(, picture: "emoji:🩺", size: [0.6, 0.6], tags: [{socketTag: {name: Hospital\Probe}}, {socketTag: {name: Default\CharOutfit}, onlyDetectHover: true}, {socketTag: {name: Default\CharHat}, onlyDetectHover: true}]}}
)";
}

class PatientMonitor : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        // Each probe starts at the same local place as its rest point, for example [1.2, 0.5] for
        // the body probe and Rest 2. The machine stands at height 0, so these local heights are
        // world heights too, and the tests compare against them directly. The screens start
        // inactive, so one that is shown has been switched on by the machine.
        LoadRoom(R"(
- name: Machine
  at: [4, 0]
  MWCHospitalMonitorMachine:
    monitor1: {_target: ./Heart probe, _objectId: 41, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}
    monitor2: {_target: ./Body probe, _objectId: 42, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}
    monitor3: {_target: ./Sound probe, _objectId: 43, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}
    pos1: ./Rest 1
    pos2: ./Rest 2
    pos3: ./Rest 3
    R_screen1: {_target: ./Heart, _objectId: 51}
    R_screen21: {_target: ./Head, _objectId: 52}
    R_screen2: {_target: ./Upper, _objectId: 53}
    R_screen3: {_target: ./Lower, _objectId: 54}
    R_screen4: {_target: ./Noise, _objectId: 55}
    R_screen5: {_target: ./Baby, _objectId: 56}
  children:
    - {name: Hooks, layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Hospital\Probe}, maxAcceptedItems: -1}}
    - {name: Rest 1, at: [1.2, 1.5]}
    - {name: Rest 2, at: [1.2, 0.5]}
    - {name: Rest 3, at: [1.2, -0.5]}
)" + Probe("Heart probe", 41, 1.5f) +
                 Probe("Body probe", 42, 0.5f) + Probe("Sound probe", 43, -0.5f) + R"(
    - {name: Heart, active: false, MWIdentifier: {ID: 51}}
    - {name: Head, active: false, MWIdentifier: {ID: 52}}
    - {name: Upper, active: false, MWIdentifier: {ID: 53}}
    - {name: Lower, active: false, MWIdentifier: {ID: 54}}
    - {name: Noise, active: false, MWIdentifier: {ID: 55}}
    - {name: Baby, active: false, MWIdentifier: {ID: 56}}
- name: Mother
  use: characters/woman
  at: [-4, -3.4]
  children:
    - name: Sprites
      children:
        - name: Outfit
          children: [{name: Dress, use: wearables/maternity_dress, MWIdentifier: {ID: 2}}]
        - name: Hat
          children: [{name: Sun hat, use: wearables/hat, with: {name: Sun hat, picture: "emoji:👒"}, MWIdentifier: {ID: 3}}]
- name: Aunt
  use: characters/woman
  at: [0, -3.4]
  children:
    - name: Sprites
      children:
        - name: Outfit
          children: [{name: Aunt's dress, use: wearables/maternity_dress, MWIdentifier: {ID: 4}}]
)");
        auto& machine = Machine();
        // The scene text names no clips, so they are handed over here, before the frames in which
        // the set-up is awaited.
        machine.heartSound = heart;
        machine.babySound = baby;
        machine.noiseSound = noise;
        machine.beepSound = beep;
        Frames(2);
        RunFor(0.6f);
        ASSERT_TRUE(machine.IsSetUp());
    }
    MWCHospitalMonitorMachine& Machine() { return Component<MWCHospitalMonitorMachine>("Machine"); }
    bool Shown(const char* screen) { return Named(screen).ActiveSelf(); }
    // The beeps still sounding (each is a second long, on a controller of its own).
    int Beeps() {
        int n = 0;
        // There may be no pool for the beep, as when none has sounded yet; that counts as zero. A
        // controller that has finished its beep is not counted, so the number falls again about a
        // second after each beep.
        if (const auto* pool = sound->Pool(*beep))
            for (const Ref<Core::MWAudioController>& c : *pool)
                n += c && c->IsPlaying();
        return n;
    }
    // Both women have a socket called Outfit, so the path starts with the patient's name to tell
    // them apart.
    Vec2 Outfit(const char* patient) {
        return Named(std::string(patient) + "/Sprites/Outfit").Get<MWSocket>()->WorldPosition();
    }
    // The machine holds back a probe by disabling the collider it is dragged by, while the probe
    // stays in sight.
    bool Takable(const char* probe) { return Thing(probe).Physics()->DraggableCollider()->Enabled(); }
    // Keeps the finger down after the press, so that BringTo can move the probe on; the test ends
    // the drag with Release.
    void PickUp(const char* probe) {
        Press(Thing(probe).WorldPosition());
        RunFor(0.3f);
    }
    // One clip for each sound lets a test tell which of them plays. These initialisers run when
    // the fixture is constructed, before SetUp hands the clips to the machine.
    Ref<Engine::AudioClip> heart = Clip("heart"), baby = Clip("baby"), noise = Clip("noise"), beep = Clip("beep");
};

TEST_F(PatientMonitor, TheProbesHangAtTheirRestPointsInTheMachine) {
    for (const char* probe : {"Heart probe", "Body probe", "Sound probe"}) {
        EXPECT_TRUE(Machine().BaseSocket()->Contains(Thing(probe))) << probe;
        EXPECT_TRUE(Takable(probe)) << probe;
        EXPECT_FALSE(Thing(probe).lockPosition);
    }
    // Rest 2 lies 0.5 above a machine at height 0.
    EXPECT_NEAR(Thing("Body probe").WorldPositionY(), 0.5f, 1e-4f);
}

TEST_F(PatientMonitor, TheUltrasoundHearsABabyInAPregnantDressAndNoiseInAPlainOne) {
    // Both women wear the same kind of dress. This state makes the aunt's the plain one, while the
    // mother's is left in its starting state, the pregnant one.
    Component<Engine::StateMachine>("Aunt's dress").SetState("State 1");
    PickUp("Sound probe");
    // The other two are held back as soon as one is out, before it has reached a patient.
    EXPECT_FALSE(Takable("Heart probe"));
    EXPECT_FALSE(Takable("Body probe"));
    BringTo(Thing("Sound probe"), Outfit("Mother"));
    Frames(3);
    EXPECT_TRUE(Shown("Baby"));
    EXPECT_FALSE(Shown("Noise"));
    EXPECT_TRUE(Playing(baby));
    // The probe was held there for several frames, yet it beeped once: the beep belongs to a new
    // reading, not to each frame.
    EXPECT_EQ(Beeps(), 1);
    // The probe goes from one patient to the other without being let go, so the change of reading
    // itself has to end the baby's picture and sound.
    BringTo(Thing("Sound probe"), Outfit("Aunt"));
    Frames(3);
    EXPECT_FALSE(Shown("Baby"));
    EXPECT_TRUE(Shown("Noise"));
    EXPECT_FALSE(Playing(baby));
    EXPECT_TRUE(Playing(noise));

    Release();
    // The reading ends with the release, while the probe is still on its way home.
    EXPECT_FALSE(Shown("Noise"));
    EXPECT_FALSE(Playing(noise));
    RunFor(0.2f);
    EXPECT_NEAR(Thing("Sound probe").WorldPositionY(), -0.5f, 1e-4f) << "home in about 0.18 s";
    // The probe is back in place already; these frames let the machine take it in again, after
    // which it is a child of the machine and the other probes can be taken.
    Frames(2);
    EXPECT_EQ(Thing("Sound probe").GetTransform().Parent(), &Named("Machine").GetTransform())
        << Thing("Sound probe").GetTransform().Parent()->Owner().Name();
    for (const char* probe : {"Heart probe", "Body probe", "Sound probe"})
        EXPECT_TRUE(Takable(probe)) << probe;
}

// The heart is heard at the clothes only; the second probe shows the head over a hat and the upper or the lower half
// of the body by the height it is held at, beeping at each new reading and no more.
TEST_F(PatientMonitor, TheHeartAndTheBodyReadings) {
    using D = MWDraggableObject;
    D& heartProbe = Thing("Heart probe");
    D& bodyProbe = Thing("Body probe");
    const Ref<MWSocket> hat = Named("Mother/Sprites/Hat").Get<MWSocket>();
    const Ref<MWSocket> outfit = Named("Mother/Sprites/Outfit").Get<MWSocket>();
    // The hover events are raised directly instead of by a drag, so the test chooses the socket
    // and no real overlap is needed.
    D::SimulateOnOverSocketEnter(heartProbe, &heartProbe, hat);
    EXPECT_FALSE(Shown("Heart"));
    EXPECT_EQ(Beeps(), 0);
    D::SimulateOnOverSocketEnter(heartProbe, &heartProbe, outfit);
    EXPECT_TRUE(Shown("Heart"));
    EXPECT_TRUE(Playing(heart));
    EXPECT_EQ(Beeps(), 1);
    D::SimulateOnOverSocketExit(heartProbe, &heartProbe, outfit);
    EXPECT_FALSE(Shown("Heart"));
    EXPECT_FALSE(Playing(heart));
    RunFor(1.1f); // the beep has ended

    const float y = outfit->WorldPositionY();
    const struct {
        // The socket decides before the height does: the first step puts the probe at the outfit's
        // height but names the hat, and the head is shown.
        Ref<MWSocket> socket;
        float dy;
        const char* shown;
        // A running total, not the beeps of one step. No time passes inside the loop, so every
        // beep of a second's length is still sounding when it is counted. The repeated Upper and
        // Lower readings leave the total at 2 and at 3.
        int beeps;
    } steps[] = {
        {hat, 0, "Head", 1},         {outfit, 0.2f, "Upper", 2},  {outfit, -0.4f, "Upper", 2},
        {outfit, -0.6f, "Lower", 3}, {outfit, -0.7f, "Lower", 3}, {outfit, 0, "Upper", 4},
    };
    for (const auto& s : steps) {
        // The height is set before the event because the reading is taken from where the probe is
        // at that moment. An offset of -0.4 still reads Upper and -0.6 reads Lower, so the border
        // lies between them, below the outfit's centre.
        bodyProbe.SetWorldPosition({bodyProbe.WorldPositionX(), y + s.dy});
        D::SimulateOnOverSocketHold(bodyProbe, &bodyProbe, s.socket);
        SCOPED_TRACE(s.shown);
        EXPECT_TRUE(Shown(s.shown));
        EXPECT_EQ(Beeps(), s.beeps);
    }
    EXPECT_FALSE(Shown("Lower"));
    // The machine remembers its last reading to know a new one; after an Upper reading the value
    // is 1.
    EXPECT_EQ(Machine().oldState, 1);
}

// ---- The bedside monitor.

class BedsideMonitor : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        // The bed stands outside the monitor and is reached by an absolute path. Its id, 70, is
        // repeated in the reference as _objectId, so the two change together.
        LoadRoom(R"(
- {name: Bed, at: [-3, -1.5], use: toys/socket, with: {id: 70, tag: Default\CharSleepAreaLeft, size: [3.4, 0.9]}}
- name: Monitor
  at: [3, 1]
  MWCHospitalMonitor: {R_socket: {_target: /Bed, _objectId: 70, _typeId: "Game:Mirrowen.Core.MWSocket"}}
  children:
    - name: Screen
      layer: 8
      BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:💚", "emoji:💗"], loop: true}
      SpriteRenderer: {sprite: "emoji:💚"}
- {name: Girl, use: characters/girl, at: [0, -3.4]}
)");
        Component<MWCHospitalMonitor>("Monitor").sound = beat;
        Frames(2);
        RunFor(0.2f);
    }
    bool Beating() { return Component<Extensions::MWESpriteAnimation>("Screen").isPlaying; }
    // The scene gives the screen a sprite, so an empty renderer shows that the monitor has cleared
    // it.
    bool Blank() { return !Component<Engine::SpriteRenderer>("Screen").GetSprite(); }
    // The controller found under the monitor is used without a null test, so this may be called
    // only once one exists there.
    bool Sounding() { return Named("Monitor").GetInChildren<Core::MWAudioController>(true)->IsPlaying(); }
    Ref<Engine::AudioClip> beat = Clip("beat");
};

TEST_F(BedsideMonitor, ATapShowsTheHeartbeatOnlyWhileTheBedHoldsSomeone) {
    EXPECT_TRUE(Blank()) << "blank from the start";
    // The screen has no offset of its own, so the monitor's position is also the point to tap.
    Tap({3, 1});
    EXPECT_FALSE(Beating()) << "an empty bed";
    MWSocket& bed = Component<MWSocket>("Bed");
    bed.Receive(Thing("Girl"));
    RunFor(0.3f);
    Tap({3, 1});
    EXPECT_TRUE(Beating());
    EXPECT_TRUE(Sounding());
    // The girl is still in bed: a second tap switches the line off by itself.
    Tap({3, 1});
    EXPECT_FALSE(Beating());
    EXPECT_TRUE(Blank());
    EXPECT_FALSE(Sounding());
    // Switched on again, so that taking the girl out has something to stop.
    Tap({3, 1});
    ASSERT_TRUE(Beating());
    bed.Remove(Thing("Girl"));
    // No frames run after the removal, so the monitor has to answer to the bed's change and not
    // wait for its next update.
    EXPECT_FALSE(Beating());
    EXPECT_FALSE(Sounding());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
