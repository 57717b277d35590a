// The office's scanner and printer with things put on its glass: a scan and its sheet, the copies of a report and
// the six that may lie about, a photograph that drops off again, and each scanned thing given back even when scans
// overlap or no sheet is left to print. And the lamps, which finish only with all nine segments showing.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/first_floor/printer.hpp"
#include "locations/police/first_floor/scanner_lights.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a printer room from generated text and reads what happens in it as time runs. Segments
// and SegmentObjects write the two matching halves of the lamps, the list of paths and the objects
// behind them, and the free function Office joins them with a pool of as many sheets as asked.
// PrinterTest makes the pool manager before any room exists; its own Office then builds the room
// and waits for the printer to start. The printer tests put things on the glass and check
// colliders, positions, sound and the list of copies. The last test makes its own room with three
// sets of lamps.
std::string Segments(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i)
        list += (i > 1 ? ", ./Segment " : "./Segment ") + std::to_string(i);
    return list;
}

// The names must match the paths that Segments writes for the same count. The indent has to put
// the entries among the children of the lamps' object, which sits at a different depth in each of
// the two rooms built here.
std::string SegmentObjects(int count, const char* indent) {
    std::string objects;
    for (int i = 1; i <= count; ++i)
        objects += std::string(indent) + "- {name: Segment " + std::to_string(i) + ", active: false}\n";
    return objects;
}

// Sheets to print, as many as asked; things for the glass, one of them a report and one a photograph.
std::string Office(int sheets) {
    // Sheet ids run from 911 upwards and the badge has 931, so more than twenty sheets would give
    // two things the same id.
    std::string pool;
    for (int i = 1; i <= sheets; ++i)
        pool += "              - {name: Sheet " + std::to_string(i) +
                ", use: toys/draggable, with: {id: " + std::to_string(910 + i) +
                R"(, picture: "emoji:📄", size: [0.8, 1], tags: [{socketTag: {name: Police\Tray}}]}}
)";
    // The printer's moveTo is the tray's own position, (4, -2), which is where the tests expect a
    // finished sheet. The report carries the tags of both the glass and the tray, so it can be
    // scanned and its copies can lie in the tray. The button starts with its collider disabled.
    return R"(
- name: Tray
  use: toys/socket
  at: [4, -2]
  with: {id: 901, tag: Police\Tray, size: [1.2, 1.2], capacity: -1}
  MWSocket: {GoToAnchorX: false, GoToAnchorY: false, MoveToAnimation: false}
- name: Printer
  MWCPolicePrinter:
    spawnerObj: ./Paper
    moveTo: [4, -2]
    button: ./Button
    socketChar: ./Glass/Doll place
    socketObj: ./Glass
    scanSound: sounds/whirr
    printSound: sounds/printer
    scannerLights: {_target: ./Lamps, _objectId: 905, _typeId: "Game:Mirrowen.Locations.MWCPoliceScannerLights"}
    poolSocket: /Tray
  children:
    - name: Glass
      use: toys/socket
      at: [0, 1]
      with: {id: 902, tag: Police\ScannerGlass, size: [2, 1]}
      children:
        - {name: Doll place, use: toys/socket, at: [0, -0.2], with: {id: 903, tag: Default\CharSitArea, size: [1.4, 1]}}
    - name: Button
      at: [-3, -2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}
      MWClickableObject: {actAsBackground: false}
    - name: Lamps
      MWIdentifier: {ID: 905}
      MWCPoliceScannerLights: {loadingList: [)" +
           Segments(9) + R"(], redLight: ./Red, greenLight: ./Green}
      children:
        - {name: Red, SpriteRenderer: {sprite: "emoji:🔴", enabled: false}}
        - {name: Green, SpriteRenderer: {sprite: "emoji:🟢"}}
)" + SegmentObjects(9, "        ") +
           R"(    - name: Paper
      at: [0, -1]
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Tray, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
)" + pool + R"(
- {name: Badge, use: toys/draggable, at: [-4, 2], with: {id: 931, picture: "emoji:⭐", size: [0.8, 0.8], tags: [{socketTag: {name: Police\ScannerGlass}}]}}
- {name: Whistle, use: toys/draggable, at: [-5, 2], with: {id: 932, picture: "emoji:📯", size: [0.8, 0.8], tags: [{socketTag: {name: Police\ScannerGlass}}]}}
- {name: paper_report, use: toys/draggable, at: [-2, 2], with: {id: 933, picture: "emoji:📃", size: [0.8, 1], tags: [{socketTag: {name: Police\ScannerGlass}}, {socketTag: {name: Police\Tray}}]}}
- {name: photo_booth picture, use: toys/draggable, at: [2, 2], with: {id: 934, picture: "emoji:🖼️", size: [0.8, 0.8], tags: [{socketTag: {name: Police\ScannerGlass}}]}}
)";
}

