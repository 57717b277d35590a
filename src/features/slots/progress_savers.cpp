#include "features/slots/progress_savers.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace {

// The integer member of a record, or none.
std::optional<std::int64_t> IntegerOf(const Json& record, const char* name) {
    if (!record.is_object())
        return std::nullopt;
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<std::int64_t>();
}

} // namespace

bool SlotSaver::TakeSlot() {
    slot_ = _slotVariable ? _slotVariable->Value() : nullptr;
    return slot_ != nullptr;
}

std::optional<Json> SlotSaver::Stored() {
    damaged_ = false;
    if (!slot_)
        return std::nullopt;
    try {
        if (slot_->FolderAt(_key)) {
            damaged_ = true;
            slot_->KeepAside(_key, "is a folder");
            return std::nullopt;
        }
        const std::optional<std::string> bytes = slot_->TryGet(_key);
        if (!bytes)
            return std::nullopt;
        if (Engine::JsonNesting(*bytes) > Engine::MaxJsonDepth) {
            damaged_ = true;
            slot_->KeepAside(_key, Engine::JsonTooDeepText());
            return std::nullopt;
        }
        Json j = Json::parse(*bytes, nullptr, false);
        if (j.is_discarded()) {
            damaged_ = true;
            slot_->KeepAside(_key, "does not read as JSON");
            return std::nullopt;
        }
        return j;
    } catch (const std::exception& e) {
        damaged_ = true;
        Engine::LogError("The slot record \"{}\" cannot be read and counts as missing: {}", _key, e.what());
        return std::nullopt;
    }
}

void SlotSaver::Write(const std::string& bytes, bool dirty) {
    if (!slot_)
        return;
    try {
        slot_->Set(_key, bytes, dirty);
    } catch (const std::exception& e) {
        Engine::LogError("The progress under \"{}\" was not kept in the slot: {}", _key, e.what());
    }
}

void SlotSaver::WriteForSync(const std::string& bytes) {
    if (!slot_)
        return;
    try {
        slot_->Set(_key, bytes, false);
    } catch (const std::exception& e) {
        throw std::runtime_error("the progress under \"" + _key + "\" was not kept in the slot: " + e.what());
    }
}

// --- The daily reward.

void DailyProgressSaver::WhenStarted() {
    if (!TakeSlot() || !_currentDay || !_currentYearDay)
        return;
    const std::optional<Json> stored = Stored();
    const auto day = stored ? IntegerOf(*stored, "CurrentDay") : std::nullopt;
    const auto yearDay = stored ? IntegerOf(*stored, "CurrentYearDay") : std::nullopt;
    _currentDay->SetValue(static_cast<std::int32_t>(stored ? day.value_or(0) : 0));
    _currentYearDay->SetValue(static_cast<std::int32_t>(stored ? yearDay.value_or(0) : -1));
    _currentDay->ValueChanged().Add<&DailyProgressSaver::Save>(this);
    _currentYearDay->ValueChanged().Add<&DailyProgressSaver::Save>(this);
}

void DailyProgressSaver::Save() {
    const OrderedJson record{{"CurrentDay", _currentDay->Value()}, {"CurrentYearDay", _currentYearDay->Value()}};
    Write(record.dump(), true);
}

// --- The room last played.

void RoomProgressSaver::WhenStarted() {
    if (!TakeSlot())
        return;
    const std::optional<Json> stored = Stored();
    float percent = 0;
    std::string name;
    if (stored && stored->is_object()) {
        if (auto it = stored->find("RoomPercent"); it != stored->end() && it->is_number())
            percent = it->get<float>();
        if (auto it = stored->find("RoomName"); it != stored->end() && it->is_string())
            name = it->get<std::string>();
    }
    if (_roomCompletion)
        _roomCompletion->SetValue(percent);
    if (_roomName)
        _roomName->SetValue(name);
    if (_syncBehaviour)
        _syncBehaviour->BeforeSync.Add<&RoomProgressSaver::BeforeSync>(this);
    started_ = true;
}

