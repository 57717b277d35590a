// The store: its page for an app, and the in-app review.
//
// AppstoreHandler opens the store's address for a package ("market://details?id=" and the id). On the desktop the
// game hands addresses to the desktop's opener (DesktopAddressOpener: `xdg-open` with the address as its one
// argument, no shell); where there is none, the address is only logged.
//
// InAppRating is the store's review, which this game shows as its own small window (InAppRatingInstaller names it).
// While the window is up the game manager stops listening to focus changes, so the focus the window takes does not
// run the pause save and the resume load; listening comes back whenever the window's flow ends, however it ends.
#pragma once

#include <string>
#include <string_view>

#include "core/objects/mw_behaviour.hpp"
#include "engine/device/device.hpp"
#include "engine/time/task.hpp"
#include "menus/interface/in_app_rating.hpp"

namespace Mirrowen::Features {

class AppstoreHandler : public Core::MWBehaviour {
public:
    static constexpr std::string_view StorePrefix = "market://details?id=";
    // The one handler: the scene's, else a new one on an object "~AppstoreHandler" kept across scene loads.
    static Engine::Ref<AppstoreHandler> Instance();
    void openAppInStore(const std::string& appID);

protected:
    void WhenCreated() override;
};

// The desktop with its address opener: what the game installs as its platform.
class DesktopAddressOpener : public Engine::DesktopPlatform {
public:
    void OpenAddress(std::string_view address) override;
    // The program that opens addresses; tests point it elsewhere.
    static inline std::string program = "xdg-open";
};

// The review window of the game: whoever shows it reports how the flow ended.
class ReviewWindow : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> sendButton, laterButton;
    std::vector<Engine::Ref<Engine::SceneObject>> stars;
    // How many stars are lit; 0 before a tap.
    int Rating() const { return rating_; }
    bool Closed() const { return closed_; }
    void Close();
    // Lights this many stars ("3"): what each star's button calls.
    void Rate(const std::string& stars);

protected:
    void WhenStarted() override;

private:
    void Send();
    void Light(int count);
    int rating_ = 0;
    bool closed_ = false;
};

class InAppRating : public Menus::InAppRating {
public:
    explicit InAppRating(Engine::Ref<Engine::SceneObject> windowTemplate) : window_(windowTemplate) {}
    // True from system level 22 on; logs "Android version not supported for review." below.
    bool CanShowRatingWindow() override;
    // Starts the flow and returns at once.
    void RequestRatingWindow() override;

    // The store's answer to a request for review information (tests); false fails it.
    static inline bool reviewInfoAvailable = true;

private:
    static Engine::Task<> ReviewFlow(Engine::Ref<Engine::SceneObject> windowTemplate);
    Engine::Ref<Engine::SceneObject> window_;
};

// Makes the game's review window the store's review for this run.
class InAppRatingInstaller : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> _reviewWindowTemplate;

protected:
    void WhenCreated() override;
};

} // namespace Mirrowen::Features
