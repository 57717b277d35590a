/*
 * Keeps currency amounts and their files in step. A currency joins a database when it is enabled;
 * the one manager, made on demand, hears of it there, loads its file and listens to its changes.
 * SetAmount raises each change, and the manager then writes the new amount to the shared storage,
 * if the currency is shared, and to the local file. Another shared storage makes every known
 * currency load again.
 */
#include "features/rewards/currency.hpp"

#include <charconv>
#include <string_view>

#include "core/analytics/analytic_event_pipe.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

using FileInterface::AppFileInterface;
using FileInterface::IFileInterface;

MW_COMPONENT(DataAssetWithID, Engine::DataAsset, _GUID);
MW_COMPONENT(CurrencyType, DataAssetWithID, _isShared, _amount);
MW_COMPONENT(CurrencyManager, Engine::Behaviour);
MW_COMPONENT(CurrencyChangedEventSender, MWBehaviour, eventPipe, eventName);
MW_COMPONENT(CurrencyBarElement, Engine::Behaviour, textField, icon);
MW_COMPONENT(OrlanFuelCounter, MWBehaviour, fuelCurrency, text);
MW_REGISTER(PowerUpCurrencyAutoTest, MWBehaviour) {
    type.Operation<&PowerUpCurrencyAutoTest::AddPowerup>("AddPowerup");
}

namespace {
Ref<CurrencyManager> instance;

// What a standard whole-number parse takes: white space around it and a leading sign.
bool ParseAmount(std::string_view text, int& out) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    // from_chars takes neither white space nor a plus sign, hence the trimming. It stops quietly
    // at the first character that does not fit, so the end is compared: "12" with spaces around it
    // gives 12, while "12a", "12.5" and the overflowing 3000000000 fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::string FolderOf(IFileInterface& files) {
    return files.RootPath() + "/" + CurrencyManager::dirName;
}
} // namespace

Core::WeakObjectDatabase<CurrencyType>& CurrencyType::Database() {
    static Core::WeakObjectDatabase<CurrencyType> database;
    return database;
}

void CurrencyType::SetAmount(int value) {
    if (value == _amount)
        return;
    // Stored before the event goes out, because the manager's save and the fuel counter read
    // Amount(), not the number passed along.
    _amount = value;
    OnAmountChanged.Raise(Ref<CurrencyType>(this), value);
}

void CurrencyType::WhenEnabled() {
    // A currency enabled while no world exists gets no manager here. It waits in the database
    // until a later one makes the manager, whose WhenCreated goes through the currencies already
    // there.
    CurrencyManager::AutoInitialize();
    Database().Add(this);
}

void CurrencyType::WhenDisabled() {
    Database().Remove(this);
}

CurrencyManager* CurrencyManager::Instance() {
    return instance.Get();
}

void CurrencyManager::AutoInitialize() {
    if (instance || !Engine::World::Exists())
        return;
    auto* holder = Engine::SceneObject::Create("CurrencyManager");
    Engine::World::Current().KeepAcrossLoads(*holder);
    holder->Add<CurrencyManager>();
}

IFileInterface* CurrencyManager::LocalFiles() const {
    return _localFileInterface.get();
}

void CurrencyManager::WhenCreated() {
    // A second manager leaves before it listens to anything, so no change is saved twice.
    // WhenDestroyed compares with instance, so its end keeps the first one in place.
    if (instance && instance != this) {
        Engine::Destroy(*this);
        return;
    }
    instance = this;
    // Must exist before the first Register, which loads at once: with a null interface ReadAmount
    // finds nothing and SaveCurrency writes nothing, both silently.
    _localFileInterface =
        std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string());
    _storageChanges.Listen<&CurrencyManager::StorageChanged>(*this);
    // The currencies are read from the storage in place now, so only another one reads them again.
    _oldInterface = AppFileInterface::FileInterface();
    CurrencyType::Database().ObjectAdded.Add<&CurrencyManager::Register>(this);
    CurrencyType::Database().ObjectRemoved.Add<&CurrencyManager::Unregister>(this);
    for (const Ref<CurrencyType>& currency : CurrencyType::Database().GetObjects())
        Register(currency);
}

void CurrencyManager::WhenLoaded() {
    LoadAll();
}

void CurrencyManager::WhenDestroyed() {
    _storageChanges.Stop();
    if (instance == this)
        instance = nullptr;
}

void CurrencyManager::Register(Ref<CurrencyType> currency) {
    // Listening starts before the load, so an amount read from one file counts as a change and
    // reaches the other file through HandleChanged.
    currency->OnAmountChanged.Add<&CurrencyManager::HandleChanged>(this);
    Load(*currency);
}

void CurrencyManager::Unregister(Ref<CurrencyType> currency) {
    // The entry in _kept stays, so KeptAmount still answers after the currency is unloaded.
    currency->OnAmountChanged.Remove<&CurrencyManager::HandleChanged>(this);
}