std::string RoomProgressSaver::Record() const {
    const OrderedJson record{{"RoomName", _roomName ? _roomName->Value() : std::string()},
                             {"RoomPercent", _roomCompletion ? _roomCompletion->Value() : 0.f}};
    return record.dump();
}

void RoomProgressSaver::BeforeSync(std::shared_ptr<SaveSlot> slot) {
    if (slot != slot_ || !slot_->IsDirty)
        return;
    WriteForSync(Record());
}

void RoomProgressSaver::WhenSaving() {
    // Not before the slot's record has been read: the values would still be the last slot's.
    if (slot_ && started_)
        Write(Record(), false);
}

// --- Where the characters stand.

void ShareablesStateSaver::WhenStarted() {
    if (!TakeSlot())
        return;
    Core::MWSharingHooks::onAfterLoad.Add<&ShareablesStateSaver::AfterLoad>(this);
    if (_syncBehaviour)
        _syncBehaviour->BeforeSync.Add<&ShareablesStateSaver::BeforeSync>(this);
}

void ShareablesStateSaver::AfterLoad() {
    if (loaded_)
        return;
    loaded_ = true;
    Core::MWSharingHooks::onAfterLoad.Remove<&ShareablesStateSaver::AfterLoad>(this);
    // Rooms that came back from this device's saves hold the characters as they last stood, in this location or
    // after a trip through another: the slot's record, written at a save before, would only send them back. It is
    // still read, so that a damaged one is set aside and logged before the next save writes it afresh.
    const auto* family = dynamic_cast<const Core::MWSharing*>(Core::GameServices::sharing);
    const bool restoredRooms = family && family->RestoredRooms();
    try {
        if (const std::optional<Json> stored = Stored(); stored && !restoredRooms)
            ApplyState(*stored);
    } catch (const std::exception& e) {
        Engine::LogError("Where the characters stood could not be restored: {}", e.what());
    }
}

void ShareablesStateSaver::BeforeSync(std::shared_ptr<SaveSlot> slot) {
    if (slot != slot_ || !slot_->IsDirty || !loaded_)
        return;
    WriteForSync(BuildState());
}

void ShareablesStateSaver::WhenSaving() {
    // Not before the slot's record has been put back: the scene would still stand as authored.
    if (!slot_ || !loaded_)
        return;
    try {
        Write(BuildState(), false);
    } catch (const std::exception& e) {
        Engine::LogError("Where the characters stand was not kept in the slot: {}", e.what());
    }
}

std::string ShareablesStateSaver::BuildState() {
    struct Record {
        int parent, id;
        float x, y, angle;
    };
    std::vector<Record> records;
    for (const auto& character : Extensions::MWECharacterController::characters) {
        if (!character || character->forcedHidden)
            continue;
        Engine::Transform& t = character->Owner().GetTransform();
        Engine::Transform* parent = t.Parent();
        Vec3 at = t.Position();
        float angle = t.EulerAngles().z;
        // A doll resting on the shelf is kept where its marker holds its place in the room.
        if (Ref<Extensions::MWEVisibility> marker = character->PlaceMarker();
            marker && !marker->Owner().GetTransform().IsChildOf(&t) && marker->Owner().GetTransform().Parent()) {
            parent = marker->Owner().GetTransform().Parent();
            at = parent->TransformPoint(character->SavedLocalPos());
            angle = character->SavedRotation().EulerAngles().z;
        }
        Ref<Core::MWShareItem> item = character->Owner().Get<Core::MWShareItem>();
        Ref<Core::MWIdentifier> parentId =
            parent ? parent->Owner().Get<Core::MWIdentifier>() : Ref<Core::MWIdentifier>();
        if (!item || !parentId || parentId->ID == 0 || item->shareInformations.Key() <= 0)
            continue;
        angle = std::fmod(angle, 360.f);
        if (angle < 0)
            angle += 360;
        records.push_back({parentId->ID, item->shareInformations.Key(), at.x, at.y, angle});
    }
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
    OrderedJson states = OrderedJson::array();
    for (const Record& r : records)
        states.push_back(OrderedJson{{"ParentID", r.parent},
                                     {"ID", r.id},
                                     {"Pos", OrderedJson{{"x", r.x}, {"y", r.y}}},
                                     {"ZRotation", r.angle}});
    return OrderedJson{{"ObjectStates", states}, {"Game", Core::SaveFolderNameBehaviour::SaveFolderName()}}.dump(2);
}

