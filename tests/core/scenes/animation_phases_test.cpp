/*
 * Plays overlay scenes that hold an AnimationPhasesManager and checks which animations start, in
 * which form and when. Each TimedAnimation writes to the shared list `played` as it starts and
 * ends. The fixture opens the overlay through a SupervisorSceneLoader and runs five seconds, and
 * Played() then turns the logged clock times into times since the overlay's first frame. The list
 * is global, so it is cleared for each test and again for each case of the loop over arguments.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/scenes/animation_phases_manager.hpp"
#include "core/sound/spine_fixture.hpp"
#include "engine/device/device.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {
namespace {

std::vector<std::string> played;

// An opening animation that takes its time and says when it starts and ends.
class TimedAnimation : public InvolvedAnimation {
public:
    float seconds = 1;
    bool fails = false;
    Engine::Task<> StartAnimation() override { return Play("full"); }
    Engine::Task<> StartMinimalAnimation() override { return Play("minimal"); }

private:
    // The start is logged before the wait and the end after the failure check, so an animation
    // that fails leaves a start line and no "done" line.
    Engine::Task<> Play(std::string form) {
        // Rounds to the nearest tenth: 2.04 s gives 20.4 + 0.5, cut to 20, so small frame-step
        // errors do not reach the expected strings.
        const auto at = [] { return std::to_string(static_cast<int>(Engine::Time() * 10 + 0.5)); };
        played.push_back(Owner().Name() + " " + form + " @" + at());
        co_await Engine::Seconds(seconds);
        if (fails)
            throw std::runtime_error("the star broke");
        played.push_back(Owner().Name() + " done @" + at());
    }
};
MW_COMPONENT(TimedAnimation, InvolvedAnimation, seconds, fails);

struct AnimationPhases : Testing::SpineTest {
    AnimationPhases() {
        played.clear();
        // The baseline is a device that gets the full forms; the loop over arguments lowers the
        // memory to 1024 to ask for the short ones.
        Engine::Device::SetMemoryMB(4096);
        Engine::Device::SetSystemLevel(30);
    }
    ~AnimationPhases() override {
        // Both settings are static and would otherwise carry over into the next test.
        Engine::Device::SetMemoryMB(std::nullopt);
        Engine::Device::SetSystemLevel(std::nullopt);
    }
    // Opens the overlay through the game's loader and lets it play out; times in the log are tenths of a second
    // since the overlay's first frame.
    void Open(const std::string& scene, SceneArgumentsRef args = nullptr) {
        WriteContent("overlays/opening.yaml", scene);
        // One test may open the overlay many times, so the supervisor is set up on the first call
        // and reused after that.
        if (!gameUp_) {
            Game("- {name: Supervisor, SupervisorSceneLoader: {}}\n");
            Frames(2);
            gameUp_ = true;
        }
        Find("Supervisor").Get<SupervisorSceneLoader>()->StartSceneAdditive("overlays/opening", std::move(args));
        while (world.FindScene("overlays/opening") == nullptr)
            Frames(1);
        // Read in the frame in which the scene is first found; this is the zero of the times that
        // Played() returns.
        origin_ = world.GetClock().time;
        RunFor(5);
    }
    // The log with times taken from the overlay's first start.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        // The origin is rounded like the logged times, so whole tenths are subtracted: an origin
        // of 0.3 s turns "@13" into "@10".
        const int shift = static_cast<int>(origin_ * 10 + 0.5);
        for (const std::string& p : played) {
            const auto at = p.rfind('@');
            out.push_back(p.substr(0, at + 1) + std::to_string(std::stoi(p.substr(at + 1)) - shift));
        }
        return out;
    }
    void Close() {
        Find("Supervisor").Get<SupervisorSceneLoader>()->StopScene("overlays/opening");
        // Waits until the scene is gone; otherwise the next Open would find the old one at once
        // and take its origin too early.
        while (world.FindScene("overlays/opening") != nullptr)
            Frames(1);
    }
    double origin_ = 0;
    bool gameUp_ = false;
};

constexpr const char* kChoreography = R"(
- {name: Opening, AnimationPhasesManager: {_animationsPhases: [{animationsToPlay: [/Bar, /Close]}, {animationsToPlay: []}, {animationsToPlay: [/Pack]}]}}
- {name: Bar, TimedAnimation: {seconds: 1}}
- {name: Close, TimedAnimation: {seconds: 2}}
- {name: Pack, TimedAnimation: {seconds: 0.5, alwaysAnimate: true}}
)";

TEST_F(AnimationPhases, APhaseStartsTogetherAndTheNextWaitsForItsLongestAnimation) {
    Open(kChoreography);
    // The empty phase passes at once, so the pack holder starts the moment the close button ends.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Bar full @0", "Close full @0", "Bar done @10", "Close done @20",
                                                  "Pack full @20", "Pack done @25"}));
    EXPECT_FALSE(Find("Opening").Get<AnimationPhasesManager>()->SkipAnimations());
}

TEST_F(AnimationPhases, ABooleanFirstArgumentOrALowEndDeviceAsksForTheShortForms) {
    struct Case {
        SceneArguments args;
        bool hasArgs, lowEnd, shortForms;
    };
    const Case cases[] = {
        {{true}, true, false, true},     {{false}, true, false, true}, // the value itself is not read
        {{1, true}, true, false, false}, {{std::string("x")}, true, false, false},
        {{}, true, false, false},        {{}, false, false, false},
        {{}, false, true, true},         {{1}, true, true, true},
    };
    for (const Case& c : cases) {
        played.clear();
        Engine::Device::SetMemoryMB(c.lowEnd ? 1024 : 4096);
        // No arguments at all and an empty list are separate cases: the first passes a null
        // pointer, the second a list of size 0.
        Open(kChoreography, c.hasArgs ? std::make_shared<const SceneArguments>(c.args) : nullptr);
        const std::string form = c.shortForms ? "minimal" : "full";
        // Pack's start is the fifth line, after two starts and two ends, so index 4 must exist
        // before it is read.
        ASSERT_GE(played.size(), 5u);
        EXPECT_EQ(Played()[0], "Bar " + form + " @0") << c.args.size() << c.lowEnd;
        EXPECT_EQ(Played()[1], "Close " + form + " @0");
        // Marked to animate always: full in every case.
        EXPECT_EQ(Played()[4], "Pack full @20");
        Close();
    }
}

TEST_F(AnimationPhases, AFailingAnimationEndsTheSequenceAfterItsPhase) {
    AllowError("the star broke");
    Open(R"(
- {name: Opening, AnimationPhasesManager: {_animationsPhases: [{animationsToPlay: [/Star, /Bar]}, {animationsToPlay: [/Pack]}]}}
- {name: Star, TimedAnimation: {seconds: 0.5, fails: true}}
- {name: Bar, TimedAnimation: {seconds: 1}}
- {name: Pack, TimedAnimation: {}}
)");
    // Star breaks at 0.5 s, yet Bar in the same phase still runs to its end at 1 s. Pack belongs
    // to the next phase and does not start.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Star full @0", "Bar full @0", "Bar done @10"}));
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(AnimationPhases, WithoutASceneLoaderNothingPlays) {
    AllowError("no active scene loader");
    LoadScene(R"(
- {name: Opening, AnimationPhasesManager: {_animationsPhases: [{animationsToPlay: [/Bar]}]}}
- {name: Bar, TimedAnimation: {}}
)");
    RunFor(2);
    EXPECT_TRUE(played.empty());
}

} // namespace
} // namespace Mirrowen::Core
