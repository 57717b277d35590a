/*
 * Checks how an AudioSource keeps time without any sound output: tests start, delay, pause, loop
 * or stop it, run frames, and read Time() and IsPlaying(). Later tests cover OwnSound, which plays
 * through a child object of the behaviour it is attached to, the roll-off curves, and the fall
 * back to silence when the named device can't be opened. The chosen output is static state: the
 * fixture's base sets it to None, and the device tests then choose another.
 */
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/audio/own_sound.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
namespace {

struct SourceClock : AudioTest<AudioOutput::None> {
    AudioSource& Source(AudioClip* clip, std::string name = "Speaker", SceneObject* parent = nullptr) {
        auto& s = Make(std::move(name), parent).Add<AudioSource>();
        // Turned off before any frame runs, so that a test's own Play, and not the source's
        // awakening, starts the clip.
        s.SetPlayOnAwake(false);
        s.SetClip(clip);
        return s;
    }
};

TEST_F(SourceClock, PlayRestartsAndEndsWithTheClip) {
    AudioSource& s = Source(MakeTone(0.5f));
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
    RunFor(0.25f);
    EXPECT_NEAR(s.Time(), 0.25f, 0.02f);
    s.Play(); // restarts
    EXPECT_EQ(s.Time(), 0);
    // 0.4 s after the restart is still inside the 0.5 s clip; without the restart it would be 0.65
    // s and over. The next 0.15 s makes 0.55 s, past the end, where the time goes back to 0.
    RunFor(0.4f);
    EXPECT_TRUE(s.IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
}

TEST_F(SourceClock, ScenesAndMachinesPlayAndStopByName) {
    AudioSource& s = Source(MakeTone(0.5f));
    s.Owner().SendMessage("Play");
    EXPECT_TRUE(s.IsPlaying());
    s.Owner().SendMessage("Stop");
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SourceClock, ADelayCountsAsPlayingBeforeTheClipStarts) {
    AudioSource& s = Source(MakeTone(0.5f));
    s.Play(0.5f);
    RunFor(0.3f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
    // 0.8 s have now passed since Play, and less the 0.5 s delay the position is 0.3 s. Another
    // 0.25 s takes it to 0.55 s, past the clip's end.
    RunFor(0.5f);
    EXPECT_NEAR(s.Time(), 0.3f, 0.02f);
    RunFor(0.25f);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SourceClock, PauseKeepsThePosition) {
    AudioSource& s = Source(MakeTone(1));
    s.Play();
    RunFor(0.2f);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    // Twice the clip's length, so a clock that ran on during the pause would show. After it the
    // position continues from 0.2 s, and 0.3 s more gives 0.5 s.
    RunFor(2);
    EXPECT_NEAR(s.Time(), 0.2f, 0.02f);
    s.UnPause();
    RunFor(0.3f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.5f, 0.02f);
}

TEST_F(SourceClock, DeactivationStopsAndPlayOnActivationStartsAgain) {
    auto& room = Make("Room");
    AudioSource& s = Source(MakeTone(1), "Radio", &room);
    s.SetLoop(true);
    s.Play();
    Frames(5);
    room.SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    s.Play(); // not in an active hierarchy: nothing
    EXPECT_FALSE(s.IsPlaying());
    // Set while the room is inactive, it acts when the room is activated next. The clip then
    // starts from 0, not from where the five frames before had brought it.
    s.SetPlayOnAwake(true);
    room.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
}

TEST_F(SourceClock, SilentAndMutedLoopsAdvanceInStep) {
    struct Case {
        bool mute;
        float volume;
    };
    const Case cases[] = {{false, 1}, {true, 1}, {false, 0}, {true, 0}};
    AudioClip* clip = MakeTone(0.3f);
    std::vector<AudioSource*> sources;
    for (const Case& c : cases) {
        AudioSource& s = Source(clip);
        s.SetLoop(true);
        s.SetMute(c.mute);
        s.SetVolume(c.volume);
        s.Play();
        sources.push_back(&s);
    }
    RunFor(1.0f);
    for (AudioSource* s : sources) {
        EXPECT_TRUE(s->IsPlaying());
        // One second in a 0.3 s loop is three whole rounds and 0.1 s. The sources are then
        // compared exactly, as all four started together and neither mute nor volume may touch the
        // clock.
        EXPECT_NEAR(s->Time(), std::fmod(1.0f, 0.3f), 0.02f);
        EXPECT_EQ(s->Time(), sources[0]->Time());
    }
}

// Waits out a clip's length and reads whether it still plays, as game code does.
Routine ReadAfter(Ref<AudioSource> source, float seconds, int* reads) {
    // The result is 1 for still playing and 2 for ended, which leaves the caller's 0 to mean that
    // the wait is not over.
    co_await Seconds(seconds);
    *reads = source->IsPlaying() ? 1 : 2;
}

TEST_F(SourceClock, AClipLengthServesAsATimer) {
    AudioClip* clip = MakeTone(0.75f);
    AudioSource& s = Source(clip);
    s.Play();
    int reads = 0;
    // Started in the same frame as the clip, so both count the same 0.75 s. After 0.7 s nothing
    // has been read; by 0.8 s it has, and a 2 needs the source to have ended by the time the
    // routine resumes.
    StartRoutine(s, ReadAfter(Ref<AudioSource>(&s), clip->Length(), &reads));
    RunFor(0.7f);
    EXPECT_EQ(reads, 0);
    RunFor(0.1f);
    EXPECT_EQ(reads, 2); // the wait is over exactly when the clip is
}

TEST_F(SourceClock, PooledSourcesAreChildrenAndDieWithTheirParent) {
    auto& holder = Make("Toy");
    AudioClip* clip = MakeTone(1);
    std::vector<Ref<AudioSource>> pool;
    for (int i = 0; i < 3; ++i) {
        AudioSource& s = Source(clip, "sound_tone", &holder);
        s.SetLoop(true);
        s.Play();
        pool.emplace_back(&s);
    }
    Frames(1);
    EXPECT_EQ(AudioSystem::Get().VoiceCount(), 3);
    // Only the parent is destroyed. A frame later the Refs to its children's sources must read as
    // null and their three voices must be gone.
    Destroy(holder);
    Frames(1);
    for (const auto& s : pool)
        EXPECT_FALSE(s);
    EXPECT_EQ(AudioSystem::Get().VoiceCount(), 0);
}

TEST_F(SourceClock, ClipChangeOrLossStops) {
    AudioSource& s = Source(MakeTone(1));
    s.Play();
    // The new clip is as long as the old one, so it is the change itself that stops the source.
    s.SetClip(MakeTone(1));
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    // The clip goes while its source plays. The source must report the stop at once; the voices
    // are counted only after a frame.
    DestroyImmediate(*s.Clip());
    EXPECT_FALSE(s.IsPlaying());
    Frames(1);
    EXPECT_EQ(AudioSystem::Get().VoiceCount(), 0);
}

// The example behaviour's use: a hum owned by a lamp.
class Lamp : public Behaviour {
public:
    Ref<AudioClip> hum;
    OwnSound humming;
    // The clip is handed over when the behaviour starts, so hum has to be set before the first
    // frame, as the test does for its lit lamp.
    void WhenStarted() override { humming.Attach(this, hum, {.loop = true}); }
};
MW_COMPONENT(Lamp, Behaviour, hum);

TEST_F(SourceClock, AnOwnedSoundIsSafeWithoutAClipAndGoesWithItsOwner) {
    auto& dark = Make("Dark lamp").Add<Lamp>();
    Frames(1);
    dark.humming.SetPlaying(true);
    // With no clip, asking for sound is allowed and does nothing: there is no source, and no child
    // object is made for one.
    EXPECT_FALSE(dark.humming.IsPlaying());
    EXPECT_FALSE(dark.humming.Source());
    EXPECT_EQ(dark.GetTransform().ChildCount(), 0);

    AudioClip* clip = MakeTone(0.5f);
    clip->SetName("hum");
    auto& lit = Make("Lamp").Add<Lamp>();
    lit.hum = clip;
    Frames(1);
    lit.humming.SetPlaying(true);
    lit.humming.SetPlaying(true); // asked every frame: keeps playing, no restart
    // One whole round of the 0.5 s clip and half of the next, which puts the position at 0.25 s.
    // That it still plays shows that the loop option given to Attach took effect.
    RunFor(0.75f);
    ASSERT_TRUE(lit.humming.IsPlaying());
    EXPECT_NEAR(lit.humming.Source()->Time(), 0.25f, 0.02f);
    EXPECT_EQ(lit.GetTransform().Child(0)->Owner().Name(), "Sound hum");
    EXPECT_TRUE(lit.GetTransform().Child(0)->Owner().IsDontSave());
    lit.humming.SetPlaying(false);
    EXPECT_FALSE(lit.humming.IsPlaying());

    lit.humming.Play();
    // Held outside the lamp, this Ref shows whether the source itself goes when its owner is
    // destroyed.
    const Ref<AudioSource> source = lit.humming.Source();
    Destroy(lit.Owner());
    Frames(1);
    EXPECT_FALSE(source);
    EXPECT_FALSE(lit.humming.IsPlaying());
}

TEST_F(SourceClock, RollOffsFallBetweenTheDistances) {
    AudioSource& s = Source(MakeTone(1));
    s.SetMinDistance(1);
    s.SetMaxDistance(11);
    struct Case {
        AudioRolloffMode mode;
        float distance, expected;
    };
    // Within the minimum distance the gain is 1. Linear falls to 0 at the maximum: at 6 it is (11
    // - 6) / (11 - 1) = 0.5. Logarithmic is the minimum over the distance, 1 / 4 at 4, and stops
    // falling at the maximum, so 20 still gives 1 / 11. Custom at 6 equals the product of both,
    // 0.5 * 1 / 6, and is 0 at 11.
    const Case cases[] = {
        {AudioRolloffMode::Linear, 0.5f, 1},       {AudioRolloffMode::Linear, 6, 0.5f},
        {AudioRolloffMode::Linear, 20, 0},         {AudioRolloffMode::Logarithmic, 0.5f, 1},
        {AudioRolloffMode::Logarithmic, 4, 0.25f}, {AudioRolloffMode::Logarithmic, 20, 1 / 11.f},
        {AudioRolloffMode::Custom, 6, 0.5f / 6},   {AudioRolloffMode::Custom, 11, 0},
    };
    for (const Case& c : cases) {
        s.SetRolloffMode(c.mode);
        EXPECT_NEAR(s.Attenuation(c.distance), c.expected, 1e-4f) << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST_F(SourceClock, WithoutADeviceTheGameSaysSoAndPlaysSilently) {
    AudioSystem::UseOutput(AudioOutput::Device, "no such sound device");
    std::vector<std::string> infos;
    // The listener goes in before the source is made and played, since the message comes during
    // those calls.
    const int token = AddLogListener([&](const LogEntry& e) {
        if (e.level == LogLevel::Info)
            infos.emplace_back(e.text);
    });
    AudioSource& s = Source(MakeTone(0.5f));
    s.Play();
    RemoveLogListener(token);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("Sound is off"), std::string::npos) << infos[0];
    EXPECT_EQ(AudioSystem::Get().Output(), AudioOutput::None);
    EXPECT_FALSE(AudioSystem::Get().IsAudible());
    RunFor(0.25f);
    EXPECT_NEAR(s.Time(), 0.25f, 0.02f);
    RunFor(0.3f);
    EXPECT_FALSE(s.IsPlaying());
}

// A device opened ahead is the one the system takes, with what its opening said; one opened ahead under another
// name is not, and waits for a system of its own name.
TEST_F(SourceClock, ADeviceOpenedAheadIsTakenOnlyWhenItIsTheOneChosen) {
    // What a system made now says, and the output it has.
    const auto make = [&](const char* chosen) {
        AudioSystem::UseOutput(AudioOutput::Device, chosen);
        std::vector<std::string> infos;
        const int token = AddLogListener([&](const LogEntry& e) {
            if (e.level == LogLevel::Info)
                infos.emplace_back(e.text);
        });
        AudioOutput output{};
        {
            // The system lives only inside this block, so each call makes a new one that has to
            // find its output again.
            AudioSystem system(world);
            output = system.Output();
        }
        // The listener writes into a local vector, so it must be removed before that vector is
        // returned.
        RemoveLogListener(token);
        EXPECT_EQ(output, AudioOutput::None);
        return infos;
    };
    const auto off = [](const std::string& device) {
        return std::vector<std::string>{"Sound is off: no sound device named \"" + device +
                                        "\". The game plays on silently."};
    };
    struct Case {
        const char* ahead; // null: nothing opened ahead
        const char* chosen;
    };
    // Nothing ahead, the same device ahead, and another one ahead must all give the same single
    // message, which names the chosen device.
    const Case cases[] = {{nullptr, "no sound device here"},
                          {"no sound device here", "no sound device here"},
                          {"another missing device", "no sound device here"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead ? c.ahead : "nothing ahead");
        if (c.ahead) {
            AudioSystem::UseOutput(AudioOutput::Device, c.ahead);
            AudioSystem::OpenDeviceAhead();
        }
        EXPECT_EQ(make(c.chosen), off(c.chosen));
    }
    // The last case left its early opening untaken. A system that chooses that name now must still
    // give its message, and give it once.
    EXPECT_EQ(make("another missing device"), off("another missing device"));
}

} // namespace
} // namespace Mirrowen::Engine