void ShareablesStateSaver::ApplyState(const Json& state) {
    if (!state.is_object() || !state.contains("ObjectStates") || !state["ObjectStates"].is_array())
        return;
    // The locations share the slot, and each writes where the characters stand in its own scene, by the identifiers
    // of its own objects: a record of another location is left alone, and the characters stay where the rooms'
    // saves put them (a doll that rode the family's car home stays in its seat). A record naming no location is
    // applied.
    if (const auto game = state.find("Game");
        game != state.end() && game->is_string() && *game != Core::SaveFolderNameBehaviour::SaveFolderName()) {
        Engine::LogInfo("Where the characters stand was kept by {}: they stay where the rooms put them",
                        game->get<std::string>());
        return;
    }
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    if (!scene)
        return;
    const auto identifiers = Core::MWIdentifier::GetIdentifierDictionary();
    std::map<int, Ref<Core::MWShareItem>> items;
    for (const Ref<Core::MWShareItem>& item : Core::MWShareItem::FindAllShareItems(*scene))
        if (item && item->shareInformations.Key() > 0)
            items.emplace(item->shareInformations.Key(), item);
    std::vector<Ref<Core::MWPlacementCollider>> surfaces;
    for (const Json& record : state["ObjectStates"]) {
        const auto id = IntegerOf(record, "ID");
        const auto parentId = IntegerOf(record, "ParentID");
        if (!id || !parentId || !record.contains("Pos") || !record["Pos"].is_object())
            continue;
        const auto found = items.find(static_cast<int>(*id));
        if (found == items.end() || !found->second)
            continue;
        Engine::SceneObject& object = found->second->Owner();
        Ref<Core::MWDraggableObject> draggable = object.Get<Core::MWDraggableObject>();
        if (!draggable)
            continue;
        const float x = record["Pos"].value("x", 0.f), y = record["Pos"].value("y", 0.f);
        const float angle = record.value("ZRotation", 0.f);
        Engine::Transform& t = object.GetTransform();
        Engine::Transform* parent = t.Parent();
        Ref<Core::MWIdentifier> current =
            parent ? parent->Owner().Get<Core::MWIdentifier>() : Ref<Core::MWIdentifier>();
        const int currentId = current ? current->ID : 0;
        Ref<Core::MWIdentifier> found_;
        const Ref<Core::MWIdentifier>* target =
            identifiers.TryGetValue(static_cast<int>(*parentId), found_) ? &found_ : nullptr;
        if (currentId != *parentId && draggable->CurrentSocketParent()) {
            draggable->CurrentSocketParent()->Remove(*draggable);
            t.SetParent(nullptr, true);
        }
        if (target && *target) {
            Engine::SceneObject& into = (*target)->Owner();
            if (currentId != *parentId) {
                if (Ref<Core::MWSocket> socket = into.Get<Core::MWSocket>())
                    socket->Receive(*draggable);
                else
                    t.SetParent(&into.GetTransform(), true);
                if (Ref<Core::MWPlacementCollider> surface = into.Get<Core::MWPlacementCollider>())
                    if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
                        surfaces.push_back(surface);
            }
            const Vec3 at = t.Position();
            if ((at.x - x) * (at.x - x) + (at.y - y) * (at.y - y) > 0.1f) {
                t.SetPosition({x, y, 0});
                t.SetEulerAngles({0, 0, angle});
            }
        } else {
            t.SetPosition({x, y, 0});
            t.SetEulerAngles({0, 0, angle});
            draggable->BeginDrop();
        }
    }
    for (const auto& surface : surfaces)
        if (surface)
            surface->UpdateOrdering();
}

// --- Currencies.

