// A prize wheel of ten places, each a pivot turned 36 degrees on from the last with its place at the rim, so that a
// place at angle 0 stands under the arrow at the top; pockets, prizes and currencies made in code.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "features/rewards/prize_wheel.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {

// A test fills the database with Add, calls Wheel and runs a frame before it looks at the pockets.
// `wheel` and `manager` are null until Wheel is called, so UnderTheArrow must not be used earlier.
struct WheelTest : Mirrowen::Testing::WorldTest {
    Engine::SceneObject* wheel = nullptr;
    Engine::SceneObject* pocketTemplate = nullptr;
    RouletteManager* manager = nullptr;
    RoulettePocketsDatabase* database = new RoulettePocketsDatabase();
    CurrencyType* hearts = Currency("Hearts");
    CurrencyType* diamonds = Currency("Diamonds");
    // Prizes from CurrencyPrize all report to this one pipe, so `earned` lists their payments in
    // the order they were made.
    Core::AnalyticEventPipe* pipe = new Core::AnalyticEventPipe();
    std::vector<std::pair<std::string, int>> earned; // currency, amount of each "currency_earned"

    WheelTest() {
        pipe->OnInvokedCustomEvent.Add(
            nullptr, [this](const std::string& name, const Core::AnalyticEventPipe::Parameters& parameters) {
                // Parameters are read by position, the currency as a string and then the amount as
                // a long; events with other names are ignored.
                if (name == "currency_earned")
                    earned.emplace_back(*parameters[0].stringValue, static_cast<int>(*parameters[1].longValue));
            });
        pocketTemplate = &Make("Pocket template");
        Make("Picture", pocketTemplate).Add<Engine::SpriteRenderer>();
        Make("Frame", pocketTemplate).Add<Engine::SpriteRenderer>().SetAlpha(0);
        Make("Amount", pocketTemplate).Add<Engine::WorldText>();
        // Pockets take this object as their prefab; being inactive, it does not show up in the
        // world itself.
        pocketTemplate->SetActive(false);
    }

    static CurrencyType* Currency(const char* name) {
        auto* c = new CurrencyType();
        c->SetName(name);
        return c;
    }
    RouletteCurrencyReward* CurrencyPrize(CurrencyType* currency, int amount, bool respawn = false) {
        auto* r = new RouletteCurrencyReward();
        r->currencyType = Ref<CurrencyType>(currency);
        r->currencyRewardAmount = amount;
        r->needsRespawn = respawn;
        r->eventPipe = Ref<Core::AnalyticEventPipe>(pipe);
        return r;
    }
    RouletteScriptableCurrencyPocket* CurrencyPocket(CurrencyType* currency, int amount, bool respawn = false) {
        auto* p = new RouletteScriptableCurrencyPocket();
        p->pocketPrefab = Ref<Engine::SceneObject>(pocketTemplate);
        p->currencyScriptableReward = Ref<RouletteCurrencyReward>(CurrencyPrize(currency, amount, respawn));
        // The name comes from the amount alone, so 50 hearts and 50 diamonds would both be "Pocket
        // 50".
        p->SetName("Pocket " + std::to_string(amount));
        return p;
    }
    template <class Pocket, class Reward>
    Pocket* PocketOf(Reward* reward) {
        auto* p = new Pocket();
        // Pocket types without a `reward` member compile too; for them the argument is dropped.
        if constexpr (requires { p->reward; })
            p->reward = Ref<RouletteScriptableReward>(reward);
        p->pocketPrefab = Ref<Engine::SceneObject>(pocketTemplate);
        return p;
    }

    // The wheel with its ten places; the manager lays its pockets out at the next frame.
    RouletteManager& Wheel(int places = 10, bool random = false) {
        wheel = &Make("Wheel");
        manager = &wheel->Add<RouletteManager>();
        manager->isDatabaseRandom = random;
        manager->roulettePocketsDatabase = Ref<RoulettePocketsDatabase>(database);
        for (int i = 0; i < places; ++i) {
            auto& place = Make("Place " + std::to_string(i), wheel);
            // Place 0 is at (0, 2.5) and place 1 at about (-1.47, 2.02): the sine is negated
            // because a positive turn about z runs counter-clockwise. The step stays 36 degrees
            // whatever the count, so 5 places fill only half the wheel, and an eleventh would lie
            // on place 0.
            const float a = 36.f * static_cast<float>(i) * 3.14159265f / 180;
            place.GetTransform().SetLocalPosition({-2.5f * std::sin(a), 2.5f * std::cos(a), 0});
            place.GetTransform().SetLocalEulerAngles({0, 0, 36.f * static_cast<float>(i)});
            manager->roulettePocketSpawnLocations.emplace_back(&place.GetTransform());
        }
        return *manager;
    }
    // The manager holds a reference to this same database, so pockets may be added before or after
    // Wheel, as long as it is before the frame that lays them out.
    void Add(RouletteScriptableBasePocket* pocket) { database->rouletteScriptablePockets.emplace_back(pocket); }
    // The place whose pocket stands under the arrow, at the top of the wheel.
    int UnderTheArrow() const {
        // Compares world heights, so the wheel's turn counts: turned by -36 degrees, place 1
        // reaches the top and the answer is 1. On equal heights the lower index wins, and a wheel
        // without places gives 0.
        int best = 0;
        float bestY = -1e9f;
        for (std::size_t i = 0; i < manager->roulettePocketSpawnLocations.size(); ++i) {
            const float y = manager->roulettePocketSpawnLocations[i]->Position().y;
            if (y > bestY) {
                bestY = y;
                best = static_cast<int>(i);
            }
        }
        return best;
    }
};

} // namespace Mirrowen::Features::Testing
