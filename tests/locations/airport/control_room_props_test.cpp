// The control room's printer, its pack of paper and the binoculars' stand, under real carries and taps.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/control_room/binoculars.hpp"
#include "locations/airport/control_room/printer.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Puts the control room's props into small YAML rooms, moves them by carries and presses, and
// reads the outcome from sprite names, active states, sockets and transforms. Sheet writes one
// draggable sheet as a single YAML line, tagged both for the printer and for the pack, so one
// helper serves the printer, pack and tray tests. ControlRoomProps keeps a pool manager for the
// length of a test and holds the readers the tests share. Effects that take time are checked after
// RunFor or Frames has let the game go on, so the waits are part of what is tested.
std::string Sheet(int n, float x) {
    return "- {name: Blank_Paper " + std::to_string(n) + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.4], with: {id: " + std::to_string(21300 + n) +
           ", picture: art/airport/control_room/sheet_blank, size: [0.7, 0.9], tags: [{socketTag: {name: "
           "Airport\\Paper}}, {socketTag: {name: Airport\\PaperPack}}]}}\n";
}

// The constructor runs before a test's body, so the pool manager is there before that test loads
// its room.
class ControlRoomProps : public AirportTest {
protected:
    ControlRoomProps() {
        // Made outside any scene, so it is woken by hand here and destroyed by hand in the
        // destructor.
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~ControlRoomProps() override {
        // Skipped when something has destroyed the manager already, so that it is not destroyed
        // twice.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
    }
    Core::MWPoolManager* pool = nullptr;
    // The extra YAML is glued on after the printer's own entry, so it must start with a list item
    // at the left margin, as Sheet gives it.
    void Printer(const std::string& more) {
        Room(R"(
- name: Printer
  use: toys/socket
  with: {id: 21390, tag: Airport\Paper, size: [1.6, 1]}
  MWCAirportPrinter:
    led: ./Lamp
    ledOn: art/airport/control_room/led_on
    ledOff: art/airport/control_room/led_off
    printerSpr: ./Picture
    printAnimSprites: [art/airport/control_room/printer_print_1, art/airport/control_room/printer_print_2]
    emptySprite: art/airport/control_room/printer_empty
    printedPaper: art/airport/control_room/sheet_printed
  children: [{name: Picture, SpriteRenderer: {}}, {name: Lamp, SpriteRenderer: {}}]
)" + more);
    }
    // The name is searched for a part such as sheet_blank rather than compared whole, so a folder
    // or ending in it does not matter.
    std::string Look(const std::string& sheet) { return Thing(sheet).Sprites()->MainSprite()->GetSprite()->Name(); }
    // The x scale of the picture, not of the thing itself: 1 as drawn, -1 when it is mirrored.
    static float Mirror(MWDraggableObject& thing) { return thing.Sprites()->GetTransform().LocalScale().x; }
    std::string PrinterLook() { return Find("Printer/Picture").Get<Engine::SpriteRenderer>()->GetSprite()->Name(); }
};

// One sheet goes through the whole cycle. It is still blank 1 s after it was put in and printed by
// 2.5 s; the second visit then finds a sheet that no longer counts as blank.
TEST_F(ControlRoomProps, ABlankSheetIsPrintedAndAPrintedOneThrownOut) {
    Printer(Sheet(1, -4));
    Carry(Thing("Blank_Paper 1").WorldPosition(), {0, 0});
    RunFor(1);
    EXPECT_NE(Look("Blank_Paper 1").find("sheet_blank"), std::string::npos) << "still blinking";
    RunFor(1.5f);
    EXPECT_NE(Look("Blank_Paper 1").find("sheet_printed"), std::string::npos);
    EXPECT_NE(Find("Printer/Lamp").Get<Engine::SpriteRenderer>()->GetSprite()->Name().find("led_on"),
              std::string::npos);

    Carry(Thing("Blank_Paper 1").WorldPosition(), {-4, -2});
    EXPECT_NE(PrinterLook().find("printer_empty"), std::string::npos);
    Carry(Thing("Blank_Paper 1").WorldPosition(), {0, 0});
    EXPECT_FALSE(Thing("Blank_Paper 1").CurrentSocketParent()) << "printed already: thrown out";
}

// The sheet leaves after 0.3 s, well inside the blinking that the test above still sees at 1 s.
// The 3 s that follow are longer than a whole print takes, so a print left running would show on
// the sheet or on the printer.
TEST_F(ControlRoomProps, ASheetTakenOutWhileTheLampBlinksStaysBlank) {
    Printer(Sheet(1, -4));
    Carry(Thing("Blank_Paper 1").WorldPosition(), {0, 0});
    RunFor(0.3f);
    Carry(Thing("Blank_Paper 1").WorldPosition(), {-4, -2});
    RunFor(3);
    EXPECT_NE(Look("Blank_Paper 1").find("sheet_blank"), std::string::npos);
    EXPECT_NE(PrinterLook().find("printer_empty"), std::string::npos);
}

TEST_F(ControlRoomProps, ThePackShowsHowManySheetsAreLeft) {
    // This local string hides the fixture's pool manager of the same name; it collects the sheets,
    // indented to stand as children of Pool.
    std::string pool;
    for (int n = 1; n <= 7; ++n)
        pool += "        " + Sheet(n, 0).substr(0, Sheet(n, 0).size() - 1) + "\n";
    Room(R"(
- name: Pack
  use: toys/spawner
  with: {picture: art/airport/control_room/pack_unopened, tag: Airport\PaperPack, pause: 0}
  MWCAirportPaperPack: {spawner: ., unopenedState: ./Picture, fullState: ./Full, halfState: ./Half, emptyState: ./Empty}
  children:
    - {name: Full, active: false}
    - {name: Half, active: false}
    - {name: Empty, active: false}
    - name: Pool
      children:
)" + pool);
    // Gives the first active state in this order, so a second one active at the same time would go
    // unnoticed.
    auto shown = [&] {
        for (const char* state : {"Picture", "Full", "Half", "Empty"})
            if (Find(std::string("Pack/") + state).ActiveSelf())
                return std::string(state);
        return std::string("none");
    };
    EXPECT_EQ(shown(), "Picture") << "unopened until the first sheet";
    // The taps add up: one sheet out shows Full, two show Half, and the seventh, the last in the
    // pool, shows Empty. What shows between the third and the sixth is not checked.
    const std::pair<int, const char*> steps[] = {{1, "Full"}, {1, "Half"}, {5, "Empty"}};
    for (const auto& [taps, state] : steps) {
        for (int i = 0; i < taps; ++i) {
            Press({0, 0});
            // Dragging takes the sheet off the pack. In the last step the drops run from x = 3 to
            // x = 5, half a unit apart, clear of the pack at the origin.
            DragTo({3.f + i * 0.5f, -2});
            Release();
            RunFor(0.2f);
        }
        EXPECT_EQ(shown(), state);
    }
}

TEST_F(ControlRoomProps, TheStandHoldsBinocularsByAnyCaseAndDropsTheRest) {
    Room(R"(
- {name: Stand, use: toys/socket, with: {id: 21380, tag: Airport\Binoculars}, MWCAiportBinocularSocket: {}}
)");
    // All three things carry the stand's tag, so the tag cannot be what turns the cup away: the
    // name decides. The second name has capitals and no final s, so neither the case nor the
    // plural may matter.
    const std::pair<const char*, bool> names[] = {{"Binoculars", true}, {"my BINOCULAR", true}, {"Cup", false}};
    int id = 21381;
    for (const auto& [name, held] : names) {
        // Each thing is loaded into the room that is already there, beside the ones before it, and
        // so needs an id of its own: 21381, 21382, 21383.
        LoadScene("- {name: \"" + std::string(name) +
                  "\", use: toys/draggable, at: [-4, -3.4], with: {id: " + std::to_string(id++) +
                  ", picture: \"emoji:🔭\", size: [0.8, 0.6], tags: [{socketTag: {name: "
                  "Airport\\Binoculars}}]}}\n");
        Frames(2);
        auto& thing = Thing(name);
        Carry(thing.WorldPosition(), {0, 0});
        EXPECT_EQ(static_cast<bool>(thing.CurrentSocketParent()), held) << name;
        if (!held) {
            EXPECT_FLOAT_EQ(Mirror(thing), 1) << "what falls off is left as it was";
            continue;
        }
        EXPECT_NEAR(thing.WorldRotation(), 12, 0.01f);
        EXPECT_FLOAT_EQ(Mirror(thing), -1) << "turned towards the window";
        // Besides showing that the tilt of 12 degrees goes, this clears the stand for the next
        // name.
        Carry(thing.WorldPosition(), {3, -2});
        EXPECT_NEAR(thing.WorldRotation(), 0, 0.01f) << "taken off, level again";
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(ControlRoomProps, AnAnimationStandsStillOutsideItsRoomsAndGoesOnInThem) {
    Room(R"(
- {name: Fan, Animator: {}, MWCAirportAnimationCulling: {animator: ., allowedRooms: [{RoomName: Hall}]}}
)");
    auto& animator = *Find("Fan").Get<Engine::Animator>();
    // A speed other than 1 shows that the animator's own speed comes back and not a fixed default.
    animator.SetSpeed(1.5f);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.Speed(), 0);
    // The second forbidden room matters: if the speed were noted again on entering it, the 0 set
    // in the kitchen would be kept, and the hall would bring back 0 instead of 1.5.
    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.Speed(), 0);
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.Speed(), 1.5f) << "back at its own speed";
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// Sheets are made by calling the spawner, not by a finger, so nothing but the tray's own rule can
// take the older ones off it. Three spawns use up the three sheets in the pool.
TEST_F(ControlRoomProps, ASpawnerThatKeepsOnlyItsNewestLetsTheOlderFall) {
    std::string pool;
    for (int n = 1; n <= 3; ++n)
        pool += "        " + Sheet(n, 0).substr(0, Sheet(n, 0).size() - 1) + "\n";
    Room(R"(
- name: Tray
  use: toys/spawner
  with: {picture: art/airport/control_room/pack_full, tag: Airport\PaperPack, pause: 0}
  MWClickSpawner: {generateInPointer: false, spawnTarget: .}
  MWCAirportDiscardLast: {}
  children:
    - name: Pool
      children:
)" + pool);
    auto out = [&] {
        int n = 0;
        for (int i = 1; i <= 3; ++i) {
            auto& sheet = Thing("Blank_Paper " + std::to_string(i));
            // A sheet still waiting hangs under Pool and one that has fallen no longer has the
            // tray as its parent, so neither counts; the parent must be the tray itself.
            n += sheet.Owner().ActiveInHierarchy() && sheet.GetTransform().Parent() == &Find("Tray").GetTransform();
        }
        return n;
    };
    auto& spawner = Component<Core::MWClickSpawner>("Tray");
    for (int spawns = 1; spawns <= 3; ++spawns) {
        ASSERT_TRUE(spawner.GenerateNewItem());
        RunFor(0.3f);
        EXPECT_EQ(out(), 1) << "after " << spawns << " only the newest stays on the tray";
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