void CurrencySaver::WhenStarted() {
    if (!TakeSlot() || _key.empty())
        return;
    std::optional<Json> stored = Stored();
    if (stored && !stored->is_object()) {
        damaged_ = true;
        slot_->KeepAside(_key, "is no JSON object");
        stored.reset();
    }
    bool keep = damaged_;
    bool newChild = false; // a slot that holds only the profile the slot panel wrote: a child added on this device
    if (!stored && !damaged_) {
        // A player's first start may find the profile the slot panel wrote for them, and nothing else: a slot that
        // holds more was played, and its currency record was lost.
        const auto records = slot_->LoadAll();
        for (const auto& [key, bytes] : records)
            keep = keep || key != ProfileData::DefaultKey;
        if (keep) {
            Engine::LogError("The save slot {} holds records but none under \"{}\": it was lost", slot_->SlotId, _key);
        } else if (!records.empty()) {
            newChild = true;
        } else if (DeviceKeepsAmounts()) {
            // A slot without even a profile is the one a start makes when it finds none to play: the device's own
            // copies of the amounts show that the slot it played (or the whole of LocalSaves) was lost.
            keep = true;
            Engine::LogError("The save slot {} holds none under \"{}\", nor anything else, while this device keeps "
                             "the amounts of its currencies: the slot it played was lost",
                             slot_->SlotId, _key);
        }
    }
    for (const Ref<CurrencyType>& currency : _currencies) {
        if (!currency)
            continue;
        if (!stored && !keep) {
            // A shared currency is the family's, read from the shared storage already: this app's first player
            // starts from it, and never writes 0 over what the other apps of the family collected. A child added
            // with the slot panel starts from nothing, as every new player did.
            if (newChild || !currency->IsShared())
                currency->SetAmount(0);
        } else if (const auto amount = stored ? IntegerOf(*stored, currency->GUID().c_str()) : std::nullopt) {
            if (FamilyIsAhead(*currency, static_cast<std::int32_t>(*amount)))
                keep = true;
            else
                currency->SetAmount(static_cast<std::int32_t>(*amount));
        }
    }
    for (const Ref<CurrencyType>& currency : _currencies)
        if (currency)
            currency->OnAmountChanged.Add<&CurrencySaver::Save>(this);
    started_ = true;
    if (keep) {
        Engine::LogInfo("The amounts this device keeps stay, and go into the slot's \"{}\" again", _key);
        Write(Record(), false);
    }
}

bool CurrencySaver::FamilyIsAhead(const CurrencyType& currency, std::int32_t recorded) const {
    // The slot's record and the shared copy are written together at every change, so a shared amount that differs
    // from the record while the record is what this app itself last kept was changed since by another app of the
    // family: the record is the older one. A record unlike this app's own copy is news (another player's turn,
    // or a slot brought from elsewhere) and sets the amount.
    const CurrencyManager* manager = CurrencyManager::Instance();
    if (!currency.IsShared() || currency.Amount() == recorded || !manager || manager->KeptAmount(currency) != recorded)
        return false;
    Engine::LogInfo("The family's {} is {} since this app kept {} in the slot: the family's amount stays",
                    currency.Name(), currency.Amount(), recorded);
    return true;
}

bool CurrencySaver::DeviceKeepsAmounts() const {
    // Only this app's own currencies tell: the device's copy of a shared one follows the family's from the start.
    FileInterface::SimpleFileInterface device(Engine::Folders::Persistent().generic_string());
    for (const Ref<CurrencyType>& currency : _currencies)
        if (currency && !currency->IsShared() && CurrencyManager::ReadAmount(&device, *currency))
            return true;
    return false;
}

std::string CurrencySaver::Record() const {
    OrderedJson record = OrderedJson::object();
    for (const Ref<CurrencyType>& currency : _currencies)
        if (currency)
            record[currency->GUID()] = currency->Amount();
    return record.dump();
}

void CurrencySaver::Save() {
    Write(Record(), true);
}

void CurrencySaver::WhenSaving() {
    if (started_ && slot_)
        Write(Record(), false);
}

// --- Gifts.

void UnlockedGiftsSaver::WhenStarted() {
    if (!TakeSlot())
        return;
    MWGiftItem::GlobalGiftUnlocked.Add<&UnlockedGiftsSaver::GiftUnlocked>(this);
    Core::MWSharingHooks::onAfterLoad.Add<&UnlockedGiftsSaver::AfterLoad>(this);
}

