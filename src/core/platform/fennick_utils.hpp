// What the game asks of the phone it runs on: whether it is a low-end device, whether another app of the family is
// there and starting it, and the app's own files folder. Answered through the engine's device layer, whose desktop
// form tells the truth about this machine.
#pragma once

#include <string>
#include <string_view>

namespace Mirrowen::Core {

// The platform's system levels that the game tells apart.
namespace AndroidVersion {
namespace VersionCodes {
inline constexpr int Kitkat = 19, Lollipop = 21, Marshmallow = 23, Nougat = 24, Oreo = 26, Pie = 28, Q = 29, R = 30;
}
// The running system's level; -1 when it cannot be told.
int SDK_INT();
// The same level as text; empty when it cannot be told.
std::string SDK();
} // namespace AndroidVersion

namespace FennickUtils {
// Low-end: 1549 MB of memory or less, or a system older than Marshmallow. Says so in the log each time it is.
bool IsLowEndDevice();
// Whether the app with this identifier can be launched. Never throws: a failure is logged and gives false.
bool IsApplicationInstalled(std::string_view identifier);
// Starts that app; a failure (no such app) is logged and nothing else happens.
void OpenApplication(std::string_view identifier);
// The app's own files folder, named after this app's identifier below the device's files folder, as a phone keeps
// one per app: no other app of the family reads it. What the family's apps share goes through the file service.
std::string GetAndroidDirectory();
} // namespace FennickUtils

} // namespace Mirrowen::Core