// Each test calls Office itself, because the number of sheets left in the pool is part of what it
// checks.
class PrinterTest : public LocationTest {
protected:
    PrinterTest() {
        pools = new Core::MWPoolManager();
        // The manager is made by hand and is not part of the room, so the fixture wakes it itself.
        pools->HandleAwake();
    }
    ~PrinterTest() override {
        Engine::DestroyImmediate(*pools);
        // The static pointer would otherwise outlive the destroyed manager and reach the next
        // test.
        Core::MWPoolManager::Instance = nullptr;
    }
    void Office(int sheets) {
        // The qualifier is needed: this member hides the free function of the same name, and a
        // plain call would call itself without end.
        Room(Testing::Office(sheets));
        RunFor(0.2f); // the printer's start
    }
    MWCPolicePrinter& Printer() { return Component<MWCPolicePrinter>("Printer"); }
    MWSocket& Glass() { return Component<MWSocket>("Glass"); }
    void Put(const char* thing) {
        // A refused thing ends only this helper, before its frame has run, and the test goes on;
        // the name in the message tells which one it was.
        ASSERT_TRUE(Glass().Receive(Thing(thing), false, true)) << thing;
        Frames(1);
    }
    void TakeOff(const char* thing) {
        Glass().Remove(Thing(thing));
        Frames(1);
    }
    bool Touchable(const char* thing) { return Named(thing).Get<Engine::BoxCollider2D>()->Enabled(); }
    bool Humming() {
        // Goes through the audio controllers under the printer and compares clips, because the
        // print has a sound of its own that must not count as the hum. The source is checked
        // first, since a controller may have none.
        for (const Ref<MWAudioController>& c : Named("Printer").GetAllInChildren<MWAudioController>(true))
            if (c->Source() && c->Source()->Clip() == Printer().scanSound && c->IsPlaying())
                return true;
        return false;
    }
    bool ButtonOn() { return Named("Button").Get<Engine::BoxCollider2D>()->Enabled(); }
    Vec2 At(const char* thing) { return Thing(thing).WorldPosition(); }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PrinterTest, AThingOnTheGlassIsScannedAtOnceAndItsSheetSlidesOutToTheTray) {
    Office(2);
    Put("Badge");
    EXPECT_TRUE(Named("Red").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Humming());
    EXPECT_FALSE(Touchable("Badge")) << "untouchable while it is scanned";
    EXPECT_FALSE(ButtonOn()) << "locked";
    // The sheet leaves the pool and counts as lying in the tray from the first frame, long before
    // it has slid there.
    ASSERT_TRUE(Named("Sheet 1").ActiveSelf());
    EXPECT_TRUE(Component<MWSocket>("Tray").Contains(Thing("Sheet 1")));
    EXPECT_EQ(Thing("Sheet 1").SortingOrder(), 1);
    RunFor(1.4f);
    EXPECT_FALSE(Humming()) << "the hum gives way to the print";
    // 2.5 s after the scan began, the sheet has arrived and both it and the badge can be touched
    // again.
    RunFor(1.1f);
    EXPECT_NEAR(At("Sheet 1").x, 4, 1e-3);
    EXPECT_NEAR(At("Sheet 1").y, -2, 1e-3);
    EXPECT_TRUE(Thing("Sheet 1").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Touchable("Badge"));
    // This brings the total to 6 s, just short of the 6.5 s lock; the next 0.6 s lead just past
    // it.
    RunFor(3.5f);
    EXPECT_FALSE(ButtonOn()) << "the lock lasts 6.5 s";
    RunFor(0.6f);
    EXPECT_TRUE(ButtonOn());
    EXPECT_TRUE(Named("Green").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Named("Red").Get<Engine::SpriteRenderer>()->Enabled());
}

// Each scan remembers its own thing: a second scan before the first sheet is out, and a scan with no sheet left,
// both give back what they scanned, and the hum of a scan without a sheet ends.
TEST_F(PrinterTest, EveryScanGivesItsThingBackWhenScansOverlapOrNoSheetIsLeft) {
    // The badge uses up the single sheet, so the whistle's scan finds the pool empty.
    Office(1);
    Put("Badge");
    // Removed while its scan still runs and its collider is off. The scan must remember the badge
    // itself, since by its end the whistle is on the glass.
    TakeOff("Badge");
    Put("Whistle"); // no sheet is left for it
    RunFor(3);
    EXPECT_TRUE(Touchable("Badge"));
    EXPECT_TRUE(Touchable("Whistle"));
    EXPECT_FALSE(Humming());
}

