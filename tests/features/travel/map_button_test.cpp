// The map button of a location without cars of its own: it opens the family's core app where that is installed,
// and otherwise offers it, or tells that the device is offline; a location whose map button holds car buttons leaves
// the tap to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/objects/sharing_hooks.hpp"
#include "engine/scene/assets.hpp"
#include "features/travel/car_buttons.hpp"
#include "features/travel/map_button_to_core_app.hpp"
#include "features/travel/travel_fixture.hpp"
#include "menus/interface/small_interface.hpp"
#include "menus/widgets/message_popup.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The desktop as a phone on which the core app may be installed; its launches are written down.
class CorePlatform : public Engine::DesktopPlatform {
public:
    std::vector<std::string>* launched = nullptr;
    bool LaunchApp(std::string_view id) override {
        launched->emplace_back(id);
        return true;
    }
};

class MapButtonTest : public TravelTest {
protected:
    void Platform(bool coreInstalled) {
        auto platform = std::make_unique<CorePlatform>();
        platform->launched = &launched;
        if (coreInstalled)
            platform->SetInstalledApps({"org.mirrowen.core"});
        Engine::Platform::Set(std::move(platform));
    }
    // The kit's canvas with its connection message and its offer of the core app, and the map button.
    ShowParentalNoGPS& Button() {
        Gate();
        auto& kit = *Find("Kit canvas").Get<Menus::UICanvasMainScene>();
        auto& message = Make("Message", &Find("Kit canvas"));
        message.SetActive(false);
        kit.popUpMessage = Ref<Menus::UIPopUpMessage>(&message.Add<Menus::UIPopUpMessage>());
        auto& offer = Make("Offer", &Find("Kit canvas"));
        offer.SetActive(false);
        kit.downloadPopUp = Ref<Menus::UIPopup>(&offer.Add<Menus::UIPopup>());
        const std::filesystem::path content = storage.Path() / "content";
        std::filesystem::create_directories(content);
        std::ofstream(content / "core_app.yaml") << "ScriptableStringValue: {_value: org.mirrowen.core}\n";
        std::string why;
        auto* core = dynamic_cast<Core::ScriptableStringValue*>(
            Engine::Assets::Load(Engine::TypeOf<Core::ScriptableStringValue>(), content, "core_app", why));
        EXPECT_TRUE(core) << why;
        auto& o = Make("Map button");
        auto& button = o.Add<Menus::MWInterfaceButton>();
        auto& noCars = o.Add<ShowParentalNoGPS>();
        noCars.mapButton = Ref<Menus::MWInterfaceButton>(&button);
        noCars.coreAppIdentifier = Ref<Core::ScriptableStringValue>(core);
        o.SetActive(false); // the handler is added when it is switched on
        o.SetActive(true);
        Frames(1);
        return noCars;
    }
    void Click() {
        Find("Map button").Get<Menus::MWInterfaceButton>()->pointerClick.Raise();
        Frames(1);
    }
    bool Shown(const char* popup) { return Find(std::string("Kit canvas/") + popup).ActiveSelf(); }
};

TEST_F(MapButtonTest, AnInstalledCoreAppIsLaunchedOnlyWhenTheGameSaves) {
    Platform(true);
    Button();
    const bool saving = Core::MWSharingHooks::sharingEnabled;
    Core::MWSharingHooks::sharingEnabled = true;
    Click();
    EXPECT_EQ(launched, std::vector<std::string>{"org.mirrowen.core"});
    Core::MWSharingHooks::sharingEnabled = false;
    Click();
    Core::MWSharingHooks::sharingEnabled = saving;
    EXPECT_EQ(launched.size(), 1u) << "a run that does not save does not leave for another app";
    EXPECT_FALSE(Shown("Offer"));
}

TEST_F(MapButtonTest, WithoutTheCoreAppItIsOfferedOrTheDeviceIsOffline) {
    Platform(false);
    Button();
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Click();
    EXPECT_TRUE(Shown("Message"));
    EXPECT_FALSE(Shown("Offer"));
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Click();
    EXPECT_TRUE(Shown("Offer"));
    EXPECT_TRUE(launched.empty());
}

TEST_F(MapButtonTest, CarButtonsUnderTheMapButtonTakeTheTap) {
    Platform(true);
    Button();
    auto& cars = Make("Car button", &Find("Map button"));
    cars.SetActive(false); // inactive ones count too
    cars.Add<GPSCarButton>();
    Click();
    EXPECT_TRUE(launched.empty());
}

} // namespace
} // namespace Mirrowen::Features::Testing
