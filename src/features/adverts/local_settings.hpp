// This machine's advert settings, from adverts.json in the persistent folder: the networks' keys and tokens, which
// never ship with the game and are never logged, and how the stand-in networks answer.
//
//   {"keys": {"kidoz": {"securityToken": "..."}, "admob": {"rewarded": "..."}},
//    "standIn": {"admob": {"fill": false}}}
#pragma once

#include <string>
#include <string_view>

namespace Mirrowen::Ads {

// A network's key by its name; empty when none is set.
std::string LocalKey(std::string_view network, std::string_view name);
// Reads the file again (once on first use otherwise) and hands its stand-in section to the stand-ins.
void ReadLocalAdvertSettings();
// Sets the settings from a text instead of the file: for tests and the driver.
void SetLocalAdvertSettings(const std::string& json);

} // namespace Mirrowen::Ads
