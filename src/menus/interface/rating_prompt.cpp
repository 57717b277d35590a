/*
 * Holds the installed store backend, with a default that declines until another is set, and the
 * component that decides when to call it. At start the component subscribes to room changes if the
 * stored day differs from today. Each change of room restarts the wait in a single routine slot,
 * and when the wait runs out the routine asks, then unsubscribes.
 */
#include "menus/interface/rating_prompt.hpp"

#include <chrono>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "menus/interface/in_app_rating.hpp"

namespace Mirrowen::Menus {

namespace {

class NoStore final : public InAppRating {
public:
    bool CanShowRatingWindow() override { return false; }
    void RequestRatingWindow() override {}
};

// The static is built on first use, so Set and Current also work from other files' static
// initialisers.
std::unique_ptr<InAppRating>& Installed() {
    static std::unique_ptr<InAppRating> rating = std::make_unique<NoStore>();
    return rating;
}

int Today() {
    if (MWReview::today)
        return MWReview::today();
    const auto now = std::chrono::system_clock::now();
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

} // namespace

InAppRating& InAppRating::Current() {
    return *Installed();
}

void InAppRating::Set(std::unique_ptr<InAppRating> rating) {
    // Null puts NoStore back, so Current has an object to return. The previous backend is
    // destroyed here, and references kept from Current end with it.
    Installed() = rating ? std::move(rating) : std::make_unique<NoStore>();
}

MW_COMPONENT(MWReview, Engine::Behaviour);

bool MWReview::DayVerification() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (!prefs.HasKey(PlayerPrefsKey)) {
        prefs.SetInt(PlayerPrefsKey, Today());
        prefs.Flush();
        return false;
    }
    // With 14 stored, the answer is false on the 14th and true on the 15th.
    return prefs.GetInt(PlayerPrefsKey) != Today();
}

void MWReview::WhenStarted() {
    if (!DayVerification())
        return;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        cameras->onRoomChanged.Add<&MWReview::OnRoomChanged>(this);
        subscribed = true;
    }
}

void MWReview::WhenFocused(bool focused) {
    if (focused)
        DayVerification();
}

void MWReview::Unsubscribe() {
    if (!subscribed)
        return;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Remove<&MWReview::OnRoomChanged>(this);
    subscribed = false;
}

void MWReview::OnRoomChanged(const Core::RoomInformations& room) {
    // Stopping first means that entering the start room cancels a running wait and starts none.
    waiting.Stop();
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    if (!(general && general->IsStartRoom(&room)))
        waiting.Restart(this, WaitThenAsk());
}

Engine::Routine MWReview::WaitThenAsk() {
    co_await Engine::Seconds(Wait);
    Show();
    // After this no room change can start another wait, whether or not the window was shown.
    Unsubscribe();
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt("oldDay", Today());
    prefs.Flush();
}

void MWReview::Show() {
    if (Engine::App::IsEditor()) {
        Engine::LogInfo("Should show In App Rating");
        return;
    }
    InAppRating& rating = InAppRating::Current();
    if (!rating.CanShowRatingWindow())
        return;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    rating.RequestRatingWindow();
}

} // namespace Mirrowen::Menus
