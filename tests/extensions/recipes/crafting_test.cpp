// The mixing bowl with real touches: flour and sugar carried over it jump in, a milk bottle held over it tilts and
// pours, and with all three in the cake appears and the bowl takes nothing more until it is reset. The recipe rules
// (several recipes, unnamed ingredients, uncounted tints) are run through ReceiveIngredient.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/recipes/recipe_machine.hpp"
#include "extensions/recipes/stand_mixer.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// A stand mixer reduced to what the bowl asks of it.
class MixerDouble : public MWEStandMixer {
public:
    bool cupInside = false;
    int started = 0, lowered = 0;
    bool IsCupInside() const override { return cupInside; }
    void StartMixer() override { ++started; }
    void MoveDown() override { ++lowered; }

private:
    MW_REFLECTED(MixerDouble);
};
MW_REGISTER(MixerDouble, MWEStandMixer) {}

class MixingBowl : public ExtensionsTest {
protected:
    MixingBowl() {
        Room(R"(
- {name: Bowl, use: recipes/mixing_bowl, at: [2, -3.4]}
- {name: Flour, use: recipes/flour, at: [-5, -3.4]}
- {name: Sugar, use: recipes/sugar, at: [-3, -3.4]}
- {name: Milk, use: food/bottle, at: [-1, -3.4], with: {colour: "#FFF6E6", level: 1}}
- {name: Cookie, use: food/cookie, at: [-7, -3.4]}
- {name: Flour2, use: recipes/flour, at: [6, -3.4]}
)");
        bowl = Find("Bowl").Get<MWECrafting>().Get();
        bowl->OnIngredientReceive.Add(nullptr, [this](Ref<MWECrafting>, std::string n) { received.push_back(n); });
        bowl->OnRecipeComplete.Add(nullptr, [this](Ref<MWECrafting>, std::string n) { made.push_back(n); });
    }
    Vec2 Over() const { return bowl->Hovering()->WorldPosition(); }
    // A finger takes the thing by its middle, brings it over the bowl (its foot half a unit below the middle of
    // the opening) and holds it there.
    void HoldOver(const char* name, float seconds, Vec2 grip = {0, 0.7f}) {
        MWDraggableObject& d = *Thing(name).Get<MWDraggableObject>();
        const Vec2 from = d.WorldPosition() + grip;
        const Vec2 to = Over() - Vec2{0, 0.5f};
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to + grip - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // The lift raises what is held above the finger: bring its foot to the place.
        for (int i = 0; i < 2; ++i) {
            finger = finger + (to - d.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        RunFor(seconds);
    }
    void LetGo(Vec2 aside = {0, 0}) {
        for (int i = 1; i <= 6 && (aside.x != 0 || aside.y != 0); ++i) {
            TouchScript::Move(1, Pixel(finger + aside * (static_cast<float>(i) / 6)));
            Frames(1);
        }
        TouchScript::Up(1, Pixel(finger + aside));
        Frames(40);
    }
    // Things let go on the floor go under it.
    Engine::SceneObject& Thing(const std::string& name) {
        try {
            return Find(name);
        } catch (const std::runtime_error&) {
            return Find("Floor/" + name);
        }
    }
    Engine::Color Batter() { return Find("Bowl/Batter").Get<Engine::SpriteRenderer>()->GetColor(); }
    static bool Near(Engine::Color a, Engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) < 0.01f;
    }
    bool Shown(const char* path) { return Find(path).ActiveInHierarchy(); }

    MWECrafting* bowl = nullptr;
    Vec2 finger;
    std::vector<std::string> received, made;
};

TEST_F(MixingBowl, FlourSugarAndMilkMakeACake) {
    EXPECT_FALSE(Shown("Bowl/Batter")) << "an empty bowl shows no batter";
    EXPECT_FALSE(Shown("Bowl/Cake"));

    // Flour carried over and let go jumps in along an arc and is counted; its bag goes back to its place.
    HoldOver("Flour", 0.2f);
    LetGo();
    RunFor(1);
    EXPECT_EQ(received, (std::vector<std::string>{"flour"}));
    EXPECT_TRUE(Shown("Bowl/Batter"));
    EXPECT_TRUE(Near(Batter(), {1, 0.965f, 0.902f, 1})) << "cream, the flour's tint";

    // Sugar held still over the bowl jumps in by itself after half a second, out of the finger.
    HoldOver("Sugar", 1.5f);
    EXPECT_EQ(received, (std::vector<std::string>{"flour", "sugar"}));
    EXPECT_TRUE(Near(Batter(), {0.953f, 0.627f, 0.682f, 1})) << "rose: the last one in decides";
    LetGo();

    // Milk held over the bowl tilts to pour, is counted once the tilt is complete, and tilts back when taken away.
    MWDraggableObject& milk = *Thing("Milk").Get<MWDraggableObject>();
    HoldOver("Milk", 0.5f, {0, 1.2f});
    EXPECT_TRUE(bowl->IsSpinning(milk));
    EXPECT_TRUE(made.empty()) << "not yet poured";
    EXPECT_FALSE(milk.Get<MWEBottle>()->Enabled()) << "over the bowl it pours into nothing else";
    RunFor(0.6f);
    EXPECT_NEAR(milk.Sprites()->WorldRotation(), 90, 0.5f);
    EXPECT_EQ(made, (std::vector<std::string>{"cake"}));
    EXPECT_TRUE(Shown("Bowl/Cake"));
    EXPECT_FALSE(bowl->canCraft);
    EXPECT_TRUE(bowl->IsEmptyInventory()) << "a made recipe clears every tick";
    LetGo({-4, 1});
    RunFor(0.5f);
    EXPECT_FALSE(bowl->IsSpinning(milk));
    EXPECT_NEAR(milk.Sprites()->WorldRotation(), 0, 0.5f);
    EXPECT_TRUE(milk.Get<MWEBottle>()->Enabled());

    // A made bowl takes nothing more: more flour let go over it falls, still a bag of flour.
    const std::size_t count = received.size();
    HoldOver("Flour2", 0.2f);
    LetGo();
    RunFor(1);
    EXPECT_EQ(received.size(), count);
    EXPECT_TRUE(Thing("Flour2").ActiveInHierarchy());
    ASSERT_NE(bowl->GetLastRecipe(), nullptr);
    EXPECT_EQ(bowl->GetLastRecipe()->name, "cake");

    bowl->ResetAll();
    EXPECT_TRUE(bowl->canCraft);
    EXPECT_FALSE(Shown("Bowl/Batter"));
}

TEST_F(MixingBowl, AThingTakenAwaySoonFallsBackUprightAndWhatNoRecipeNeedsIsOnlyHeldOff) {
    // Over the bowl and away again within half a second: no throw.
    MWDraggableObject& flour = *Thing("Flour").Get<MWDraggableObject>();
    HoldOver("Flour", 0.1f);
    LetGo({-5, 0});
    RunFor(1);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(flour.Owner().ActiveInHierarchy());
    EXPECT_NEAR(flour.WorldRotation(), 0, 0.01f);
    EXPECT_TRUE(flour.Physics()->Simulated());

    // A cookie is no ingredient: it cannot be eaten while over the bowl, and is a cookie again once let go there.
    MWEFoodItem& cookie = *Thing("Cookie").Get<MWEFoodItem>();
    HoldOver("Cookie", 1);
    EXPECT_FALSE(cookie.Enabled());
    LetGo();
    EXPECT_TRUE(cookie.Enabled()) << "a refused thing let go over the bowl gets its food back";
    EXPECT_TRUE(received.empty());
}

TEST_F(MixingBowl, RecipesTickInOrderUpToTheFirstOneMade) {
    using I = MWECrafting::Ingredient;
    using T = MWECrafting::IngredientTintType;
    MixerDouble& mixer = Make("Mixer").Add<MixerDouble>();
    bowl->mixer = Ref<MWEStandMixer>(&mixer);
    bowl->recipes = {
        {"pancake", {}, {}, {I{"egg"}, I{"flour"}}},
        {"bread", {}, {}, {I{"flour"}, I{"water", false, T::NoTint}, I{""}}},
    };
    struct Step {
        const char* brought;
        std::vector<bool> ticks; // egg, flour (pancake); flour, water, unnamed (bread)
        const char* made;
    };
    const Step steps[] = {
        {"Flour bag", {false, true, true, false, false}, ""},
        {"Water jug", {false, true, true, true, false}, ""}, // counted without a receive event
        {"Brown egg", {false, false, false, false, false}, "pancake"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.brought);
        made.clear();
        bowl->canCraft = true;
        bowl->ReceiveIngredient(s.brought, {});
        std::vector<bool> ticks;
        for (int r = 0; r < 2; ++r)
            for (const I& i : bowl->recipes[static_cast<std::size_t>(r)].ingredients)
                ticks.push_back(i.gotit);
        EXPECT_EQ(ticks, s.ticks);
        EXPECT_EQ(made, s.made[0] ? std::vector<std::string>{s.made} : std::vector<std::string>{});
    }
    EXPECT_EQ(received, (std::vector<std::string>{"flour", "flour", "egg"}));
    EXPECT_EQ(mixer.lowered, 0) << "the mixer is not above the bowl";
    Frames(1);
    EXPECT_EQ(mixer.started, 0) << "no cup in the mixer yet";
    mixer.cupInside = true;
    RunFor(0.6f);
    EXPECT_EQ(mixer.started, 1) << "started once a cup is in";

    // A recipe without ingredients is made by anything, once the ones before it are not.
    bowl->recipes = {{"anything", {}, {}, {}}};
    bowl->ResetAll();
    made.clear();
    bowl->ReceiveIngredient("Pebble", {});
    EXPECT_EQ(made, (std::vector<std::string>{"anything"}));
    EXPECT_FALSE(bowl->ProcessRecipe(5));
    EXPECT_FALSE(bowl->ProcessRecipe(-1));
}

// Frame by frame at 60 frames a second, with the finger swaying a little: the tilt takes 50 frames, the stream starts
// on its 36th (past 0.7 of it) and follows the swaying spout, the pour is counted on the 50th, and the stream stays
// put from the 31st frame after, once half a second more has passed.
TEST_F(MixingBowl, TheStreamFollowsTheSpoutUntilHalfASecondAfterThePourIsCounted) {
    HoldOver("Milk", 0, {0, 1.2f});
    const Engine::ParticleSystem& stream = *Find("Bowl/Stream").GetInChildren<Engine::ParticleSystem>(true);
    ASSERT_FALSE(stream.IsPlaying());
    int playing = 0, counted = 0, stopped = 0, sway = 1;
    for (int frame = 1; frame <= 150 && !stopped; ++frame) {
        sway = -sway;
        TouchScript::Move(1, Pixel(finger + Vec2{0.1f * static_cast<float>(sway), 0}));
        const float x = stream.GetTransform().Position().x;
        Frames(1);
        if (!playing && stream.IsPlaying())
            playing = frame;
        if (!counted && !received.empty())
            counted = frame;
        if (counted && frame > counted && stream.GetTransform().Position().x == x)
            stopped = frame;
    }
    ASSERT_GT(playing, 0);
    EXPECT_EQ(counted - playing, 14);
    EXPECT_EQ(stopped - counted, 31) << "counted on frame " << counted;
    LetGo();
}

// Frame by frame at 60 frames a second: a made recipe's effect shows two frames on and is put away on the frame its
// quarter of a second is up; a newer effect takes the object over and keeps it for its own whole time.
TEST_F(MixingBowl, AnEffectShowsForItsLengthAndANewerOneTakesItOver) {
    Engine::SceneObject& sparkle = Make("Sparkle");
    sparkle.SetActive(false);
    bowl->recipes = {{"anything", {}, {Ref<Engine::SceneObject>(&sparkle), {}, 0.25f}, {}}};
    const auto make = [&] {
        bowl->ResetAll();
        bowl->ReceiveIngredient("Pebble", {});
    };
    make();
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        EXPECT_EQ(sparkle.ActiveSelf(), frame >= 2 && frame < 17) << "frame " << frame;
        EXPECT_EQ(bowl->HasEffect(), frame >= 2 && frame < 17) << "frame " << frame;
    }
    make();
    Frames(10);
    make();
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        EXPECT_EQ(sparkle.ActiveSelf(), frame < 17) << "frame " << frame << " of the newer effect";
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
