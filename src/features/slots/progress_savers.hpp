// The savers of the game scene keep the player's progress in the slot being played, each piece under its own key:
// the daily reward's days, the room last played and its completion, where the characters stand, the currencies and
// the unlocked gifts. Each takes the slot once, when it starts, loads its piece from it, and then writes on every
// change (marking the slot changed) or, for the room and the characters, just before a synchronisation of its own
// slot that has changes already and with every save of the game, without marking the slot. A saver that cannot write
// before a synchronisation fails it; a record that cannot be read (not JSON, or a folder in its place) is kept aside
// as "<key>.data.bad", logged, and counts as missing.
//
// The previews show a piece of any slot's data on the slot screens without loading it into the game.
#pragma once

#include "core/values/scriptable_value.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/currency.hpp"
#include "features/slots/profile_icons.hpp"
#include "features/slots/slot_prompts.hpp"
#include "features/slots/sync_save.hpp"

namespace Mirrowen::Features {

class MWGiftItem;

class SlotSaver : public MWBehaviour {
public:
    Ref<SaveSlotVar> _slotVariable;
    std::string _key;

protected:
    // The slot taken at start; none when no slot is played (then the saver does nothing).
    std::shared_ptr<SaveSlot> slot_;
    bool TakeSlot();
    // The record under the key; none when it is missing or damaged (then it is kept aside, and damaged_ is set).
    std::optional<nlohmann::json> Stored();
    bool damaged_ = false;
    // A write on a change of progress: a failure is logged.
    void Write(const std::string& bytes, bool dirty);
    // A write before a synchronisation, not marking the slot: a failure is thrown, so that it fails the run.
    void WriteForSync(const std::string& bytes);

private:
    MW_REFLECTED(SlotSaver);
};

class DailyProgressSaver : public SlotSaver {
public:
    Ref<Core::ScriptableIntValue> _currentDay;
    Ref<Core::ScriptableIntValue> _currentYearDay;
    DailyProgressSaver() { _key = "DailyState"; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DailyProgressSaver);
    void Save();
};

class RoomProgressSaver : public SlotSaver {
public:
    Ref<Core::ScriptableFloatValue> _roomCompletion;
    Ref<Core::ScriptableStringValue> _roomName;
    Ref<SyncSaveBehaviour> _syncBehaviour;
    RoomProgressSaver() { _key = "RoomState"; }

protected:
    void WhenStarted() override;
    // Also with every save of the game, so that the slot a player leaves, and a slot never synchronised, keep
    // the room.
    void WhenSaving() override;

private:
    MW_REFLECTED(RoomProgressSaver);
    void BeforeSync(std::shared_ptr<SaveSlot> slot);
    std::string Record() const;
    bool started_ = false;
};

// Where every shareable character stands: its parent (by identifier), its place and its turn, and the location
// whose scene the identifiers are of. A character is known by the number saved references know it by (its static
// object id, else its object id). Written before each synchronisation of its changed slot and also, without marking
// the slot changed, with every save of the game, so that a record written only at a synchronisation never sends the
// dolls back to where they stood then. It is put back after a start whose rooms did not come from this device's
// saves (a slot from another device): rooms that did hold the characters already, also after a trip through the
// other locations, and a record of another location names objects of another scene, so both are left alone.
class ShareablesStateSaver : public SlotSaver {
public:
    Ref<SyncSaveBehaviour> _syncBehaviour;
    ShareablesStateSaver() { _key = "ObjectsState"; }

    // The state of the scene's characters as the saver writes it.
    static std::string BuildState();
    // Puts the characters where the state says.
    static void ApplyState(const nlohmann::json& state);

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(ShareablesStateSaver);
    void AfterLoad();
    void BeforeSync(std::shared_ptr<SaveSlot> slot);
    bool loaded_ = false;
};

// The amounts of the listed currencies. A slot that holds no record of them starts them at 0, as a new player
// does; but a damaged record, or none in a slot that holds records besides its profile (it was lost), leaves the
// amounts as this device keeps them (the currency files, read when the game started) and writes them into the slot
// again, so that a lost record never turns into 0 on top of the device's good copies. A shared currency whose
// record is older than the family's amount (another app added to it since this app last kept it) keeps the family's,
// and the record takes it. The record is also written with every save of the game, without marking the slot changed,
// so that every slot that holds records holds it.
class CurrencySaver : public SlotSaver {
public:
    std::vector<Ref<CurrencyType>> _currencies;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(CurrencySaver);
    void Save();
    std::string Record() const;
    // Whether the device's own copies hold an amount of any of this app's own currencies: it played a slot.
    bool DeviceKeepsAmounts() const;
    // Whether the family's shared amount of the currency is newer than the slot's record of it.
    bool FamilyIsAhead(const CurrencyType& currency, std::int32_t recorded) const;
    bool started_ = false;
};

class UnlockedGiftsSaver : public SlotSaver {
public:
    UnlockedGiftsSaver() { _key = "UnlockedGifts"; }

    // Forgets that the gift of this identifier was revealed, so that the next load leaves it hidden.
    void Forget(int id);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UnlockedGiftsSaver);
    void GiftUnlocked(Ref<MWGiftItem> gift);
    void AfterLoad();
    std::vector<int> StoredGifts();
    bool applied_ = false;
};

class DailyProgressSavePreview : public Engine::Behaviour, public ISaveSlotUIMetaDisplay {
public:
    Ref<Engine::Text> _text;
    std::string _key = "DailyState";
    void Setup(const SlotData& data) override;

private:
    MW_REFLECTED(DailyProgressSavePreview);
};

class PlayerProfileSavePreview : public Engine::Behaviour, public ISaveSlotUIMetaDisplay {
public:
    Ref<Engine::Text> _name;
    Ref<Engine::Image> _icon;
    Ref<IconCollection> _iconCollection;
    std::string _key = ProfileData::DefaultKey;
    void Setup(const SlotData& data) override;

private:
    MW_REFLECTED(PlayerProfileSavePreview);
};

class CurrencySavePreview : public Engine::Behaviour, public ISaveSlotUIMetaDisplay {
public:
    Ref<Engine::Text> _text;
    Ref<CurrencyType> _currency;
    std::string _key;
    void Setup(const SlotData& data) override;

private:
    MW_REFLECTED(CurrencySavePreview);
};

} // namespace Mirrowen::Features
