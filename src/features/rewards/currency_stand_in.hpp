// Stand-in for the currencies and unlock tags until they land; replaced by the real ones at the merge.
#pragma once

#include <string>

#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Features {

class CurrencyType : public Engine::DataAsset {
public:
    int Amount() const { return _amount; }
    void SetAmount(int amount) {
        if (amount == _amount)
            return;
        _amount = amount;
        OnAmountChanged.Raise(this, amount);
    }
    Engine::Event<CurrencyType*, int> OnAmountChanged;
    int _amount = 0;
};

class ObjectUniqueTag : public Engine::DataAsset {
public:
    bool unlocked = false;
};

inline void UnlockForGood(ObjectUniqueTag& tag) {
    tag.unlocked = true;
}
inline void LockTag(ObjectUniqueTag& tag) {
    tag.unlocked = false;
}
inline bool IsUnlocked(const ObjectUniqueTag& tag) {
    return tag.unlocked;
}

} // namespace Mirrowen::Features
