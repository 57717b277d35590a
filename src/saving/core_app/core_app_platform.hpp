// The facts of this app and device that the choice of storage rests on, for the scenes' two connection managers.
#pragma once

#include <string>

#include "storage/core_app_connection.hpp"

namespace Mirrowen::Saving {

// corePackage is the core app's package name, a setting of the build held in a data asset.
FileInterface::CoreAppPlatform CurrentCoreAppPlatform(const std::string& corePackage);

} // namespace Mirrowen::Saving
