// Currencies: hearts, diamonds, fuel, power-ups, whatever a child earns and spends. A currency is a data asset that
// holds a whole amount and tells every change. The currency manager keeps each loaded currency in a small file of
// the app's own folder, and a shared one a second time in the storage the whole game uses (the family's file
// service when it is there), so that the apps of the family count the same amount. Amounts have no bounds: callers
// check what they may spend.
#pragma once

#include <optional>

#include <memory>
#include <string>
#include <unordered_map>

#include "core/pools/object_databases.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/asset_identity.hpp"
#include "features/services/storage_changes.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
class SimpleFileInterface;
} // namespace Mirrowen::FileInterface

namespace Mirrowen::Core {
class AnalyticEventPipe;
}

namespace Mirrowen::Features {

class CurrencyType : public DataAssetWithID {
public:
    bool _isShared = false;
    int _amount = 0;

    // After each change: (the currency, the new amount).
    Engine::Event<Ref<CurrencyType>, int> OnAmountChanged;

    // Every currency that is loaded.
    static Core::WeakObjectDatabase<CurrencyType>& Database();

    int Amount() const { return _amount; }
    // Writing the amount it has does nothing.
    void SetAmount(int value);
    bool IsShared() const { return _isShared; }

    void ResetAmount() { SetAmount(0); }
    void GiveOneThousandCurrency() { SetAmount(_amount + 1000); }
    void GiveOneHundredCurrency() { SetAmount(_amount + 100); }
    void GiveOneCurrency() { SetAmount(_amount + 1); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

// Whatever pays out or charges a currency reports each change here, positive when earned.
class IChangeCurrency {
public:
    virtual ~IChangeCurrency() = default;
    virtual Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() = 0;
};

// Keeps every loaded currency in its files, from the game's start to its end. Made by the first currency that loads.
class CurrencyManager : public Engine::Behaviour {
public:
    static constexpr const char* dirName = "Currencies";

    static CurrencyManager* Instance();
    // Makes the manager, kept across scene loads, unless there is one.
    static void AutoInitialize();

    // Reads the currency's file under the interface's root; false when there is none, it is not a whole number, or
    // it cannot be read (logged). A value other than the amount becomes the amount. A file that holds no whole
    // number, or a folder in its place, is damage: kept aside as "<file>.bad" and logged.
    static bool TryToRead(FileInterface::IFileInterface* fileInterface, CurrencyType& currency);
    // The amount the file holds, read as TryToRead reads it, without changing the currency.
    static std::optional<int> ReadAmount(FileInterface::IFileInterface* fileInterface, const CurrencyType& currency);
    // Writes the amount as text, making the folder when it is missing (a file in its place, or a folder in the
    // file's, is kept aside); errors are logged.
    static void SaveCurrency(FileInterface::IFileInterface* fileInterface, const CurrencyType& currency);

    // The local storage, on the app's persistent folder.
    FileInterface::IFileInterface* LocalFiles() const;

    // What this app itself last kept of the currency: its own copy as the game's start found it, then every change
    // made here. An amount read from the family's shared storage is another app's, and changes nothing here. None
    // when this app never kept one.
    std::optional<int> KeptAmount(const CurrencyType& currency) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(CurrencyManager);
    void Register(Ref<CurrencyType> currency);
    void Unregister(Ref<CurrencyType> currency);
    void Load(CurrencyType& currency);
    void LoadAll();
    void HandleChanged(Ref<CurrencyType> currency);
    void StorageChanged(const std::shared_ptr<FileInterface::IFileInterface>& files);

    std::shared_ptr<FileInterface::SimpleFileInterface> _localFileInterface;
    std::weak_ptr<FileInterface::IFileInterface> _oldInterface;
    StorageChanges _storageChanges;
    std::unordered_map<std::string, int> _kept; // by GUID
    bool _readingShared = false;
};

// Sends an analytics event for every change that the currency changer beside it reports.
class CurrencyChangedEventSender : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string eventName; // the source named in the event

protected:
    void WhenStarted() override;

private:
    void Report(Ref<CurrencyType> currency, int amount);
};

// One currency of a currency bar: its number and its picture, for the scene to hold.
class CurrencyBarElement : public Engine::Behaviour {
public:
    Ref<Engine::Text> textField;
    Ref<Engine::Component> icon;
};

// Shows the amount of fuel.
class OrlanFuelCounter : public MWBehaviour {
public:
    Ref<CurrencyType> fuelCurrency;
    Ref<Engine::Text> text;

protected:
    void WhenStarted() override;

private:
    void Show();
};

// The hook of the automated play-through that hands out power-ups.
class PowerUpCurrencyAutoTest : public MWBehaviour {
public:
    void AddPowerup(Ref<CurrencyType> currency);
};

} // namespace Mirrowen::Features
