// A game's rooms for the gift trip's and decoration's tests: the camera manager over three rooms, the shipped content
// gift trip's own scenes load), and currencies and unlock tags made for each test and gone after it.
#pragma once

#include <vector>

#include "engine/object/world.hpp"
#include "extensions/extensions_fixture.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Features::Testing {

class TripTest : public Extensions::Testing::ExtensionsTest {
protected:
    ~TripTest() override {
        for (Engine::Object* asset : assets)
            if (!asset->IsDestroyed())
                Engine::DestroyImmediate(*asset);
    }
    CurrencyType& Currency(int amount) {
        auto* c = new CurrencyType();
        c->_amount = amount;
        assets.push_back(c);
        return *c;
    }
    ObjectUniqueTag& Tag(bool unlocked = false) {
        auto* t = new ObjectUniqueTag();
        t->_isUnlocked = unlocked;
        assets.push_back(t);
        return *t;
    }
    std::vector<Engine::Object*> assets;
};

} // namespace Mirrowen::Features::Testing