// A shared currency that starts at 0, with 40 in the local file and 55 in the shared one: 40 goes
// into _kept, then 55 becomes the amount and HandleChanged writes it to both files, while
// KeptAmount still answers 40. With neither file there, the asset's own amount stands and nothing
// is written before a change.
void CurrencyManager::Load(CurrencyType& currency) {
    if (!currency.IsShared()) {
        TryToRead(_localFileInterface.get(), currency);
        return;
    }
    // The local copy is read first, so that a damaged one is kept aside before the shared amount is written over it.
    const std::optional<int> local = ReadAmount(_localFileInterface.get(), currency);
    if (local)
        _kept.try_emplace(currency.GUID(), *local);
    // While this is set HandleChanged leaves _kept alone. It covers the shared read only, as the
    // fallback below is this app's own amount.
    _readingShared = true;
    const bool read = TryToRead(AppFileInterface::FileInterface().get(), currency);
    _readingShared = false;
    if (read || !local)
        return;
    // The shared storage lacks the amount: it takes the local one, also when that is the amount already.
    if (*local == currency.Amount())
        SaveCurrency(AppFileInterface::FileInterface().get(), currency);
    else
        currency.SetAmount(*local);
}

void CurrencyManager::LoadAll() {
    for (const Ref<CurrencyType>& currency : CurrencyType::Database().GetObjects())
        Load(*currency);
}

std::optional<int> CurrencyManager::KeptAmount(const CurrencyType& currency) const {
    const auto it = _kept.find(currency.GUID());
    return it == _kept.end() ? std::nullopt : std::optional<int>(it->second);
}

void CurrencyManager::HandleChanged(Ref<CurrencyType> currency) {
    if (!_readingShared)
        _kept[currency->GUID()] = currency->Amount();
    if (currency->IsShared())
        SaveCurrency(AppFileInterface::FileInterface().get(), *currency);
    SaveCurrency(_localFileInterface.get(), *currency);
}

// The argument only decides whether to load again; Load asks AppFileInterface for the storage
// itself. The last storage is held weakly, so the manager does not keep it alive, and once it is
// gone the next one counts as new.
void CurrencyManager::StorageChanged(const std::shared_ptr<IFileInterface>& files) {
    if (!files || dynamic_cast<const FileInterface::FileInterfaceSandbox*>(files.get()) ||
        files == _oldInterface.lock())
        return;
    _oldInterface = files;
    LoadAll();
}

std::optional<int> CurrencyManager::ReadAmount(IFileInterface* fileInterface, const CurrencyType& currency) {
    if (!fileInterface)
        return std::nullopt;
    try {
        const std::string folder = FolderOf(*fileInterface);
        if (!fileInterface->DirectoryExists(folder))
            return std::nullopt;
        const std::string path = folder + "/" + currency.GUID();
        // A folder in the file's place, or a file that holds no amount, is damage: kept aside, so that the good
        // copy (the other storage, or the slot) is read and written in its place.
        if (fileInterface->DirectoryExists(path)) {
            FileInterface::KeepAside(*fileInterface, path, "is a folder, not the amount of a currency");
            return std::nullopt;
        }
        if (!fileInterface->FileExists(path))
            return std::nullopt;
        int value = 0;
        if (!ParseAmount(FileInterface::ReadAllText(*fileInterface, path), value)) {
            FileInterface::KeepAside(*fileInterface, path, "holds no amount");
            return std::nullopt;
        }
        return value;
    } catch (const std::exception& e) {
        Engine::Log(Engine::LogLevel::Error, e.what(), &currency);
        return std::nullopt;
    }
}

// True says that the file held an amount, not that the amount changed, so Load does not fall back
// to the local copy when both are equal.
bool CurrencyManager::TryToRead(IFileInterface* fileInterface, CurrencyType& currency) {
    const std::optional<int> value = ReadAmount(fileInterface, currency);
    if (!value)
        return false;
    currency.SetAmount(*value);
    return true;
}

// A failed write is only logged: the amount in memory stays, and the next change writes the whole
// amount again.
void CurrencyManager::SaveCurrency(IFileInterface* fileInterface, const CurrencyType& currency) {
    if (!fileInterface)
        return;
    try {
        const std::string folder = FolderOf(*fileInterface);
        FileInterface::EnsureFolder(*fileInterface, folder);
        const std::string path = folder + "/" + currency.GUID();
        FileInterface::ClearWayForFile(*fileInterface, path);
        FileInterface::WriteAllText(*fileInterface, path, std::to_string(currency.Amount()));
    } catch (const std::exception& e) {
        Engine::Log(Engine::LogLevel::Error, e.what(), &currency);
    }
}

void CurrencyChangedEventSender::WhenStarted() {
    for (Engine::Component* c : Owner().Components())
        if (auto* changer = dynamic_cast<IChangeCurrency*>(c)) {
            changer->CurrencyChangedEvent().Add<&CurrencyChangedEventSender::Report>(this);
            return;
        }
}

void CurrencyChangedEventSender::Report(Ref<CurrencyType> currency, int amount) {
    if (!eventPipe)
        return;
    // 5 is sent as earned, 0 and -3 as spent, with the sign kept in the amount. A null currency is
    // sent with an empty name.
    eventPipe->InvokeCustomEvent(
        amount >= 1 ? "currency_earned" : "currency_spent",
        {{"currency", currency ? currency->Name() : std::string()}, {"amount", amount}, {"from", eventName}});
}

void OrlanFuelCounter::WhenStarted() {
    if (!fuelCurrency)
        return;
    fuelCurrency->OnAmountChanged.Add<&OrlanFuelCounter::Show>(this);
    // The event comes only with a change, so the amount at the start is shown by hand.
    Show();
}

void OrlanFuelCounter::Show() {
    if (text && fuelCurrency)
        text->text = std::to_string(fuelCurrency->Amount());
}

void PowerUpCurrencyAutoTest::AddPowerup(Ref<CurrencyType> currency) {
    if (currency)
        currency->SetAmount(currency->Amount() + 3);
}

} // namespace Mirrowen::Features
