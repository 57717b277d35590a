// The map button of a location without travel cars of its own: a tap opens the family's core app, whose map the
// family shares, or, where the core app is not installed, offers it for download (the connection message when the
// device is offline). A location with car buttons under its map button leaves the tap to them.
#pragma once

#include <string>

#include "core/values/scriptable_value.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Menus {
class MWInterfaceButton;
}

namespace Mirrowen::Features {

class ShowParentalNoGPS : public MWBehaviour {
public:
    Ref<Menus::MWInterfaceButton> mapButton;
    Ref<Core::ScriptableStringValue> coreAppIdentifier; // the core app's package id
    std::string otherStoreAddress;                      // the core app on the other platform's store; unused here

    // What a tap on the map button does.
    void ShowPopup();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(ShowParentalNoGPS);
    void LaunchOrlanGame(const std::string& package);
};

} // namespace Mirrowen::Features
