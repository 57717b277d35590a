/*
 * Checks that an AudioClip gives, takes, drops and reloads its samples, and that clips come from
 * code, from sound files, from a decode made ahead or by content path through Assets. The fixture
 * sets the output to None, so the data is checked without anything being played. Good files are
 * read from BuildContentFolder(), path lookups begin at SourceContent(), and damaged or changing
 * files are made in scratch folders. Errors that a refused clip logs are allowed before the call
 * that raises them.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/sound_ahead.hpp"
#include "engine/scene/assets.hpp"

#include "engine/audio/audio_test_support.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Engine {
namespace {

using ClipData = AudioTest<AudioOutput::None>;

// The game's content folder: as ctest names it, else the one in the working folder (the repository's top).
std::string SourceContent() {
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // the pointer is tested before it is converted.
    const char* content = std::getenv("MW_CONTENT");
    return content ? content : "content";
}

TEST_F(ClipData, MadeFromSamplesGivesAndTakesThemWrappingAtTheEnd) {
    // Eight values in two channels make four frames, and frame f starts at value 2f: frame 2 is
    // the pair 4, 5.
    AudioClip* clip = AudioClip::Create("steps", {0, 1, 2, 3, 4, 5, 6, 7}, 2, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 4);
    EXPECT_FLOAT_EQ(clip->Length(), 4 / 8000.f);
    std::vector<float> out(6);
    // The offset counts frames but the buffer counts samples: six samples from frame 2 are 4, 5,
    // 6, 7 up to the end, then 0, 1 from the start.
    ASSERT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{4, 5, 6, 7, 0, 1}));
    const auto version = clip->Version();
    // Four samples written at frame 3 put 9, 9 in the last frame and wrap 8, 8 into frame 0, where
    // the next read finds them.
    ASSERT_TRUE(clip->SetData(std::vector<float>{9, 9, 8, 8}, 3));
    EXPECT_GT(clip->Version(), version);
    ASSERT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, (std::vector<float>{8, 8, 2, 3, 4, 5}));
    // Frame 4 is one past the last, so an offset equal to the length is refused, not wrapped to 0.
    EXPECT_FALSE(clip->GetData(out, 4));

    // Unloading keeps the length; a clip made in code has no file to reload from.
    clip->UnloadData();
    EXPECT_FALSE(clip->GetData(out, 0));
    EXPECT_FLOAT_EQ(clip->Length(), 4 / 8000.f);
    // Loading still succeeds for such a clip, but it comes back as silence: the samples it was
    // given are lost.
    ASSERT_TRUE(clip->LoadData());
    ASSERT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, std::vector<float>(6, 0.f));
}

TEST_F(ClipData, RefusesEmptySizes) {
    AllowError("positive sizes");
    AllowError("needs samples");
    EXPECT_FALSE(AudioClip::Create("none", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::Create("none", std::vector<float>{}, 1, 44100));
}

// The sounds made from recipes: soft (peak below -3 dBFS), short, and loadable. Unloading and loading reads the
// file again.
TEST_F(ClipData, RecipeSoundsAreSoftAndShort) {
    struct Case {
        const char* name;
        float minLength, maxLength;
    };
    // Where both bounds are equal, as for hum and music_loop, the two checks below together demand
    // exactly that length.
    const Case cases[] = {{"pick_up", 0.05f, 0.5f},
                          {"drop", 0.05f, 0.5f},
                          {"bounce", 0.05f, 0.5f},
                          {"socket_receive", 0.05f, 0.5f},
                          {"tap", 0.02f, 0.2f},
                          {"room_slide", 0.2f, 1},
                          {"pop", 0.02f, 0.3f},
                          {"chime", 0.5f, 2},
                          {"hum", 2, 2},
                          {"music_loop", 8, 8}};
    for (const Case& c : cases) {
        const auto file = BuildContentFolder() / "sounds" / (std::string(c.name) + ".wav");
        AudioClip* clip = AudioClip::Load(file);
        ASSERT_TRUE(clip) << file;
        EXPECT_GE(clip->Length(), c.minLength) << c.name;
        EXPECT_LE(clip->Length(), c.maxLength) << c.name;
        float peak = 0;
        for (float s : clip->Samples())
            peak = std::max(peak, std::abs(s));
        // A silent file would pass the loudness limit, since log10(0) is minus infinity, so this
        // floor is what catches it. The -3 dB limit is a peak of about 0.708.
        EXPECT_GT(peak, 0.01f) << c.name;
        EXPECT_LT(20 * std::log10(peak), -3.f) << c.name;
        clip->UnloadData();
        ASSERT_TRUE(clip->LoadData());
        // As many samples as frames is true only of one channel, so this also holds the sounds to
        // mono.
        EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(clip->Frames()));
    }
}

TEST_F(ClipData, ADamagedOrMissingSoundNamesItsPath) {
    const Mirrowen::Testing::ScratchFolder scratch("mw-damaged-sounds");
    const std::filesystem::path& dir = scratch.Path();
    const auto garbage = dir / "garbage.wav";
    std::ofstream(garbage) << "RIFF this is not a sound at all";
    // A real file cut short inside its header.
    const auto cut = dir / "cut.wav";
    {
        std::ifstream in(BuildContentFolder() / "sounds" / "chime.wav", std::ios::binary);
        std::vector<char> bytes(30);
        in.read(bytes.data(), 30);
        std::ofstream(cut, std::ios::binary).write(bytes.data(), 30);
    }
    for (const auto& file : {garbage, cut, dir / "missing.wav"}) {
        AllowError(file.string());
        EXPECT_FALSE(AudioClip::Load(file)) << file;
    }
    // One error for each of the three files: a load that logged twice, or failed without a word,
    // would change the count.
    EXPECT_EQ(Errors().size(), 3u);
}

// A sound decoded ahead gives its load the samples a decode of its own gives; one whose file changed since, or that
// does not decode, is read by its load as it stands.
TEST_F(ClipData, ASoundDecodedAheadIsTheOneItsLoadWouldDecode) {
    const auto made = BuildContentFolder() / "sounds";
    const auto samplesOf = [](const std::filesystem::path& file) {
        AudioClip* clip = AudioClip::Load(file);
        EXPECT_TRUE(clip) << file;
        return clip ? std::vector<float>(clip->Samples().begin(), clip->Samples().end()) : std::vector<float>{};
    };
    const std::vector<float> chime = samplesOf(made / "chime.wav"), pop = samplesOf(made / "pop.wav");
    // If the two sounds were equal, the changed file below could not show which of its contents
    // was loaded.
    ASSERT_NE(chime, pop);

    const Mirrowen::Testing::ScratchFolder scratch("mw-sounds-ahead");
    std::filesystem::create_directories(scratch / "sounds");
    const auto kept = scratch / "sounds/kept.wav", changed = scratch / "sounds/changed.wav",
               damaged = scratch / "sounds/damaged.wav";
    std::filesystem::copy_file(made / "pop.wav", kept);
    std::filesystem::copy_file(made / "chime.wav", changed);
    std::ofstream(damaged) << "RIFF this is not a sound at all";
    for (const char* name : {"sounds/kept", "sounds/changed", "sounds/damaged", "sounds/missing"})
        DecodeSoundAhead(scratch.Path(), name);
    // Named by its recipe, the sound the build made from it.
    DecodeSoundAhead(SourceContent(), "sounds/chime");
    // This must come after the decoding ahead: the early decode of changed.wav is of the chime,
    // and its load has to notice that the file now holds the pop.
    std::filesystem::copy_file(made / "pop.wav", changed, std::filesystem::copy_options::overwrite_existing);

    EXPECT_EQ(samplesOf(kept), pop);
    EXPECT_EQ(samplesOf(changed), pop);
    EXPECT_EQ(samplesOf(made / "chime.wav"), chime);
    AllowError(damaged.string());
    EXPECT_FALSE(AudioClip::Load(damaged));
    ForgetDecodedAhead();
}

} // namespace
} // namespace Mirrowen::Engine

namespace Mirrowen::Engine {
namespace {

TEST_F(ClipData, ScenesReachRecipeSoundsAndMixerGroupsByPath) {
    const std::string content = SourceContent();
    std::string error;
    auto* chime = dynamic_cast<AudioClip*>(Assets::Load(TypeOf<AudioClip>(), content, "sounds/chime", error));
    ASSERT_TRUE(chime) << error;
    EXPECT_NEAR(chime->Length(), 1.22f, 0.01f);
    EXPECT_FALSE(Assets::Load(TypeOf<AudioClip>(), content, "sounds/no_such_sound", error));
    // A path that finds nothing is told through the error argument, so no AllowError is needed
    // here.
    EXPECT_NE(error.find("no sound sounds/no_such_sound"), std::string::npos) << error;

    const Mirrowen::Testing::ScratchFolder scratch("mw-mixer-content");
    const std::filesystem::path& dir = scratch.Path();
    std::filesystem::create_directories(dir / "mixers");
    std::ofstream(dir / "mixers" / "music.yaml") << "AudioMixerGroup: {volume: 0.6}\n";
    auto* music = dynamic_cast<AudioMixerGroup*>(Assets::Load(TypeOf<AudioMixerGroup>(), dir, "mixers/music", error));
    ASSERT_TRUE(music) << error;
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.6f);
    Assets::UnloadAll();
}

} // namespace
} // namespace Mirrowen::Engine
