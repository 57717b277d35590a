// The output without a device: voices exist and are counted, nothing is heard.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.hpp"

namespace Mirrowen::Engine {

std::unique_ptr<AudioBackend> MakeSilentOutput();

} // namespace Mirrowen::Engine
