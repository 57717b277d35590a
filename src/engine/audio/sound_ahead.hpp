// Sounds decoded before anyone loads them: the first AudioClip::Load of the same file, while it is unchanged, takes
// the samples instead of decoding the file again. May be called from any thread.
#pragma once

#include <filesystem>
#include <string_view>

namespace Mirrowen::Engine {

// The sound a scene names ("sounds/chime") as its clip's load would find it: a sound file of the content folder, or
// the one the build made from its recipe. Nothing when there is none.
void DecodeSoundAhead(const std::filesystem::path& content, std::string_view name);
// Drops the sounds decoded ahead that no load took.
void ForgetDecodedAhead();

} // namespace Mirrowen::Engine
