/*
 * Settles which slot this run plays and hands it out through the slot variable. ContinueGameAsync
 * drives the rest: a change of player cut short is finished or undone first, then a local slot is
 * looked for, and FamilyPlayers::Follow may put the family's player in its place. Only when that
 * gives no slot are the cloud's slots copied into local ones or an empty slot created. Errors of
 * the storage, the synchronisation and the cloud met on the way are logged, and the choice goes on
 * with what is left.
 */
#include "features/slots/continue_game.hpp"
#include "engine/log/log.hpp"

#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/reflect/register.hpp"
#include "features/slots/family_player.hpp"

namespace Mirrowen::Features {

SaveSlotController* ContinueGameBehaviour::Local() const {
    return _localControllerVariable ? _localControllerVariable->Value().get() : nullptr;
}

std::shared_ptr<SaveSlot> ContinueGameBehaviour::TryGetPlaying() const {
    const Engine::Preferences& prefs = Engine::Preferences::App();
    if (!prefs.HasKey(SlotPrefsKey) || !Local())
        return nullptr;
    // Null also when no slot goes by the recorded id; ContinueGameAsync then falls back to the
    // slot written last.
    return Local()->TryGetSlot(prefs.GetString(SlotPrefsKey));
}

std::shared_ptr<SaveSlot> ContinueGameBehaviour::TryGetLatestLocalSave() const {
    if (!Local())
        return nullptr;
    std::shared_ptr<SaveSlot> best;
    // The strict comparison keeps the first of equals: writes at 10:00, 12:00 and 12:00 give the
    // second slot.
    for (const auto& slot : Local()->GetSlots())
        if (!best || slot->LastWrite > best->LastWrite)
            best = slot;
    return best;
}

void ContinueGameBehaviour::SetPlaying(const SaveSlot& slot) {
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetString(SlotPrefsKey, slot.SlotId);
    // ReloadSceneChangeSlot calls Preferences::WaitForWrites after this and before it replaces the
    // rooms, so keep the write ahead of that step.
    prefs.Flush();
}

Engine::Task<> ContinueGameBehaviour::ContinueGameAsync() {
    if (!Local()) {
        // The game still starts; with no slot played its savers keep nothing.
        Engine::LogError("The local slots are not there: no slot is played");
        co_return;
    }
    std::shared_ptr<SaveSlot> slot;
    // A change of player cut short is sorted out before any slot is chosen, and the family's other apps decide
    // whom this one plays as; a storage that fails here leaves the choice to this app alone.
    try {
        // Has to come before TryGetPlaying: it may call SetPlaying and so change the very id that
        // is read next.
        FamilyPlayers::FinishCutChange(*Local());
        slot = TryGetPlaying();
        if (!slot)
            slot = TryGetLatestLocalSave();
        // When Follow throws, the assignment does not happen and slot keeps the local choice. The
        // handler's own lookups serve the case where FinishCutChange threw and nothing was chosen
        // yet.
        slot = FamilyPlayers::Follow(*Local(), slot);
    } catch (const std::exception& e) {
        Engine::LogError("The family's player could not be followed: {}", e.what());
        if (!slot)
            slot = TryGetPlaying();
        if (!slot)
            slot = TryGetLatestLocalSave();
    }
    if (slot) {
        Engine::LogInfo("Continuing latest game. {}", slot->SyncedSlotName);
        if (_slotVariable)
            _slotVariable->SetValue(slot);
        if (_syncBehaviour) {
            // Whatever the run gives, the slot is played; a saver's failure ends it and is only logged here.
            try {
                Engine::Task<SyncSaveBehaviour::SyncStatus> sync = _syncBehaviour->TrySync(slot);
                co_await sync;
            } catch (const std::exception& e) {
                Engine::LogError("The slot's synchronisation failed: {}", e.what());
            }
        }
        co_return;
    }
    Engine::LogInfo("No local saves.");
    std::shared_ptr<ICloudSlotController> cloud =
        _cloudControllerVariable ? _cloudControllerVariable->Value() : nullptr;
    Engine::Task<bool> download = DownloadCloudSavesAsync(cloud);
    const bool downloaded = co_await download;
    std::shared_ptr<SaveSlot> latest = downloaded ? TryGetLatestLocalSave() : nullptr;
    if (latest) {
        Engine::LogInfo("Loaded latest cloud save.");
    } else {
        Engine::LogInfo("Created new local save.");
        latest = Local()->CreateNew();
    }
    try {
        // Follow ran above with no slot to offer, so it had nothing to record when the family had
        // no player yet. Now that a slot exists, it becomes the family's player.
        latest = FamilyPlayers::Follow(*Local(), latest);
    } catch (const std::exception& e) {
        Engine::LogError("This app's player could not be recorded as the family's: {}", e.what());
    }
    if (_slotVariable)
        _slotVariable->SetValue(latest);
}

Engine::Task<bool> ContinueGameBehaviour::DownloadCloudSavesAsync(std::shared_ptr<ICloudSlotController> cloud) {
    // Tested before the controller, so a device without a network logs no error about a missing
    // one.
    if (Engine::Device::Network() == Engine::NetworkKind::None)
        co_return false;
    if (!cloud) {
        Engine::LogError("No cloud slot controller is set: only the slots of this device are played");
        co_return false;
    }
    // Both cloud exceptions derive from std::runtime_error, so their handlers must stand before
    // the general one, which would otherwise catch them. Each handler falls through to the false
    // at the end.
    try {
        Engine::Task<CloudSlots> listing = cloud->GetSlotsAsync({});
        const CloudSlots slots = co_await listing;
        for (const auto& cloudSlot : slots) {
            // Nothing is matched against slots already here: a second call would copy every cloud
            // slot again.
            std::shared_ptr<SaveSlot> local = Local()->CreateNew();
            local->CopyFrom(*cloudSlot);
        }
        if (slots.empty()) {
            Engine::LogInfo("No cloud slots.");
            co_return false;
        }
        Engine::LogInfo("Downloaded {} saves.", slots.size());
        co_return true;
    } catch (const NetworkException& e) {
        Engine::LogWarning("Network issues! {}", e.what());
    } catch (const AuthenticationException& e) {
        Engine::LogWarning("Auth issues! {}", e.what());
    } catch (const std::exception& e) {
        Engine::LogError("The cloud slots were not downloaded: {}", e.what());
    }
    co_return false;
}

MW_COMPONENT(ContinueGameBehaviour, Engine::Behaviour, _slotVariable, _cloudControllerVariable,
             _localControllerVariable, _syncBehaviour);

} // namespace Mirrowen::Features