TEST_F(PrinterTest, AReportIsCopiedAndOnlyTheSeventhCopyTakesTheOldestsPlace) {
    Office(2);
    // These references do not keep a copy alive: one whose object has been destroyed tests as
    // false, which the check for the oldest copy relies on.
    std::vector<Ref<MWDraggableObject>> made;
    for (int i = 0; i < 6; ++i) {
        Put("paper_report");
        ASSERT_EQ(Printer().cloneList.size(), static_cast<std::size_t>(i + 1));
        made.push_back(Printer().cloneList.back());
        TakeOff("paper_report");
    }
    // Twelve frames have passed since the first copy was made, one for each Put and TakeOff, and
    // it is still at the slot. It reaches the tray during the wait below.
    EXPECT_NEAR(made[0]->WorldPosition().x, MWCPolicePrinter::CopyOut.x, 1e-3) << "a copy comes out of the slot";
    EXPECT_TRUE(Component<MWSocket>("Tray").Contains(*made[0]));
    RunFor(2.5f);
    EXPECT_NEAR(made[0]->WorldPosition().x, 4, 1e-3);
    // Searched for and not compared whole, so the copy's name may have something added to it.
    EXPECT_NE(made[0]->Owner().Name().find("paper_report"), std::string::npos);
    Put("Badge"); // a scan, not a copy: every copy stays
    TakeOff("Badge");
    // The handler is called directly, because the button is still locked after the badge's scan.
    Printer().Button_OnPointerDown(); // an empty glass: nothing at all
    EXPECT_EQ(Printer().cloneList.size(), 6u);
    EXPECT_TRUE(made[0]);
    // The seventh copy: the oldest is destroyed and the new one joins the end, so the size stays 6
    // and the second copy moves to the front.
    Put("paper_report");
    Frames(1);
    EXPECT_EQ(Printer().cloneList.size(), 6u);
    EXPECT_FALSE(made[0]) << "the oldest copy is gone";
    EXPECT_EQ(Printer().cloneList.front(), made[1]);
}

TEST_F(PrinterTest, APhotographIsScannedAndDropsOffLeavingTheGlassFreeForADoll) {
    Office(1);
    Put("photo_booth picture");
    EXPECT_TRUE(Named("Sheet 1").ActiveSelf());
    // It has left the glass within the single frame of Put, although its scan goes on and its
    // collider comes back only later.
    EXPECT_FALSE(Glass().Contains(Thing("photo_booth picture")));
    EXPECT_TRUE(Named("Doll place").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Named("Glass").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(3);
    EXPECT_TRUE(Touchable("photo_booth picture"));
}

// A lamp cycle ends on the green lamp only with nine segments that all show.
TEST_F(PrinterTest, TheLampsTurnGreenOnlyWhenAllNineSegmentsShow) {
    // With ninthHidden set, the segments argument is not used: eight segments are direct children
    // and the ninth sits under an inactive parent. That ninth is active itself but still does not
    // show, which tells a check of the whole hierarchy from one of the segment's own flag.
    auto lamps = [](const char* name, int segments, bool ninthHidden) {
        std::string yaml = std::string("- name: ") + name + "\n  MWCPoliceScannerLights: {loadingList: [" +
                           (ninthHidden ? Segments(8) + ", ./Hidden/Segment 9" : Segments(segments)) +
                           "], redLight: ./Red, greenLight: ./Green}\n  children:\n" +
                           "    - {name: Red, SpriteRenderer: {sprite: \"emoji:🔴\"}}\n" +
                           "    - {name: Green, SpriteRenderer: {sprite: \"emoji:🟢\"}}\n" +
                           SegmentObjects(ninthHidden ? 8 : segments, "    ");
        if (ninthHidden)
            yaml += "    - {name: Hidden, active: false, children: [{name: Segment 9}]}\n";
        return yaml;
    };
    Room(lamps("Nine", 9, false) + lamps("Eight", 8, false) + lamps("Ninth hidden", 9, true));
    const struct {
        const char* lamps;
        bool green;
    } cases[] = {{"Nine", true}, {"Eight", false}, {"Ninth hidden", false}};
    // All three sets start together, so a single wait covers their cycles.
    for (const auto& c : cases)
        Component<MWCPoliceScannerLights>(c.lamps).StartWait();
    RunFor(6.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lamps);
        // Looked up by path, because each set has a Red and a Green of its own.
        EXPECT_EQ(Find(std::string(c.lamps) + "/Green").Get<Engine::SpriteRenderer>()->Enabled(), c.green);
        EXPECT_EQ(Find(std::string(c.lamps) + "/Red").Get<Engine::SpriteRenderer>()->Enabled(), !c.green);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
