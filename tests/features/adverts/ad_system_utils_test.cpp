// The advert utilities: the density conversion, the pauser that holds the game still, and the token source of the
// app's run.
#include <gtest/gtest.h>

#include "adverts_fixture.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Core::AdSystemUtils;
using Core::AppPlayingTokenSource;
using Core::GamePauser;

// The pixels are size * dpi / 160. The two middle cases land on halves: 2 at 200 gives 2.5 and
// goes down to 2, 2 at 280 gives 3.5 and goes up to 4. Rounding halves up would make the first 3.
TEST(AdvertUtilities, DensityIndependentSizesRoundHalvesToEven) {
    struct Case {
        int size;
        float dpi;
        int pixels;
    };
    for (const Case c : {Case{50, 320, 100}, Case{2, 200, 2}, Case{2, 280, 4}, Case{50, 160, 50}})
        EXPECT_EQ(AdSystemUtils::GetPixelsHeight(c.size, c.dpi), c.pixels) << c.size << " at " << c.dpi;
}

// Counts its frames.
class Ticker : public MWBehaviour {
public:
    int frames = 0;

protected:
    void EachFrame() override { ++frames; }
};
MW_COMPONENT(Ticker, MWBehaviour);

struct Pauser : AdvertsTest {};

TEST_F(Pauser, HoldsTheGameStillWhileAwaitedWorkGoesOnAndGivesBackWhatRanBefore) {
    auto& ticker = Make("Ticker").Add<Ticker>();
    Frames(2);
    const int before = ticker.frames;
    bool resumed = false;
    auto wait = [](bool& out) -> Engine::Task<void> {
        // Waits in real time, so the wait can end while the game is held still.
        co_await Engine::RealSeconds{0.1f};
        out = true;
    };
    {
        // The end of this block destroys the pauser, and that lets the world run again.
        GamePauser pauser = GamePauser::Pause();
        wait(resumed);
        Frames(10);
        EXPECT_TRUE(resumed) << "a task still resumes";
        EXPECT_EQ(ticker.frames, before) << "no behaviour's frame runs";
        // The world already stands still when this one is made, so disposing of it must not start
        // the world. The second Dispose has no effect.
        GamePauser inner = GamePauser::Pause();
        inner.Dispose();
        inner.Dispose();
        EXPECT_TRUE(world.StandingStill()) << "an inner pauser gives back the stillness it found";
    }
    EXPECT_FALSE(world.StandingStill());
    Frames(1);
    // Exactly one more: the frames missed during the pause are not made up.
    EXPECT_EQ(ticker.frames, before + 1);
}

TEST_F(Pauser, ATokenOfARunThatEndedIsCancelledAndADisposedSourceRefusesEverything) {
    AppPlayingTokenSource source = AppPlayingTokenSource::Create();
    EXPECT_FALSE(source.Token().IsCancelled());
    // Removing the tracker object stands for the end of the run, and the token is cancelled at
    // once, without a frame in between.
    Engine::DestroyImmediate(Find("TrackAppRunning"));
    EXPECT_TRUE(source.Token().IsCancelled()) << "its tracker went";
    AppPlayingTokenSource plain;
    EXPECT_TRUE(plain.Token().IsCancelled()) << "a source that follows no run";
    source.Dispose();
    // Passes only on a std::logic_error with exactly this text; a call that returns normally is
    // recorded as a failure.
    const auto refuses = [](auto call, std::string_view text) {
        try {
            call();
            ADD_FAILURE() << "no refusal";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), text);
        }
    };
    refuses([&] { source.Cancel(); }, "Cannot cancel because object was already disposed!");
    refuses([&] { source.Dispose(); }, "Cannot dispose because object was already disposed!");
    refuses([&] { (void)source.Token(); }, "Cannot get token because object was already disposed!");
}

} // namespace
} // namespace Mirrowen::Ads::Testing
