// The drinks dispenser with real touches: a cup put on its tray fills in the dispenser's colour, the stream stops
// by itself once the cup is full, the button switches it, and taking the cup away stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/time/routine.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

constexpr Engine::Color Juice{0.961f, 0.604f, 0.259f, 1}; // tangerine

class Dispenser : public ExtensionsTest {
protected:
    void Build(std::string_view extra = {}) {
        std::string yaml = R"(
- {name: Dispenser, use: food/water_tap, at: [2, -3.4], with: {id: 22901, colour: "#F59A42"}}
- {name: Cup, use: food/cup, at: [-3, -3.4], with: {level: 0}}
)";
        yaml += extra;
        Room(yaml);
        filler = Find("Dispenser").Get<MWEWaterFiller>().Get();
        tray = filler->socket.Get();
        const std::pair<MWBehaviour::Delegate*, const char*> named[] = {{&filler->OnStartFill, "StartFill"},
                                                                        {&filler->OnStopFill, "StopFill"},
                                                                        {&filler->OnStartParticle, "StartParticle"},
                                                                        {&filler->OnStopParticle, "StopParticle"}};
        for (auto [event, name] : named)
            event->Add(nullptr, [this, name](Ref<MWBehaviour>) { events.emplace_back(name); });
    }
    // A held thing rides about a unit above the finger: the finger stops below the tray.
    void PutOnTray(const char* name) {
        Carry(Find(name).Get<MWBehaviour>()->WorldPosition() + Vec2{0, 0.6f}, tray->WorldPosition() - Vec2{0, 0.3f});
    }
    void PressButton() {
        const Engine::Vec3 p = Find("Dispenser/Button").GetTransform().Position();
        const Vec2 at{p.x, p.y};
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    bool Streaming() const { return filler->particle->IsEmitting(); }

    MWEWaterFiller* filler = nullptr;
    MWSocket* tray = nullptr;
    std::vector<std::string> events;
};

TEST_F(Dispenser, ACupOnTheTrayFillsInTheDispensersColourAndTheStreamStopsWhenItIsFull) {
    Build();
    MWECup& cup = *Find("Cup").Get<MWECup>();
    PutOnTray("Cup");
    ASSERT_TRUE(tray->Contains(*cup.Draggable())) << "the cup stands on the tray";
    EXPECT_TRUE(Streaming());
    EXPECT_TRUE(filler->isPlaying);
    EXPECT_EQ(events, (std::vector<std::string>{"StartParticle", "StartFill"}));

    // 0.05 every 0.1 s: from empty to full in about 2 s, and the colour turns to the juice's on the way.
    RunFor(1);
    EXPECT_GT(cup.scale, 0.2f);
    EXPECT_LT(cup.scale, cup.maxScale);
    EXPECT_TRUE(Streaming());
    RunFor(2);
    EXPECT_TRUE(cup.FilledWithSameLiquid(Juice)) << "full of juice";
    EXPECT_FALSE(Streaming()) << "the stream stopped by itself";
    EXPECT_FALSE(filler->Pouring());
    EXPECT_EQ(events.back(), "StopParticle") << "no stop of the fill is announced when it ends by itself";

    // It ended on its own, so the tap still counts as on: the next press switches it off without a stream, the
    // one after switches it on again.
    EXPECT_TRUE(filler->isPlaying);
    PressButton();
    EXPECT_FALSE(filler->isPlaying);
    EXPECT_FALSE(Streaming());
    PressButton();
    EXPECT_TRUE(filler->isPlaying);
    EXPECT_TRUE(Streaming());
    RunFor(1.3f);
    EXPECT_TRUE(Streaming()) << "even over a full cup the stream runs 1.5 s";
    RunFor(0.5f);
    EXPECT_FALSE(Streaming());
}

// A room read back from a save made while the stream ran has the tap pouring, but not the filling that pouring
// was: the tap takes it up again, and the stream stops once the cup is full, as it would have.
TEST_F(Dispenser, ATapReadBackWhilePouringFillsOnAndStops) {
    Build();
    MWECup& cup = *Find("Cup").Get<MWECup>();
    PutOnTray("Cup");
    RunFor(0.5f);
    ASSERT_TRUE(filler->Pouring());
    Engine::StopAllRoutines(*filler); // what a room rebuilt from its save has of the fill
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(3);
    EXPECT_TRUE(cup.FilledWithSameLiquid(Juice));
    EXPECT_FALSE(filler->Pouring());
    EXPECT_FALSE(Streaming());
}

TEST_F(Dispenser, TakingTheCupAwayStopsTheStreamAndTheButtonRunsItOverAnEmptyTray) {
    Build();
    MWECup& cup = *Find("Cup").Get<MWECup>();
    PutOnTray("Cup");
    RunFor(0.5f);
    events.clear();
    const float level = cup.scale;
    Carry(cup.WorldPosition() + Vec2{0, 0.6f}, {-4, -2.4f});
    EXPECT_FALSE(tray->Contains(*cup.Draggable()));
    EXPECT_FALSE(Streaming());
    EXPECT_FALSE(filler->Pouring());
    EXPECT_EQ(events, (std::vector<std::string>{"StopParticle", "StopFill"}));
    RunFor(1);
    EXPECT_NEAR(cup.scale, level, 0.1f) << "away from the tray it fills no more";

    // The tap went off with the cup, so the next press switches it on: a stream into the empty tray for 1.5 s.
    EXPECT_FALSE(filler->isPlaying);
    PressButton();
    EXPECT_TRUE(Streaming());
    RunFor(1.3f);
    EXPECT_TRUE(Streaming());
    RunFor(0.5f);
    EXPECT_FALSE(Streaming());
}

TEST_F(Dispenser, BottlesThatRefillThemselvesAreNeitherFilledNorWaitedFor) {
    Build(R"(
- {name: Jug, use: food/bottle, at: [-5, -3.4], with: {colour: "#FFF6E6", level: 0.3, refill: true}}
)");
    MWEBottle& jug = *Find("Jug").Get<MWEBottle>();
    ASSERT_FALSE(jug.CanBeFilled());
    PutOnTray("Jug");
    ASSERT_TRUE(tray->Contains(*jug.Draggable()));
    RunFor(1.7f);
    EXPECT_FALSE(Streaming()) << "nothing to wait for: it stops after the shortest stream";
    EXPECT_NEAR(jug.scale, 0.3f, 0.001f);
}

TEST_F(Dispenser, ACupStandingOnTheTrayWhenTheRoomStartsIsFullAtOnceWithoutAStream) {
    Room(R"(
- name: Dispenser
  at: [2, -3.4]
  MWEWaterFiller: {socket: ./Tray, particle: ./Stream, buttons: [{color: "#F59A42"}]}
  children:
    - {name: Stream, ParticleSystem: {playOnAwake: false}}
    - name: Tray
      at: [0, 0.25]
      layer: 8
      BoxCollider2D: {size: [1.4, 1.4], offset: [0, 0.7], isTrigger: true}
      MWIdentifier: {ID: 22901}
      MWSocket: {socketTag: {name: Consumables\Dispenser}, GoToAnchorX: true, GoToAnchorY: true}
      children: [{name: Cup, use: food/cup, with: {level: 0}}]
)");
    filler = Find("Dispenser").Get<MWEWaterFiller>().Get();
    MWECup& cup = *Find("Dispenser/Tray/Cup").Get<MWECup>();
    ASSERT_TRUE(filler->socket->Contains(*cup.Draggable()));
    EXPECT_TRUE(cup.IsFilled());
    EXPECT_FALSE(filler->isPlaying);
    EXPECT_FALSE(filler->particle->IsEmitting());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
