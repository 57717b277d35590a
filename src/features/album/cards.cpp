/*
 * Holds the lookups over the album's card records and carries their got and placed flags to and
 * from one JSON file per album. The records in memory are the working state: code changes the
 * flags there, and `Save` turns them into text on the calling thread and hands that text to the
 * commit's queue. `Load` waits for that queue before it reads, so a save followed by a load gives
 * back what was saved. Loading goes through `SetPlaced`, so `OnPlaced` listeners hear of restored
 * cards just as they hear of newly placed ones.
 */
#include "features/album/cards.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

MW_ENUM(CardDatabase::Rarity, common, rare, veryRare);
MW_STRUCT(CardDatabase::CardInfo, backCardSprite, frontCardSprite, stickerSprite, stickerID, rarity, bookNum, pageNum,
          stickerNum, isFullSize, isBought, isPlaced);
MW_STRUCT(CardDatabase::CardSprites, cardBackSprite, cardFrontSprite);
MW_COMPONENT(CardDatabase, Engine::DataAsset, isCompleated, cards, cardSprites);
MW_STRUCT(CardSaver::AlbumCardsDatabases, fileName, cardDatabase);
MW_COMPONENT(CardSaver, MWBehaviour, _albumCardsDatabases);

namespace {
// Returned by reference, so that `SetStorage` can assign through it. A null pointer here means
// that `Storage` falls back to the persistent folder.
std::shared_ptr<FileInterface::IFileInterface>& StorageOverride() {
    static std::shared_ptr<FileInterface::IFileInterface> storage;
    return storage;
}
} // namespace

// Cuts at the letters without checking their order. A1P2S3 gives the parts "", "1", "2" and "3":
// the text before the first letter is a part too, which is why three numbers need at least four
// parts. Anything after the fourth part is ignored.
bool ParseStickerID(const std::string& stickerID, int& book, int& page, int& sticker) {
    // Starts with one empty part, so that `parts.back()` is valid even when the identity does not
    // begin with a letter.
    std::vector<std::string> parts(1);
    for (const char c : stickerID)
        if (c == 'A' || c == 'P' || c == 'S')
            parts.emplace_back();
        else
            parts.back() += c;
    if (parts.size() <= 3)
        return false;
    const auto number = [](const std::string& text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must use up the whole part: "12" gives 12, while "12x", an empty part and a
        // value too large for an int give 0.
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    };
    book = number(parts[1]);
    page = number(parts[2]);
    sticker = number(parts[3]);
    return true;
}

// The flag is set before the event is raised, so a listener that counts placed cards already sees
// this one. The event is shared by all cards and does not say which was placed; it is raised again
// if a placed card is set placed once more, and not at all when a card is taken back.
void CardDatabase::CardInfo::SetPlaced(bool placed) {
    isPlaced = placed;
    if (placed)
        OnPlaced.Raise();
}

void CardDatabase::CardInfo::SetCardInfo() {
    ParseStickerID(stickerID, bookNum, pageNum, stickerNum);
}

// The pointers lead into `cards` and keep its order. They dangle once that vector is resized, so
// use them at once and keep a `CardRef` for longer.
std::vector<CardDatabase::CardInfo*> CardDatabase::OfRarity(Rarity rarity) {
    std::vector<CardInfo*> out;
    for (CardInfo& card : cards)
        if (card.rarity == rarity)
            out.push_back(&card);
    return out;
}

// With a duplicated identity the first record wins, here and in `IndexOf`. The pointer has the
// same short life as those from `OfRarity`.
CardDatabase::CardInfo* CardDatabase::Find(const std::string& stickerID) {
    for (CardInfo& card : cards)
        if (card.stickerID == stickerID)
            return &card;
    return nullptr;
}

int CardDatabase::IndexOf(const std::string& stickerID) const {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].stickerID == stickerID)
            return static_cast<int>(i);
    return -1;
}

// Changes `isBought` alone, so cards not yet placed turn up in the hand when it is next rebuilt.
// Without a live saver the grant stays in memory.
void CardDatabase::BuyAllCards() {
    for (CardInfo& card : cards)
        card.isBought = true;
    if (CardSaver::Instance)
        CardSaver::Instance->Save();
}

// Writes `isPlaced` directly, so `OnPlaced` stays silent. The album's file keeps its old contents
// until the next `Save`.
void CardDatabase::ClearHistory() {
    isCompleated = false;
    for (CardInfo& card : cards)
        card.isBought = card.isPlaced = false;
}

Ref<CardDatabase> CurrentAlbum(const std::vector<Ref<CardDatabase>>& albums, Ref<CardDatabase> before) {
    for (const Ref<CardDatabase>& album : albums)
        if (album && !album->isCompleated)
            return album;
    return before;
}

// With three albums and the first complete, the second is returned. With the first two complete,
// the search stops at index 2 and steps back to 1, the same answer as when all three are complete.
// A single album is returned whatever its state.
Ref<CardDatabase> AlbumForPack(const std::vector<Ref<CardDatabase>>& albums) {
    if (albums.empty())
        return nullptr;
    // Starting at the last index makes "none open" and "only the last open" fall into the same
    // step back below.
    std::size_t index = albums.size() - 1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (albums[i] && !albums[i]->isCompleated) {
            index = i;
            break;
        }
    if (index == albums.size() - 1 && index > 0)
        --index;
    return albums[index];
}

