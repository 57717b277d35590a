/*
 * Moves the family's player from one slot to another on this device and repairs a move that was
 * interrupted. The leaving slot keeps its gifts first, a small record file then tells how far the
 * change has come, the entering slot's gifts replace those on the device, and the record is
 * deleted last. FinishCutChange reads that record at start-up and completes or reverts the change.
 * Follow takes the same steps when another app of the family has already switched player.
 */
#include "features/slots/family_player.hpp"

#include <sstream>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/slots/continue_game.hpp"
#include "features/slots/profile_icons.hpp"
#include "features/slots/slot_controller.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features::FamilyPlayers {

namespace FI = FileInterface;

namespace {

// First line of the record; ReadChange drops a record that begins with anything else, so
// BeginChange and ReadChange must agree on it and on the order of the lines.
constexpr std::string_view ChangeMagic = "mirrowen player change 1";

std::string Persistent() {
    return Engine::Folders::Persistent().generic_string();
}

std::string ChangePath() {
    return Persistent() + "/" + ChangeRecord;
}

// The revealed gifts of every scene, one file each, in the form the rooms are kept in.
Core::MWSharing::PlayerSaves ReadGifts() {
    // PutGiftsInPlace replaces these files through a journal, so a replacement cut short is
    // settled before the folder is read.
    RevealedGiftsSaver::FinishCutChange();
    Core::MWSharing::PlayerSaves gifts;
    FI::SimpleFileInterface files(Persistent());
    const std::string folder = Persistent() + "/" + RevealedGiftsSaver::Folder;
    if (!files.DirectoryExists(folder))
        return gifts;
    // A path ending in "/Garden" is kept under the name "Garden". Without a slash, npos + 1 wraps
    // to 0 and the whole path is the name.
    for (const std::string& path : files.GetFiles(folder, std::nullopt, FI::SearchOption::TopDirectoryOnly))
        gifts.files.emplace_back(path.substr(path.find_last_of('/') + 1), FI::ReadAllText(files, path));
    return gifts;
}

struct Change {
    std::string from, to;
    bool roomsInPlace = false;
};

// The change cut short, if any; a record that does not read is logged, dropped and counts as none.
std::optional<Change> ReadChange() {
    FI::SimpleFileInterface files(Persistent());
    if (!files.FileExists(ChangePath()))
        return std::nullopt;
    // A record that ends early leaves the later strings empty, and an empty state is neither
    // "begin" nor "rooms", so it counts as unreadable.
    std::istringstream in(FI::ReadAllText(files, ChangePath()));
    std::string magic, state;
    Change change;
    std::getline(in, magic);
    std::getline(in, change.from);
    std::getline(in, change.to);
    std::getline(in, state);
    if (magic == ChangeMagic && IsPlainSlotWord(change.from) && IsPlainSlotWord(change.to) &&
        (state == "begin" || state == "rooms")) {
        change.roomsInPlace = state == "rooms";
        return change;
    }
    Engine::LogError("The record of a change of player ({}) does not read: it is dropped", ChangePath());
    EndChange();
    return std::nullopt;
}

} // namespace

Core::FamilyPlayer Of(const SaveSlot& slot) {
    // A slot without a profile gives an empty one, which Follow takes as nothing to copy.
    return {slot.SlotId, slot.TryGet(ProfileData::DefaultKey).value_or("")};
}

void Describe(SaveSlot& slot) {
    // Only a slot without its data file is written, so one that has it is not stamped with the
    // present time.
    if (!slot.Files().FileExists(slot.Directory() + "/" + SaveSlot::SlotDataFileName))
        slot.SaveStoredSlotData(SlotDate::NowUtc());
}

// Called twice in a full change, the second call overwriting the first. From "a" to "b" the lines
// after the magic are a, b, begin, and once the rooms are replaced a, b, rooms.
void BeginChange(const std::string& from, const std::string& to, bool roomsInPlace) {
    FI::SimpleFileInterface files(Persistent());
    FI::WriteAllText(files, ChangePath(),
                     fmt::format("{}\n{}\n{}\n{}\n", ChangeMagic, from, to, roomsInPlace ? "rooms" : "begin"));
}

void EndChange() {
    FI::SimpleFileInterface files(Persistent());
    if (files.FileExists(ChangePath()))
        files.DeleteFile(ChangePath());
}

