// Where the family's web host answers: the hosted file configuration, feature data, remote values, advert creatives
// and promotion pictures all come from below this address. The game's `--web-host URL` option sets it; without one
// it is the loopback address that ./play starts the web host on. With no host there, requests fail at once and the
// game plays on its cache and built-in defaults.
#pragma once

#include <string>

namespace Mirrowen::Features {

inline constexpr int DefaultWebHostPort = 47180;

// The base address, without a trailing slash.
const std::string& WebHostAddress();
// Ignores (and logs) an address that is not http or https.
void SetWebHostAddress(std::string address);

} // namespace Mirrowen::Features
