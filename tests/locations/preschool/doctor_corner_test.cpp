#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/doctor_corner/health_machine.hpp"
#include "locations/preschool/doctor_corner/medicines.hpp"
#include "locations/preschool/doctor_corner/patient_register.hpp"
#include "locations/preschool/doctor_corner/printer.hpp"

namespace Mirrowen::Locations {
namespace {

using Testing::LocationTest;

// The patient register on its own.
class PatientRegister : public LocationTest {
protected:
    PatientRegister() { Room(R"(- {name: Register, MWCPreschoolPatients: {}})"); }
    MWCPreschoolPatients& Patients() { return *MWCPreschoolPatients::Instance; }
};

TEST_F(PatientRegister, KeepsATroubleUntilItsOwnCureAndForgetsTheCuredLater) {
    Patients().AddPatient(7, 3);
    Patients().AddPatient(7, 1); // a registered child keeps what it has
    EXPECT_EQ(Patients().CheckForPatient(7), 3);
    EXPECT_FALSE(Patients().TryCurePatient(8, 3)); // not a patient
    EXPECT_FALSE(Patients().TryCurePatient(7, 2)); // another cure
    EXPECT_EQ(Patients().CheckForPatient(7), 3);
    RunFor(30);
    EXPECT_EQ(Patients().CheckForPatient(7), 3); // the ill are never forgotten
    EXPECT_TRUE(Patients().TryCurePatient(7, 3));
    EXPECT_EQ(Patients().CheckForPatient(7), 0);
    RunFor(10);
    EXPECT_TRUE(Patients().TryCurePatient(7, 4)); // healthy already: a second medicine changes nothing
    EXPECT_EQ(Patients().CheckForPatient(7), 0);
    RunFor(10.5f);
    EXPECT_EQ(Patients().CheckForPatient(7), MWCPreschoolPatients::NotRegistered);
}

TEST_F(PatientRegister, AHealthyChildIsForgottenAfterTwentySecondsAndASecondRegisterStepsAside) {
    Patients().AddPatient(5, 0);
    RunFor(19.5f);
    EXPECT_EQ(Patients().CheckForPatient(5), 0);
    RunFor(1);
    EXPECT_EQ(Patients().CheckForPatient(5), MWCPreschoolPatients::NotRegistered);

    MWCPreschoolPatients* first = MWCPreschoolPatients::Instance;
    const Ref<Engine::SceneObject> second(&Make("Second register"));
    second->Add<MWCPreschoolPatients>();
    Frames(2);
    EXPECT_EQ(MWCPreschoolPatients::Instance, first);
    EXPECT_FALSE(second);
}

// The doctor corner in small: the machine with its screens, the scanner, a register, the printer with a card stack
// per trouble (two troubles here), a medicine for trouble 1 and a girl.
constexpr const char* Corner = R"(
- {name: Register, MWCPreschoolPatients: {}}
- name: Machine
  at: [-4, 2]
  MWCPreschoolHealthMachine:
    countDownFrames: ["emoji:3️⃣", "emoji:2️⃣"]
    adverts: ["emoji:🍎", "emoji:⚽"]
    screen1: ./One
    screen2: ./Two
    conditions1: ["emoji:😊", "emoji:🤒"]
    conditions2: ["emoji:💚", "emoji:🌡️"]
    rPrinter: {_target: /Printer, _objectId: 0, _typeId: "Game:Mirrowen.Locations.MWCPreschoolPrinter"}
  children:
    - {name: One, active: false, SpriteRenderer: {sprite: "emoji:⬛"}}
    - {name: Two, at: [1.5, 0], SpriteRenderer: {sprite: "emoji:❤️"}}
- name: Scanner
  at: [-1, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolHealthMachineScanner: {origin: [-1, 2, 0], healthMachine: /Machine}
- name: Printer
  at: [4, 1]
  MWCPreschoolPrinter:
    frames: ["emoji:⬜", "emoji:📄"]
    animationSpeed: 0.1
    rSocket: {_target: /Tray, _objectId: 0, _typeId: "Game:Mirrowen.Core.MWSocket"}
    rPrintSpawners:
      - {_target: ./Well, _objectId: 0, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
      - {_target: ./Fever, _objectId: 0, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rPrinter: {_target: ./Body}
  children:
    - {name: Body, SpriteRenderer: {sprite: "emoji:⬜"}}
    - name: Well
      BoxCollider2D: {size: [0.4, 0.4], isTrigger: true, enabled: false}
      MWClickableObject: {actAsBackground: false}
      MWClickSpawner: {poolTransform: ./pool, spawnTarget: /Tray, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: pool
          children:
            - {name: Well card 1, use: toys/draggable, with: {id: 9101, picture: "emoji:😊", tags: [{socketTag: {name: Doctor\CardTray}}]}}
            - {name: Well card 2, use: toys/draggable, with: {id: 9102, picture: "emoji:😊", tags: [{socketTag: {name: Doctor\CardTray}}]}}
    - name: Fever
      BoxCollider2D: {size: [0.4, 0.4], isTrigger: true, enabled: false}
      MWClickableObject: {actAsBackground: false}
      MWClickSpawner: {poolTransform: ./pool, spawnTarget: /Tray, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: pool
          children:
            - {name: Fever card, use: toys/draggable, with: {id: 9103, picture: "emoji:🤒", tags: [{socketTag: {name: Doctor\CardTray}}]}}
- {name: Tray, use: toys/socket, at: [4, 0], with: {id: 9104, tag: Doctor\CardTray, size: [2, 1]}}
- name: Pills
  use: toys/draggable
  at: [-5, -2.8]
  with: {id: 9105, picture: "emoji:💊", size: [0.8, 0.8]}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}
- {name: Syrup, use: toys/draggable, at: [-4, -2.8], with: {id: 9106, picture: "emoji:🧪", size: [0.8, 0.8]}}
- {name: Drops, use: toys/draggable, at: [-3, -2.8], with: {id: 9107, picture: "emoji:💧", size: [0.8, 0.8]}}
- name: Cures
  MWCPreschoolCures:
    curesA:
      - {cure: {_target: /Pills, _objectId: 9105, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}, subscription: OnHoverEnter}
      - {cure: {_target: /Syrup, _objectId: 9106, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}, subscription: OnSocketEnter}
      - {cure: {_target: /Drops, _objectId: 9107, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}, subscription: OnSocketReceive}
- {name: Girl, use: characters/girl, at: [1, -3.4], MWIdentifier: {ID: 9100}}
)";

class DoctorCorner : public LocationTest {
protected:
    DoctorCorner() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
        Room(Corner);
        Frames(3);
    }
    ~DoctorCorner() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pool = nullptr;
    MWCPreschoolHealthMachine& Machine() { return Component<MWCPreschoolHealthMachine>("Machine"); }
    MWCPreschoolPatients& Patients() { return *MWCPreschoolPatients::Instance; }
    Engine::SpriteRenderer& Screen(const char* name) { return Component<Engine::SpriteRenderer>(name); }
    std::string Shows(const char* screen) { return Screen(screen).GetSprite()->Name(); }
    bool Lit(const char* screen) { return Named(screen).ActiveSelf(); }
    // The card the tray holds now, by name; "" for none.
    std::string InTray() {
        auto& tray = Component<MWSocket>("Tray");
        return tray.Count() ? std::string(tray.FirstChild()->Owner().Name()) : "";
    }
    // Picks up the scanner and holds it over the girl's middle.
    void ScanGirl() {
        Press({-1, 2});
        DragTo({1, -1.8});
    }
    static constexpr Vec2 Away{-3, 0};
};

TEST_F(DoctorCorner, AChildNotYetRegisteredDrawsATroubleThatTheScreensAndTheCardShow) {
    ScanGirl();
    RunFor(1.5f);
    const int code = Patients().CheckForPatient(9100);
    ASSERT_TRUE(code == 0 || code == 1);
    EXPECT_EQ(Shows("One"), code ? "emoji:🤒" : "emoji:😊");
    EXPECT_EQ(InTray(), code ? "Fever card" : "Well card 1");
}

TEST_F(DoctorCorner, AScanCountsDownThenShowsTheTroubleAndPrintsItsCard) {
    Patients().AddPatient(9100, 1);
    ScanGirl();
    EXPECT_TRUE(Lit("One"));
    EXPECT_EQ(Shows("One"), "emoji:3️⃣");
    RunFor(0.8f);
    EXPECT_EQ(Shows("One"), "emoji:2️⃣");
    EXPECT_EQ(InTray(), "");
    RunFor(0.7f); // two pictures of 0.7 s each, then the examination
    EXPECT_EQ(Patients().CheckForPatient(9100), 1);
    EXPECT_EQ(Shows("One"), "emoji:🤒");
    EXPECT_EQ(Shows("Two"), "emoji:🌡️");
    EXPECT_EQ(InTray(), "Fever card");
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Printer/Body").GetSprite()->Name(), "emoji:📄");
    RunFor(5.1f);
    // Over: the big screen goes dark and the adverts begin at their first picture.
    EXPECT_FALSE(Lit("One"));
    EXPECT_EQ(Shows("Two"), "emoji:🍎");
    EXPECT_TRUE(Machine().advCo.IsRunning());
    // Still over the girl nothing more happens; off and back on, a new scan shows the same trouble.
    RunFor(3);
    EXPECT_FALSE(Lit("One"));
    DragTo(Away);
    DragTo({1, -1.8});
    RunFor(1.5f);
    EXPECT_EQ(Shows("One"), "emoji:🤒");
    Release();
    RunFor(1);
    EXPECT_NEAR(Named("Scanner").GetTransform().Position().x, -1, 0.05f); // glided back to its hook
}

TEST_F(DoctorCorner, LeavingTheChildDuringTheCountDownStopsItButNotAnExaminationUnderWay) {
    ScanGirl();
    RunFor(0.5f);
    DragTo(Away);
    EXPECT_FALSE(Lit("One"));
    RunFor(2);
    EXPECT_EQ(InTray(), "");
    EXPECT_EQ(Patients().CheckForPatient(9100), MWCPreschoolPatients::NotRegistered);

    Patients().AddPatient(9100, 0);
    DragTo({1, -1.8});
    RunFor(1.6f);
    DragTo(Away); // the examination has begun: it runs its five seconds
    RunFor(1);
    EXPECT_TRUE(Lit("One"));
    EXPECT_EQ(Shows("One"), "emoji:😊");
    EXPECT_EQ(InTray(), "Well card 1");
    RunFor(4.5f);
    EXPECT_FALSE(Lit("One"));
}

TEST_F(DoctorCorner, LettingGoDuringTheCountDownStillExaminesWithTheBigScreenDark) {
    Patients().AddPatient(9100, 1);
    ScanGirl();
    RunFor(0.3f);
    Release();
    EXPECT_FALSE(Lit("One"));
    RunFor(1.5f);
    EXPECT_EQ(InTray(), "Fever card");
    EXPECT_EQ(Shows("Two"), "emoji:🌡️");
}

TEST_F(DoctorCorner, TheRightMedicineAtTheMouthCuresAndTheNextCardIsTheHealthyOne) {
    Patients().AddPatient(9100, 1);
    ScanGirl();
    RunFor(7);
    Release();
    RunFor(1);
    ASSERT_EQ(InTray(), "Fever card");
    const Vec3 mouth = Named("Girl/Sprites/Mouth").GetTransform().Position();

    // The pills cure trouble 1 only: a child with trouble 0 or unknown is left as it is.
    Press({-5, -2.8});
    BringTo(Thing("Pills"), {mouth.x, mouth.y});
    RunFor(0.3f);
    Release();
    EXPECT_EQ(Patients().CheckForPatient(9100), 0);

    ScanGirl();
    RunFor(1.6f);
    // The fever card in the tray drops out for the new one.
    EXPECT_EQ(InTray(), "Well card 1");
    EXPECT_FALSE(Named("Fever card").GetTransform().Parent() == &Named("Tray").GetTransform());
}

TEST_F(DoctorCorner, EachMedicineCuresAtTheMomentItIsWiredFor) {
    auto& hand = Component<MWSocket>("Girl/Sprites/Left hand");
    struct Case {
        const char* medicine;
        bool heldOver; // held over the hand, else taken into it
        bool cures;
    } cases[] = {
        {"Syrup", false, false}, // wired to the moment it is held over
        {"Drops", true, false},  // wired to the moment the hand takes it
        {"Syrup", true, true},
        {"Drops", false, true},
    };
    for (const Case& c : cases) {
        Patients().patients[9100] = 1;
        auto& medicine = Thing(c.medicine);
        (c.heldOver ? medicine.OnOverSocketEnter : medicine.OnOverSocketRecieve)
            .Raise(Ref<Core::MWBehaviour>(&medicine), Ref<MWSocket>(&hand));
        EXPECT_EQ(Patients().CheckForPatient(9100), c.cures ? 0 : 1) << c.medicine << (c.heldOver ? " over" : " in");
    }
    // A child who is no patient is not written in by a medicine.
    Patients().patients.clear();
    Thing("Syrup").OnOverSocketEnter.Raise(Ref<Core::MWBehaviour>(&Thing("Syrup")), Ref<MWSocket>(&hand));
    EXPECT_EQ(Patients().CheckForPatient(9100), MWCPreschoolPatients::NotRegistered);
}

TEST_F(DoctorCorner, AnEmptyStackPrintsNothingButTheOldCardStillDrops) {
    Patients().AddPatient(9100, 1);
    auto& printer = Component<MWCPreschoolPrinter>("Printer");
    printer.Spawn(1);
    Frames(2);
    ASSERT_EQ(InTray(), "Fever card");
    printer.Spawn(1); // its only card is out
    Frames(2);
    EXPECT_EQ(InTray(), "");
    printer.Spawn(5); // a code without a stack
    Frames(2);
    EXPECT_EQ(InTray(), "");
    printer.Spawn(0);
    Frames(2);
    EXPECT_EQ(InTray(), "Well card 1");
}

} // namespace
} // namespace Mirrowen::Locations