// An empty list is valid and clears the folder. Old files are deleted before the new ones are
// written, so a scene that only the leaving player had revealed does not stay behind.
void PutGiftsInPlace(std::shared_ptr<FI::IFileInterface> device,
                     const std::vector<std::pair<std::string, std::string>>& gifts) {
    const std::string root = device->RootPath();
    FI::FileInterfaceSandbox change(device, FI::FileInterfaceSandbox::StageInMemory,
                                    root + "/" + RevealedGiftsSaver::Journal);
    const std::string folder = root + "/" + RevealedGiftsSaver::Folder;
    if (change.DirectoryExists(folder))
        for (const std::string& path : change.GetFiles(folder, std::nullopt, FI::SearchOption::AllDirectories))
            change.DeleteFile(path);
    for (const auto& [name, lines] : gifts) {
        // The name becomes part of a path, so one that is no plain word is skipped while the other
        // gifts are still written.
        if (!IsPlainSlotWord(name)) {
            Engine::LogError("The player's revealed gifts name \"{}\", which is no scene: they are left out",
                             name.substr(0, 80));
            continue;
        }
        FI::EnsureFolder(change, folder);
        FI::WriteAllText(change, folder + "/" + name, lines);
    }
    // Deletions and writes are staged until here, so the folder changes in one commit rather than
    // file by file.
    change.Finish();
}

void KeepGifts(SaveSlot& leaving) {
    // Must run before BringGifts, which replaces the files read here.
    leaving.SetLocalFile(GiftsFile, ReadGifts().Serialize());
}

void BringGifts(const SaveSlot& entering) {
    std::vector<std::pair<std::string, std::string>> gifts;
    try {
        // A slot that kept no gifts, or whose copy does not parse, leaves the list empty, and the
        // device's gifts are then cleared instead of passing to the entering player.
        if (const std::optional<std::string> bytes = entering.TryGetLocalFile(GiftsFile))
            gifts = Core::MWSharing::PlayerSaves::Parse(*bytes).files;
    } catch (const std::exception& e) {
        Engine::LogError("The player's {} in slot {} cannot be read, so that part starts afresh: {}", GiftsFile,
                         entering.SlotId, e.what());
    }
    PutGiftsInPlace(std::make_shared<FI::SimpleFileInterface>(Persistent()), gifts);
}

void FinishCutChange(SaveSlotController& slots) {
    const std::optional<Change> change = ReadChange();
    if (!change)
        return;
    bool roomsInPlace = change->roomsInPlace;
    // "begin" does not prove that the rooms are still the old ones: their commit may have landed
    // just before the record was rewritten. That commit also records the family's player, which
    // decides. For a change from a to b, family player b means finish and a means undo.
    if (!roomsInPlace)
        if (Core::ISharingService* sharing = Core::GameServices::sharing)
            if (const std::optional<Core::FamilyPlayer> family = sharing->ReadFamilyPlayer())
                roomsInPlace = family->id == change->to;
    const std::shared_ptr<SaveSlot> slot = slots.TryGetSlot(roomsInPlace ? change->to : change->from);
    if (slot) {
        if (roomsInPlace)
            BringGifts(*slot);
        // Needed for undoing too: the change records the entering slot as the one to continue with
        // before it replaces the rooms, so the id has to go back to the leaving slot.
        ContinueGameBehaviour::SetPlaying(*slot);
    }
    Engine::LogWarning("A change of player from {} to {} was cut short: {}", change->from, change->to,
                       roomsInPlace ? "it is finished" : "it is undone");
    // Comes last, so a start killed before this line finds the record again and repeats the same
    // steps.
    EndChange();
}

std::shared_ptr<SaveSlot> Follow(SaveSlotController& slots, std::shared_ptr<SaveSlot> playing) {
    Core::ISharingService* sharing = Core::GameServices::sharing;
    if (!sharing)
        return playing;
    const std::optional<Core::FamilyPlayer> family = sharing->ReadFamilyPlayer();
    // The first app to get here with a slot makes its own player the family's; with no slot
    // either, null goes back and nothing is recorded.
    if (!family) {
        if (playing)
            sharing->RecordFamilyPlayer(Of(*playing));
        return playing;
    }
    if (playing && playing->SlotId == family->id)
        return playing;
    // Asked before TakeOrCreate, after which the slot exists either way. Only a slot new to this
    // app takes the family's profile; a known one keeps its own.
    const bool known = slots.TryGetSlot(family->id) != nullptr;
    std::shared_ptr<SaveSlot> slot = slots.TakeOrCreate(family->id);
    if (!known && !family->profile.empty())
        slot->Set(ProfileData::DefaultKey, family->profile, true);
    Engine::LogInfo("Another app of the family plays as player {}: this one follows", family->id);
    Describe(*slot);
    if (playing) {
        KeepGifts(*playing);
        // Starts at "rooms" because the other app has already switched the rooms: if this is cut
        // short, the next start goes forward to the new slot and never back.
        BeginChange(playing->SlotId, slot->SlotId, true);
        ContinueGameBehaviour::SetPlaying(*slot);
        BringGifts(*slot);
        EndChange();
    } else {
        ContinueGameBehaviour::SetPlaying(*slot);
    }
    return slot;
}

} // namespace Mirrowen::Features::FamilyPlayers
