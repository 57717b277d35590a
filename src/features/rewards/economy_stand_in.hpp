// TEMPORARY: stands in for the currencies, unlock tags and fade until their branches land.
#pragma once

#include <string>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Features {

class DataAssetWithID : public Engine::DataAsset {
public:
    std::string _GUID;
    const std::string& GUID() const { return _GUID; }
};

class CurrencyType : public DataAssetWithID {
public:
    bool _isShared = false;
    int _amount = 0;
    Engine::Event<Engine::Ref<CurrencyType>, int> OnAmountChanged;
    int Amount() const { return _amount; }
    void SetAmount(int v) {
        // An unchanged amount raises nothing, so listeners hear of real changes only.
        if (v == _amount)
            return;
        // Stored before the event, so a listener that calls Amount() reads the new value. Going
        // from 9 to 2 raises 2, the new amount and not the difference.
        _amount = v;
        OnAmountChanged.Raise(Engine::Ref<CurrencyType>(this), v);
    }
};

class ObjectUniqueTag : public DataAssetWithID {
public:
    bool _isUnlocked = false;
    Engine::Event<bool> OnUnlockedStatusChanged;
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool v) {
        if (v == _isUnlocked)
            return;
        // The flag is set first, so a listener that asks IsUnlocked() gets the same answer as the
        // event carries.
        _isUnlocked = v;
        OnUnlockedStatusChanged.Raise(v);
    }
};

class IChangeCurrency {
public:
    virtual ~IChangeCurrency() = default;
};

// Goes through the setter, so a tag that is already unlocked raises no second event.
inline void UnlockForGood(ObjectUniqueTag& tag) { tag.SetIsUnlocked(true); }

} // namespace Mirrowen::Features
