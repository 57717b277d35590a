// One player for the whole family of apps. Each app keeps its own slots, but the rooms below the share folder are the
// family's, so every app plays as the player whose rooms they are: the family's player, recorded in the share folder
// by the app that last changed player. An app that starts playing another player follows the family's: it keeps its
// own folder's per-player files (the revealed gifts) in the slot it leaves, and takes, or makes, the slot of the
// family's player under the same id, named and pictured the same. The rooms are already that player's and stay.
//
// A change of player touches two storages, the share folder's rooms and the app's own gifts, in two commits. The
// app writes a record of the change in its own folder before the first and deletes it after the second, so that a
// start finding one finishes the change (the rooms are the incoming player's) or undoes it (they are the leaving
// one's), and the gifts and the slot played always belong to the player whose rooms are in place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/game_services.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
}

namespace Mirrowen::Features {

class SaveSlot;
class SaveSlotController;

namespace FamilyPlayers {

// The record of a change under way, in the app's own folder.
inline constexpr const char* ChangeRecord = "player.change";
// The files of a slot's folder that hold the player's rooms and revealed gifts while another plays.
inline constexpr const char* RoomsFile = "Rooms.saves";
inline constexpr const char* GiftsFile = "Gifts.saves";

// The slot as the family knows its player: its id and profile record.
Core::FamilyPlayer Of(const SaveSlot& slot);

// Makes the slot's folder with its description, so that a start after a kill lists the slot it was changed to.
void Describe(SaveSlot& slot);

// Records that the app changes from one player to another; `roomsInPlace` once the incoming player's rooms are there.
void BeginChange(const std::string& from, const std::string& to, bool roomsInPlace);
void EndChange();

// The incoming player's revealed gifts (files of the gifts' folder by name, as a slot keeps them) in place of the
// leaving one's, as one journalled commit of the device's storage: a change cut short leaves either player's gifts
// whole, never some of each. A name that is no plain word is left out and logged.
void PutGiftsInPlace(std::shared_ptr<FileInterface::IFileInterface> device,
                     const std::vector<std::pair<std::string, std::string>>& gifts);

// The revealed gifts kept in the slot left, and the incoming slot's put in their place as one commit.
void KeepGifts(SaveSlot& leaving);
void BringGifts(const SaveSlot& entering);

// A start's first step: a change of player cut short is finished or undone, and the slot it leaves played is
// recorded as the one to continue with. Nothing when no change was cut short; a damaged record is logged and
// dropped.
void FinishCutChange(SaveSlotController& slots);

// The slot this app should play: the family's player's (taken, or made with their name and picture, their gifts
// put in place of the leaving slot's) when the family plays another player than `playing`, else `playing`. With no
// family's player recorded yet, `playing` becomes it. Null when `playing` is null and the family has no player.
std::shared_ptr<SaveSlot> Follow(SaveSlotController& slots, std::shared_ptr<SaveSlot> playing);

} // namespace FamilyPlayers
} // namespace Mirrowen::Features
