// Outputs through OpenAL Soft: a sound device, or the loopback output that mixes on request without one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.hpp"

namespace Mirrowen::Engine {

// The named device, or the system's default for an empty name. Null, with the reason in `error`, when there is none.
std::unique_ptr<AudioBackend> OpenSoundDevice(std::string_view name, std::string& error);
// Float stereo at `frequency` Hz, mixed only when AudioBackend::Render asks.
std::unique_ptr<AudioBackend> OpenLoopbackOutput(int frequency, std::string& error);

} // namespace Mirrowen::Engine
