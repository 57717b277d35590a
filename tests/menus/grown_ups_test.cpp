// The start room's quiet corners under real frames: the rating prompt that waits for a later day and ten seconds in a
// play room, the interface shown only in or only outside the start room, and the travel map's notice.
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "engine/device/preferences.hpp"
#include "engine/ui/button.hpp"
#include "menus/interface/in_app_rating.hpp"
#include "menus/interface/rating_prompt.hpp"
#include "menus/shelf/start_room_visibility.hpp"
#include "menus/widgets/open_privacy_policy.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Engine::Ref;

// Stands in for the store and is willing every time, so whether a request comes depends on
// MWReview alone.
class CountingStore final : public InAppRating {
public:
    explicit CountingStore(int& requests) : requests_(requests) {}
    bool CanShowRatingWindow() override { return true; }
    void RequestRatingWindow() override { ++requests_; }

private:
    // Refers to the fixture's counter, because InAppRating owns the store once it is set. The
    // counter must therefore outlive the store.
    int& requests_;
};

// Puts the day and the store under the test's control. Preferences last beyond one test, so both
// stored days are forgotten before the game starts and again at the end.
struct Review : Core::Testing::CameraTest {
    int requests = 0;
    int day = 12;
    Review() {
        InAppRating::Set(std::make_unique<CountingStore>(requests));
        MWReview::today = [this] { return day; };
        Forget();
        StartGame();
    }
    ~Review() override {
        Forget();
        // The function captured the fixture, so it must be gone before the fixture is.
        MWReview::today = nullptr;
        InAppRating::Set(nullptr);
    }
    static void Forget() {
        Engine::Preferences::App().DeleteKey(MWReview::PlayerPrefsKey);
        Engine::Preferences::App().DeleteKey("oldDay");
    }
    MWReview& Place() {
        auto& r = Make("Review").Add<MWReview>();
        Frames(1);
        return r;
    }
    void Enter(const char* room, float stay) {
        camera->GoToRoom(room, 0.5f, 0);
        RunFor(stay);
    }
};

TEST_F(Review, TheFirstDayNeverAsksAndTheSameDayLater) {
    MWReview& first = Place();
    EXPECT_EQ(Engine::Preferences::App().GetInt(MWReview::PlayerPrefsKey), 12) << "the first launch's day";
    EXPECT_FALSE(first.Armed());
    Enter("Kitchen", 11);
    EXPECT_EQ(requests, 0);
    day = 12; // a later month on the same date counts as the same day
    // A second prompt finds 12 stored and 12 today, so it stays unarmed.
    EXPECT_FALSE(Place().Armed());
}

TEST_F(Review, OnALaterDayItAsksOnceAfterTenSecondsInAPlayRoom) {
    // Day 3 is stored and today is 12; the two differ, which arms the prompt.
    Engine::Preferences::App().SetInt(MWReview::PlayerPrefsKey, 3);
    MWReview& review = Place();
    ASSERT_TRUE(review.Armed());
    Enter("Kitchen", 6);
    // 12 s in play rooms altogether, but only 6 in each, so the ten seconds are never reached.
    Enter("Attic", 6); // each room starts the wait again
    EXPECT_EQ(requests, 0);
    Enter("Hall", 11); // the start room cancels it
    EXPECT_EQ(requests, 0);
    // A full wait from zero in one room: 10.5 s is just past the ten.
    Enter("Kitchen", 10.5f);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Engine::Preferences::App().GetInt("oldDay"), 12);
    EXPECT_FALSE(review.Armed());
    Enter("Attic", 11);
    EXPECT_EQ(requests, 1) << "once a run";
}

using Visibility = Core::Testing::CameraTest;

TEST_F(Visibility, ChildrenFollowTheStartRoomEitherWay) {
    StartGame();
    auto make = [&](const char* name, bool inStart) {
        auto& o = Make(name);
        o.SetActive(false);
        o.Add<StartRoomVisibility>().showInStartRoom = inStart;
        // Only the child is returned, because the component switches its children and not its own
        // object.
        Engine::SceneObject& child = Make(std::string(name) + " child", &o);
        o.SetActive(true);
        return &child;
    };
    Engine::SceneObject *shelfButton = make("Shelf buttons", false), *corner = make("Corner", true);
    Frames(2);
    // Hall comes twice, so the way back into the start room is checked as well as the way out.
    const struct {
        const char* room;
        bool shelf, corner;
    } cases[] = {{"Hall", false, true}, {"Kitchen", true, false}, {"Hall", false, true}, {"Attic", true, false}};
    for (const auto& c : cases) {
        camera->GoToRoom(c.room, 0.5f, 0);
        Frames(2);
        EXPECT_EQ(shelfButton->ActiveSelf(), c.shelf) << c.room;
        EXPECT_EQ(corner->ActiveSelf(), c.corner) << c.room;
    }
}

using MapNotice = Mirrowen::Testing::WorldTest;

TEST_F(MapNotice, HiddenAtFirstShownByTheMapClosedByItsButtonAndTheFirstStays) {
    auto make = [&](const char* name) {
        auto& o = Make(name);
        // Inactive until the panel and the button are linked, as the notice uses both when it
        // starts.
        o.SetActive(false);
        auto& notice = o.Add<UIPopupGPS>();
        notice.panel = Ref<Engine::SceneObject>(&Make(std::string(name) + " panel", &o));
        notice.okButton = Ref<Engine::Button>(&Make(std::string(name) + " ok", &o).Add<Engine::Button>());
        o.SetActive(true);
        return &notice;
    };
    UIPopupGPS* first = make("Notice");
    EXPECT_EQ(UIPopupGPS::instance.Get(), first);
    EXPECT_FALSE(first->Shown());
    first->Show();
    EXPECT_TRUE(first->Shown());
    first->okButton->WhenPointerClick({});
    Frames(1);
    EXPECT_FALSE(first->Shown()) << "its button closes it";
    make("Second notice");
    EXPECT_EQ(UIPopupGPS::instance.Get(), first) << "the first one stays";
    // The second notice is still alive, yet it does not take the place: instance is left empty.
    Engine::DestroyImmediate(first->Owner());
    EXPECT_FALSE(UIPopupGPS::instance);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