// ------------------------------------------------------------------------------------------------------ the saver

std::shared_ptr<FileInterface::IFileInterface> CardSaver::Storage() {
    if (StorageOverride())
        return StorageOverride();
    return std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string());
}

void CardSaver::SetStorage(std::shared_ptr<FileInterface::IFileInterface> storage) {
    StorageOverride() = std::move(storage);
}

// `Instance` is set after the load, so an `OnPlaced` listener that runs during the load does not
// find this saver there yet.
void CardSaver::WhenCreated() {
    for (AlbumCardsDatabases& entry : _albumCardsDatabases)
        entry.filePath = entry.fileName;
    Load();
    Instance = Ref<CardSaver>(this);
}

void CardSaver::WhenDestroyed() {
    // The comparison keeps an old saver that goes away late from clearing the `Instance` of a
    // newer one.
    if (Instance == this)
        Instance = nullptr;
}

// Only cards that were got are written, so absence from the list stands for "not got". The ordered
// JSON type keeps the keys in the order given here, for example
// {"isComplete":false,"cards":[{"cardId":"A1P2S3","isPlaced":true}]}.
std::string CardSaver::SavedCards(const CardDatabase& album) {
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (const CardDatabase::CardInfo& card : album.cards)
        if (card.isBought)
            cards.push_back({{"cardId", card.stickerID}, {"isPlaced", card.isPlaced}});
    return nlohmann::ordered_json{{"isComplete", album.isCompleated}, {"cards", std::move(cards)}}.dump();
}

void CardSaver::Save() {
    // The texts as they stand now; the files are written on the commit's thread, in turn with the saves and the
    // writes handed over before, so the frame waits for no disk and the last text is the one that stays.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const AlbumCardsDatabases& entry : _albumCardsDatabases)
        if (entry.cardDatabase)
            texts.emplace_back(entry.fileName, SavedCards(*entry.cardDatabase));
    if (texts.empty())
        return;
    // The task owns its storage and texts and touches neither the saver nor the albums, so it can
    // still run after the scene has gone. The storage is chosen now: a later `SetStorage` does not
    // redirect a write already handed over.
    FileInterface::FileInterfaceSandbox::RunInTurn([files = Storage(), texts = std::move(texts)] {
        for (const auto& [name, text] : texts) {
            // Caught per file, so that one failed album does not keep the following ones from
            // being written.
            try {
                FileInterface::WriteAllText(*files, files->RootPath() + "/" + name, text);
            } catch (const std::exception& e) {
                Engine::LogError("The cards of {} were not saved: {}", name, e.what());
            }
        }
    });
}

void CardSaver::Load() {
    // What was handed to be written is what is read.
    FileInterface::FileInterfaceSandbox::WaitForCommit();
    const std::shared_ptr<FileInterface::IFileInterface> files = Storage();
    for (const AlbumCardsDatabases& entry : _albumCardsDatabases)
        if (entry.cardDatabase)
            LoadAlbum(*files, entry);
}

// The outer shape of the file is checked before any record is changed; a file that fails the check
// is treated like one that cannot be parsed.
void CardSaver::LoadAlbum(FileInterface::IFileInterface& files, const AlbumCardsDatabases& entry) {
    CardDatabase& album = *entry.cardDatabase;
    const auto clear = [&] {
        for (CardDatabase::CardInfo& card : album.cards)
            card.isBought = card.isPlaced = false;
    };
    const std::string path = files.RootPath() + "/" + entry.fileName;
    nlohmann::json saved;
    try {
        if (!files.FileExists(path)) {
            clear();
            return;
        }
        saved = nlohmann::json::parse(FileInterface::ReadAllText(files, path));
        // A missing key takes its default and passes. A key of the wrong type is refused here,
        // because the typed reads below stand outside the `try` and would throw on it.
        if (!saved.is_object() || !saved.value("isComplete", nlohmann::json(false)).is_boolean() ||
            !saved.value("cards", nlohmann::json::array()).is_array())
            throw std::runtime_error("not a saved-cards record");
    } catch (const std::exception& e) {
        Engine::LogWarning("The cards of {} could not be read and start afresh: {}", entry.fileName, e.what());
        clear();
        return;
    }
    album.isCompleated = saved.value("isComplete", false);
    for (const nlohmann::json& card : saved.value("cards", nlohmann::json::array())) {
        // A malformed entry is skipped on its own and the rest still count. The `contains` test
        // must come first, since `[]` on a const JSON object requires the key to exist.
        if (!card.is_object() || !card.contains("cardId") || !card["cardId"].is_string())
            continue;
        const std::string id = card["cardId"].get<std::string>();
        // A missing or non-boolean `isPlaced` reads as got but not placed, which puts the card
        // back in the hand.
        const bool placed = card.contains("isPlaced") && card["isPlaced"].is_boolean() && card["isPlaced"].get<bool>();
        // The loop does not stop at the first match, so records sharing an identity are set alike.
        // An identity that the catalogue no longer holds matches nothing and is dropped.
        for (CardDatabase::CardInfo& info : album.cards)
            if (info.stickerID == id) {
                info.isBought = true;
                info.SetPlaced(placed);
            }
    }
}

} // namespace Mirrowen::Features