std::vector<int> UnlockedGiftsSaver::StoredGifts() {
    std::vector<int> ids;
    const std::optional<Json> stored = Stored();
    if (!stored || !stored->is_array())
        return ids;
    for (const Json& v : *stored)
        if (v.is_number_integer())
            ids.push_back(v.get<int>());
    return ids;
}

void UnlockedGiftsSaver::GiftUnlocked(Ref<MWGiftItem> gift) {
    Ref<Core::MWIdentifier> identifier;
    if (!Core::MWUtilities::GetIdentifier(gift->Owner(), identifier))
        return;
    std::vector<int> ids = StoredGifts();
    if (std::find(ids.begin(), ids.end(), identifier->ID) == ids.end())
        ids.push_back(identifier->ID);
    Write(Json(ids).dump(), true);
}

void UnlockedGiftsSaver::Forget(int id) {
    std::vector<int> ids = StoredGifts();
    const auto gone = std::remove(ids.begin(), ids.end(), id);
    if (gone == ids.end())
        return;
    ids.erase(gone, ids.end());
    Write(Json(ids).dump(), true);
}

void UnlockedGiftsSaver::AfterLoad() {
    if (applied_)
        return;
    applied_ = true;
    Core::MWSharingHooks::onAfterLoad.Remove<&UnlockedGiftsSaver::AfterLoad>(this);
    const std::vector<int> ids = StoredGifts();
    std::map<int, Ref<MWGiftItem>> hidden;
    for (const Ref<MWGiftItem>& gift : MWGiftItem::GetAllEnabledGifts())
        if (gift)
            if (Ref<Core::MWIdentifier> identifier = gift->Owner().Get<Core::MWIdentifier>())
                hidden.emplace(identifier->ID, gift);
    for (const int id : ids)
        if (const auto it = hidden.find(id); it != hidden.end() && it->second)
            it->second->InstantUnlock();
}

// --- Previews.

void DailyProgressSavePreview::Setup(const SlotData& data) {
    if (!_text)
        return;
    const std::optional<Json> stored = TryGetJson(data, _key);
    const auto day = stored ? IntegerOf(*stored, "CurrentDay") : std::nullopt;
    _text->text = std::to_string(day.value_or(0)) + "/7";
}

void PlayerProfileSavePreview::Setup(const SlotData& data) {
    const std::optional<ProfileData> profile = ProfileData::From(data, _key);
    if (_name)
        _name->text = profile ? profile->UserName : "User";
    if (_icon && _iconCollection)
        _icon->sprite = profile ? _iconCollection->PictureOf(profile->Icon) : _iconCollection->FirstOrNull();
}

void CurrencySavePreview::Setup(const SlotData& data) {
    if (!_text)
        return;
    std::int64_t amount = 0;
    if (const std::optional<Json> stored = TryGetJson(data, _key); stored && _currency)
        amount = IntegerOf(*stored, _currency->GUID().c_str()).value_or(0);
    _text->text = std::to_string(amount);
}

MW_COMPONENT(SlotSaver, MWBehaviour, _slotVariable, _key);
MW_COMPONENT(DailyProgressSaver, SlotSaver, _currentDay, _currentYearDay);
MW_COMPONENT(RoomProgressSaver, SlotSaver, _roomCompletion, _roomName, _syncBehaviour);
MW_COMPONENT(ShareablesStateSaver, SlotSaver, _syncBehaviour);
MW_COMPONENT(CurrencySaver, SlotSaver, _currencies);
MW_COMPONENT(UnlockedGiftsSaver, SlotSaver);
MW_COMPONENT(DailyProgressSavePreview, Engine::Behaviour, _text, _key);
MW_COMPONENT(PlayerProfileSavePreview, Engine::Behaviour, _name, _icon, _iconCollection, _key);
MW_COMPONENT(CurrencySavePreview, Engine::Behaviour, _text, _currency, _key);

} // namespace Mirrowen::Features
