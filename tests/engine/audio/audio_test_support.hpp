// Clips and output choices shared by the sound tests.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "testing/made_folders.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {

// A mono sine of the given length at 44.1 kHz.
inline AudioClip* MakeTone(float seconds, float hz = 440, float level = 0.5f) {
    const int frames = static_cast<int>(seconds * 44100);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[i] = level * std::sin(6.2831853f * hz * static_cast<float>(i) / 44100.f);
    return AudioClip::Create("tone", std::move(samples), 1, 44100);
}

// Where the build put the sounds made from recipes.
inline std::filesystem::path BuildContentFolder() {
    return Mirrowen::Testing::MadeFolder("MW_BUILT_CONTENT", "content");
}

template <AudioOutput Output>
struct AudioTest : Testing::WorldTest {
    AudioTest() { AudioSystem::UseOutput(Output); }
};

} // namespace Mirrowen::Engine
