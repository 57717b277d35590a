// The vending machine under real presses: paging round its three kinds, a purchase dropping the page's last picture
// to the tray and putting the thing there, no second purchase before the tray is emptied, a thing that goes home
// showing its picture again, a pause during the fall, and a page whose picture is missing or stands too high.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "hall_fixture.hpp"
#include "locations/hospital/hall/vending_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr Vec2 Up{-5, 2}, Down{-5, 0}, Buy{-5, -2};
constexpr float TrayY = -2.5f;

// Three pages of three; `slotY` is how high the pictures stand, `slots` how many of the nine the machine names.
std::string MachineRoom(float slotY = 0, int slots = 9, const std::string& inTray = "") {
    std::string s = R"(
- name: Machine
  MWCHospitalVendingMachine:
    spawn: ["./Page 0#MWClickSpawner", "./Page 1#MWClickSpawner", "./Page 2#MWClickSpawner"]
    upButton: "./Up#MWClickableObject"
    downButton: "./Down#MWClickableObject"
    checkButton: "./Buy#MWClickableObject"
    display: {_target: ./Display, _objectId: 990}
    dropPoint: "./Tray#MWSocket"
    spawnSize: 3
    spawnId: 0
    door: ./Tray/Flap
    items: [)";
    for (int i = 0; i < slots; ++i)
        s += std::string(i ? ", " : "") + "{_target: ./Glass/Slot holder " + std::to_string(i) + "/Slot " +
             std::to_string(i) + ", _objectId: " + std::to_string(1000 + i) + "}";
    s += R"(]
  children:
    - {name: Up, at: [-5, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Down, at: [-5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Buy, at: [-5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Display
      MWIdentifier: {ID: 990}
      children: [{name: Page mark 0}, {name: Page mark 1, active: false}, {name: Page mark 2, active: false}]
    - name: Tray
      at: [0, -2.5]
      use: toys/socket
      with: {id: 991, tag: Hospital\Tray, size: [2, 1]}
      MWSocket: {MoveToAnimation: false}
      children:
        - {name: Flap}
)" + inTray +
         R"(
    - name: Glass
      children:
)";
    for (int i = 0; i < 9; ++i)
        s += "        - {name: Slot holder " + std::to_string(i) + ", at: [" + std::to_string(i % 3) + ", " +
             std::to_string(slotY) + "], children: [{name: Slot " + std::to_string(i) +
             ", MWIdentifier: {ID: " + std::to_string(1000 + i) + "}}]}\n";
    for (int p = 0; p < 3; ++p) {
        s += "    - name: Page " + std::to_string(p) + "\n      MWIdentifier: {ID: " + std::to_string(1100 + p) +
             "}\n      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ../Tray, TimeBetweenSpawnsEnd: 0}\n"
             "      children:\n        - name: Pool\n          children:\n";
        for (int k = 0; k < 3; ++k) {
            const int id = 1200 + p * 3 + k;
            s += "            - {name: Good " + std::to_string(p) + std::to_string(k) +
                 ", use: toys/draggable, with: {id: " + std::to_string(id) +
                 ", picture: \"emoji:🧃\", size: [0.6, 0.6], tags: [{socketTag: {name: Hospital\\Tray}}]}}\n";
        }
    }
    s += "- {name: Bin, at: [4, -2.5], use: toys/socket, with: {id: 992, tag: Hospital\\Tray, size: [1.5, 1]}}\n";
    return s;
}

class VendingMachineTest : public HallTest {
protected:
    void Load(float slotY = 0, int slots = 9, const std::string& inTray = "") {
        Room(MachineRoom(slotY, slots, inTray));
        machine = &Component<MWCHospitalVendingMachine>("Machine");
        tray = &Component<MWSocket>("Tray");
        RunFor(0.7f);
    }
    bool On(const char* button) { return Named(button).Get<Engine::Collider2D>()->Enabled(); }
    bool Shown(int slot) { return Named("Slot " + std::to_string(slot)).ActiveSelf(); }
    // Takes what lies in the tray out to the floor on the right.
    void Empty() {
        ASSERT_EQ(tray->Count(), 1);
        Carry(tray->FirstChild()->WorldPosition(), {6, -2.9f});
    }
    MWCHospitalVendingMachine* machine = nullptr;
    MWSocket* tray = nullptr;
};

TEST_F(VendingMachineTest, PagingGoesRoundTheKindsAndShowsThePageOnTheDisplay) {
    Load();
    EXPECT_EQ(machine->ids(), (std::vector<int>{1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208}));
    Tap(Down);
    EXPECT_EQ(machine->spawnId, 2) << "below the first page lies the last";
    EXPECT_TRUE(Named("Page mark 2").ActiveSelf());
    EXPECT_FALSE(Named("Page mark 0").ActiveSelf());
    Tap(Up);
    EXPECT_EQ(machine->spawnId, 0) << "after the last page comes the first";
    Tap(Up);
    EXPECT_EQ(machine->spawnId, 1);
    EXPECT_TRUE(Named("Page mark 1").ActiveSelf());
    EXPECT_FALSE(Named("Page mark 2").ActiveSelf());
}

// Page 1 with two things left drops the picture in slot 1 x 3 + 2 - 1 = 4, and the green button waits until the
// tray is emptied.
TEST_F(VendingMachineTest, ABuyDropsThePagesLastPictureAndPutsTheThingInTheTray) {
    Load();
    Tap(Up);
    Tap(Buy);
    EXPECT_TRUE(machine->isAnim());
    EXPECT_FALSE(On("Up"));
    EXPECT_FALSE(On("Buy"));
    RunFor(0.5f);
    EXPECT_FALSE(Shown(5));
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_FALSE(Named("Flap").ActiveSelf()) << "the flap hides while something lies in the tray";
    EXPECT_TRUE(On("Up"));
    EXPECT_FALSE(On("Buy")) << "no second purchase before the tray is emptied";
    Tap(Buy);
    EXPECT_FALSE(machine->isAnim());
    Empty();
    EXPECT_TRUE(Named("Flap").ActiveSelf());
    EXPECT_TRUE(On("Buy"));

    Tap(Buy);
    const float y0 = Named("Slot 4").GetTransform().Position().y;
    Frames(3);
    const float y1 = Named("Slot 4").GetTransform().Position().y;
    EXPECT_LT(y1, y0) << "the picture falls";
    EXPECT_GT(y1, TrayY);
    EXPECT_TRUE(Shown(3));
    RunFor(0.5f);
    EXPECT_FALSE(Shown(4));
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_EQ(Component<Core::MWClickSpawner>("Page 1").AvailItemsCount(), 1);
}

// A thing of page 2 thrown away goes back to its dispenser, and the first hidden slot of block 2 shows again.
TEST_F(VendingMachineTest, AThingTakenHomeShowsItsPictureAgain) {
    Load();
    Tap(Down);
    Tap(Buy);
    RunFor(0.5f);
    ASSERT_FALSE(Shown(8));
    Empty();
    Tap(Buy);
    RunFor(0.5f);
    ASSERT_FALSE(Shown(7));
    Thing("Good 21").DestroyMe(false);
    Frames(2);
    EXPECT_TRUE(Shown(7)) << "the first hidden slot of its page";
    EXPECT_FALSE(Shown(8));
    EXPECT_EQ(Named("Slot 7").GetTransform().LocalPosition().y, 0) << "back in its place";
}

// A pause during the fall puts the thing out at once, and the next pause puts out nothing more.
TEST_F(VendingMachineTest, APauseDuringTheFallFinishesThePurchaseOnce) {
    Load();
    Tap(Buy);
    Frames(2);
    ASSERT_TRUE(machine->isAnim());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(machine->isAnim());
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_TRUE(On("Up"));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    RunFor(0.5f);
    EXPECT_EQ(Component<Core::MWClickSpawner>("Page 0").AvailItemsCount(), 2);
    EXPECT_TRUE(Shown(1));
}

// A thing left in the tray at a restart must be taken out before the next purchase, as in play; and a pause in the
// machine's first moments does not leave it deaf.
TEST_F(VendingMachineTest, AfterARestartTheTrayMustBeEmptiedBeforeTheNextPurchase) {
    Load(
        0, 9,
        "        - {name: Left, use: toys/draggable, with: {id: 1290, picture: \"emoji:🧃\", size: [0.6, 0.6], tags: "
        "[{socketTag: {name: Hospital\\Tray}}]}}\n");
    ASSERT_EQ(tray->Count(), 1);
    EXPECT_TRUE(On("Up"));
    EXPECT_FALSE(On("Buy"));
    Empty();
    EXPECT_TRUE(On("Buy"));
}

TEST_F(VendingMachineTest, APauseWhileTheMachineSetsItselfUpLeavesItWorking) {
    Room(MachineRoom());
    machine = &Component<MWCHospitalVendingMachine>("Machine");
    tray = &Component<MWSocket>("Tray");
    RunFor(0.3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    RunFor(0.4f);
    Tap(Buy);
    RunFor(0.5f);
    EXPECT_EQ(tray->Count(), 1);
}

// A page without its picture, or with one four or more above the tray, sells its thing at once and opens the
// buttons again.
class UnfitSlotTest : public VendingMachineTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(UnfitSlotTest, StillSellsAtOnce) {
    Load(GetParam().first, GetParam().second);
    Tap(Down);
    Tap(Buy);
    Frames(2);
    EXPECT_FALSE(machine->isAnim());
    EXPECT_EQ(tray->Count(), 1);
    EXPECT_TRUE(On("Up"));
    EXPECT_TRUE(On("Down"));
    Empty();
    EXPECT_TRUE(On("Buy"));
}

INSTANTIATE_TEST_SUITE_P(VendingMachine, UnfitSlotTest,
                         ::testing::Values(std::pair{0.f, 8}, std::pair{TrayY + 4.2f, 9}),
                         [](const auto& info) { return info.param.second == 8 ? "Missing" : "TooHigh"; });

} // namespace
} // namespace Mirrowen::Locations::Testing
