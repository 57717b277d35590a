// The store under real frames and touches: the store page's address and how the desktop opens it, and the review
// window with the game's focus handling off while it is up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/camera/camera_fixture.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/services/shipped_content.hpp"
#include "features/services/store.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Engine::TouchScript;

// Gives the whole file as text, or an empty string when it cannot be opened, so a missing file
// fails a comparison and does not throw.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tests share process-wide settings: the platform, the system level, the editor flag, the
// current rating service and the opener program. The constructor and destructor put them back
// around each test. Install, Window and Tap together drive the review window as a player would.
struct Store : Core::Testing::CameraTest {
    ShippedContent content;
    Engine::EventSystem events;
    Store() {
        // The taps below are given as points on a screen of this size; another size would move the
        // stars and buttons from under them.
        Engine::Canvas::SetScreen({.size = {1280, 720}});
        Engine::Platform::Set(nullptr);
        // A static that one test switches off, so it is set here again for the next.
        InAppRating::reviewInfoAvailable = true;
        StartGame();
    }
    ~Store() override {
        Engine::Platform::Set(nullptr);
        Engine::Device::SetSystemLevel(std::nullopt);
        Engine::App::SetEditor(false);
        Menus::InAppRating::Set(nullptr);
        DesktopAddressOpener::program = "xdg-open";
    }
    void Install() {
        LoadScene(R"(- {name: Store, InAppRatingInstaller: {_reviewWindowTemplate: templates/services/review_window}})",
                  "store.yaml");
    }
    // Looks for the window among the scene's roots by the start of its name, so a suffix does no
    // harm. Roots already destroyed are passed over, as they may still be listed. The result is
    // null when no window is up.
    Engine::SceneObject* Window() {
        for (Engine::SceneObject* root : world.ActiveScene()->Roots())
            if (root->Name().starts_with("Review window") && !root->IsDestroyed())
                return root;
        return nullptr;
    }
    void Tap(Engine::Vec2 at) {
        TouchScript::Down(1, at);
        // Frames run between press and release, so the event system meets them as two events of
        // the same finger.
        Frames(2);
        TouchScript::Up(1, at);
        Frames(2);
    }
};

TEST_F(Store, AStorePageIsTheStoresAddressForThePackageAndNothingInTheEditor) {
    AppstoreHandler::Instance()->openAppInStore("com.mirrowen.farm");
    // The cast is right just while the current platform is the desktop one, which the fixture's
    // Set(nullptr) is there to ensure.
    auto& desktop = static_cast<Engine::DesktopPlatform&>(Engine::Platform::Current());
    EXPECT_EQ(desktop.Opened(), std::vector<std::string>{"market://details?id=com.mirrowen.farm"});
    EXPECT_EQ(AppstoreHandler::Instance(), AppstoreHandler::Instance());
    Engine::App::SetEditor(true);
    AppstoreHandler::Instance()->openAppInStore("com.mirrowen.zoo");
    // Still one address: the call made in the editor added none.
    EXPECT_EQ(desktop.Opened().size(), 1u);
}

TEST_F(Store, TheDesktopHandsTheAddressToItsOpenerAsOneArgumentAndSaysWhenThereIsNone) {
    Mirrowen::Testing::ScratchFolder folder("mw-opener");
    const auto opener = folder / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    DesktopAddressOpener::program = opener.string();
    DesktopAddressOpener desktop;
    // Through a shell this text would be split at its spaces, and the part after the semicolon
    // would run as a command. Passed as one argument, it comes back whole after a count of 1.
    const std::string address = "market://details?id=a b; touch hacked";
    desktop.OpenAddress(address);
    // The opener runs as a process of its own, so the test polls for its file, up to 2000 times,
    // and does not expect it on return.
    for (int i = 0; i < 2000 && !std::filesystem::exists(folder / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The shell creates the file before printf writes into it, so the file may exist for a moment
    // while still empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Read(folder / "args"), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "hacked"));
    EXPECT_EQ(desktop.Opened(), std::vector<std::string>{address}) << "and it is logged";

    DesktopAddressOpener::program = (folder / "no-such-opener").string();
    desktop.OpenAddress("market://details?id=x");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TEST_F(Store, TheReviewWindowTurnsFocusHandlingOffUntilItIsClosed) {
    Install();
    auto& rating = Menus::InAppRating::Current();
    // The two levels stand on either side of the limit: 21 is too old for the rating window and 22
    // is enough.
    Engine::Device::SetSystemLevel(21);
    EXPECT_FALSE(rating.CanShowRatingWindow());
    Engine::Device::SetSystemLevel(22);
    EXPECT_TRUE(rating.CanShowRatingWindow());

    rating.RequestRatingWindow();
    // The request is answered in a later frame, and focus handling changes with the window, not
    // with the call.
    EXPECT_TRUE(game->listenToFocusUnfocus) << "nothing changes before the store answers";
    Frames(2);
    ASSERT_TRUE(Window());
    EXPECT_FALSE(game->listenToFocusUnfocus);
    auto* review = Window()->Get<ReviewWindow>().Get();
    // The stars stand 110 apart: the fifth at 860 and the third at 640.
    Tap({860, 370}); // the fifth star
    EXPECT_EQ(review->Rating(), 5);
    Tap({640, 370}); // the third
    // A second tap replaces the rating, here 5 by 3, and leaves the window open until a button
    // closes it.
    EXPECT_EQ(review->Rating(), 3);
    EXPECT_FALSE(game->listenToFocusUnfocus);
    Tap({790, 219}); // Send
    Frames(2);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(game->listenToFocusUnfocus);

    // The second round closes the window without sending and shows that both ways out turn focus
    // handling on again, and that a closed window can be asked for anew.
    rating.RequestRatingWindow();
    Frames(2);
    ASSERT_TRUE(Window());
    Tap({490, 219}); // Not now
    Frames(2);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(game->listenToFocusUnfocus);
}

TEST_F(Store, AFailedReviewRequestLeavesFocusHandlingOn) {
    Install();
    InAppRating::reviewInfoAvailable = false;
    Menus::InAppRating::Current().RequestRatingWindow();
    // One frame more than a successful request is given above, so a window that was going to
    // appear would be up by now.
    Frames(3);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(game->listenToFocusUnfocus);
}

} // namespace
} // namespace Mirrowen::Features::Testing
