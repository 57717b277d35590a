/*
 * Sends arrows' taps and direct ChangeRoom calls into a running game and reads back the camera's
 * room and position. Touches enter through TouchScript at world points turned into pixels, and the
 * frames run afterwards let the game act on them. RoomMemory answers for the last room once it is
 * in the game's list of managers. The time of the last collection and the release callback are
 * static and outlive a test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include "core/clicking/click_fixture.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Core::Testing {

// The save manager's memory of the last room, as the navigator reads it.
class RoomMemory : public Engine::DataAsset, public IManager, public IRememberedRoom {
public:
    std::string name;
    float percent = 0;
    int Order() const override { return 15; }
    void HandleAwake() override {}
    void HandleStart() override {}
    void HandleUpdate() override {}
    void HandleLateUpdate() override {}
    void HandleDisable() override {}
    std::string LastRoomName() const override { return name; }
    float LastRoomPercent() const override { return percent; }
};
MW_COMPONENT(RoomMemory, Engine::DataAsset);

namespace {

using Engine::TouchScript;

struct Navigator : ClickTest {
    RoomInformations* Current() { return camera->CurrentRoom(); }
    // With no current room the name is empty, so a comparison never dereferences null.
    std::string CurrentName() { return Current() ? Current()->RoomName : ""; }
    MWRoomNavigator& Arrow(const char* to, Vec2 at = {1, 4}) {
        MWRoomNavigator& n = MakeClickable<MWRoomNavigator>("Arrow", at);
        n.goToRoom.RoomName = to;
        n.startLocation = 0.5f;
        return n;
    }
    // The two frames between press and release let the game see the finger down before it goes up;
    // the last frame delivers the release.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // The callback set by a test captures a local by reference and would dangle after it, and a
    // leftover collection time could hold back the next test's first release.
    ~Navigator() override {
        MWRoomNavigator::lastGarbageCollect = 0;
        GameServices::releaseUnusedMemory = nullptr;
    }
};

TEST_F(Navigator, ATapChangesRoomAfterThePunchAndTheArrowRestsForTwoSeconds) {
    StartGame(false);
    MWRoomNavigator& arrow = Arrow("Kitchen");
    const std::string before = CurrentName();
    // Called directly, the click sends no touch, so the events read at the end hold just the one
    // pair from Tap.
    arrow.HandlePointerClick(Ref<MWBehaviour>(&arrow), {1, 4});
    RunFor(0.5f);
    EXPECT_EQ(CurrentName(), before) << "before the game has started a tap does nothing";

    game->CanLoad.clear();
    Frames(1);
    ASSERT_EQ(CurrentName(), "Hall");
    Tap({1, 4});
    RunFor(0.1f);
    EXPECT_EQ(CurrentName(), "Hall") << "the arrow punches first";
    RunFor(0.15f);
    EXPECT_EQ(CurrentName(), "Kitchen");
    EXPECT_NEAR(CameraX(), 30, 1e-4);
    EXPECT_FALSE(arrow.EventCollider()->Enabled());
    RunFor(1.9f);
    EXPECT_FALSE(arrow.EventCollider()->Enabled());
    RunFor(0.2f);
    EXPECT_TRUE(arrow.EventCollider()->Enabled());
    EXPECT_EQ(Take(), (std::vector<std::string>{"Arrow down", "Arrow up"}));
}

TEST_F(Navigator, TheDestinationIsTheRememberedRoomWhenThereIsOneElseTheArrowsOwn) {
    auto* memory = new RoomMemory();
    StartGame();
    // Added last, so that pop_back takes out this manager and no other.
    game->managers.push_back(Ref<Engine::DataAsset>(memory));
    struct Case {
        const char* remembered;
        float percent;
        bool toLast, keepRelative;
        const char* room;
        float x;
    };
    for (const Case& c : {
             // The attic is narrower than the view, which narrows to it: the whole attic shows.
             Case{"Attic", 1, true, false, "Attic", 55}, Case{"", 1, true, false, "Kitchen", 30},
             Case{"Cellar", 1, true, false, "Kitchen", 30}, Case{"Attic", 1, false, false, "Kitchen", 30},
             Case{"", 0, false, true, "Kitchen", 30}, // the camera stands in the middle of the hall
         }) {
        // Every case starts from the middle of the hall, which the relative case carries over.
        camera->GoToRoom("Hall", 0.5f, 0);
        memory->name = c.remembered;
        memory->percent = c.percent;
        MWRoomNavigator& arrow = Arrow("Kitchen");
        arrow.navigateToLastRoom = c.toLast;
        arrow.keepRelativeCameraPosition = c.keepRelative;
        // Starting at 0 here means that the expected 30 comes from the kept position, not from the
        // arrow's own setting.
        arrow.startLocation = c.keepRelative ? 0 : 0.5f;
        arrow.ChangeRoom(false, false);
        EXPECT_EQ(CurrentName(), c.room) << c.remembered;
        EXPECT_NEAR(CameraX(), c.x, 1e-2) << c.remembered; // the narrowed viewport is a whole number of pixels
        Engine::DestroyImmediate(arrow.Owner());
    }
    game->managers.pop_back();
    Engine::DestroyImmediate(*memory);
}

TEST_F(Navigator, ACarriedObjectIsRefusedWhenAskedAndMemoryIsReleasedOnceASecond) {
    StartGame();
    int releases = 0;
    GameServices::releaseUnusedMemory = [&] { ++releases; };
    MWRoomNavigator& a = Arrow("Kitchen");
    MWRoomNavigator& b = Arrow("Attic", {3, 4});
    b.ignoreRoomChangeByDraggable = true;
    b.ChangeRoom(false, true);
    EXPECT_EQ(CurrentName(), "Hall");
    EXPECT_TRUE(b.EventCollider()->Enabled()) << "a refused call leaves the arrow alone";
    a.ChangeRoom(false, true);
    EXPECT_EQ(CurrentName(), "Kitchen");
    b.ChangeRoom(false, false);
    EXPECT_EQ(CurrentName(), "Attic");
    // Two changes within the same second, by different arrows, release once: the limit is shared
    // between arrows.
    EXPECT_EQ(releases, 1);
    RunFor(1.1f);
    a.ChangeRoom(false, false);
    EXPECT_EQ(releases, 2);
}

TEST_F(Navigator, TheArrowAlternatesItsTwoFramesEveryHalfSecond) {
    StartGame();
    Ref<Engine::Texture> t(Engine::Texture::Create(4, 4));
    MWRoomNavigator& arrow = Arrow("Kitchen");
    auto& renderer = arrow.Owner().Add<Engine::SpriteRenderer>();
    arrow.arrowSprites = {Ref<Engine::Sprite>(Engine::Sprite::Create(t)),
                          Ref<Engine::Sprite>(Engine::Sprite::Create(t))};
    Frames(1);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        // Both sprites share one texture, so they are told apart by identity; 1 means anything but
        // the first.
        shown.push_back(renderer.GetSprite() == arrow.arrowSprites[0] ? 0 : 1);
        RunFor(0.5f);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1}));
}

} // namespace
} // namespace Mirrowen::Core::Testing
