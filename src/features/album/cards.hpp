// The sticker album's cards. Every sticker exists once as a card, which is not got yet, got and waiting in the hand,
// or placed on its page. An album's catalogue (`CardDatabase`) holds one record per card that the whole album reads
// and writes in memory; `CardSaver` keeps which cards were got and placed in one small file per album and sets the
// records again from those files when the album scene starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
}

namespace Mirrowen::Features {

class CardDatabase : public Engine::DataAsset {
public:
    enum class Rarity { common = 0, rare = 1, veryRare = 2 };

    struct CardInfo {
        Ref<Engine::Sprite> backCardSprite;  // the back, shown before the card is turned
        Ref<Engine::Sprite> frontCardSprite; // the face behind the sticker
        Ref<Engine::Sprite> stickerSprite;
        std::string stickerID; // A<book>P<page>S<sticker>: A1P2S3
        Rarity rarity = Rarity::common;
        int bookNum = 0, pageNum = 0, stickerNum = 0;
        bool isFullSize = false; // shown at its own size on cards
        bool isBought = false;   // got from a pack, the shop or a grant
        bool isPlaced = false;   // read freely; written through SetPlaced so that the progress follows

        // Raised whenever a card becomes placed (the album's progress bars listen).
        static inline Engine::Event<> OnPlaced;

        void SetPlaced(bool placed);
        // Fills the three numbers from the identity; an identity without all three leaves them.
        void SetCardInfo();
    };

    struct CardSprites {
        Ref<Engine::Sprite> cardBackSprite, cardFrontSprite;
    };

    bool isCompleated = false;
    std::vector<CardInfo> cards; // in authoring order: the first pack ever gives the first three
    std::vector<CardSprites> cardSprites;

    std::vector<CardInfo*> commonCards() { return OfRarity(Rarity::common); }
    std::vector<CardInfo*> rareCards() { return OfRarity(Rarity::rare); }
    std::vector<CardInfo*> veryRareCards() { return OfRarity(Rarity::veryRare); }
    std::vector<CardInfo*> OfRarity(Rarity rarity);
    CardInfo* Find(const std::string& stickerID);
    // The index of the card in `cards`, or -1.
    int IndexOf(const std::string& stickerID) const;

    // Marks every card got and saves all albums (a grant for testers and authors).
    void BuyAllCards();
    // Forgets every card and the completion, saving nothing.
    void ClearHistory();

private:
    MW_REFLECTED(CardDatabase);
};

// One card of an album, kept by its place in the album's list so that it stays good across frames.
struct CardRef {
    Ref<CardDatabase> album;
    int index = -1;

    CardRef() = default;
    CardRef(Ref<CardDatabase> a, int i) : album(std::move(a)), index(i) {}
    // The card, or null once the album is gone.
    CardDatabase::CardInfo* Get() const {
        return album && index >= 0 && index < static_cast<int>(album->cards.size()) ? &album->cards[index] : nullptr;
    }
    CardDatabase::CardInfo* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const CardRef& o) const { return album == o.album && index == o.index; }
};

// The book, page and sticker numbers of an identity such as A1P2S3, split at 'A', 'P' and 'S'; false (and the
// numbers untouched) when it has fewer than three parts. A part that is not a number reads as 0.
bool ParseStickerID(const std::string& stickerID, int& book, int& page, int& sticker);

// The album that the hand shows: the first not complete, else the one chosen before (which may be null).
Ref<CardDatabase> CurrentAlbum(const std::vector<Ref<CardDatabase>>& albums, Ref<CardDatabase> before = nullptr);
// The album that a pack draws from: the first not complete, but never the list's last while there is another (the
// last album is the one still to come). With every album complete, the last playable one: a pack then pays its
// duplicates in stars.
Ref<CardDatabase> AlbumForPack(const std::vector<Ref<CardDatabase>>& albums);

class CardSaver : public MWBehaviour {
public:
    struct AlbumCardsDatabases {
        std::string fileName; // below the persistent folder; it names the saved file, so it never changes
        Ref<CardDatabase> cardDatabase;
        std::string filePath; // computed at start
    };

    static inline Ref<CardSaver> Instance;
    std::vector<AlbumCardsDatabases> _albumCardsDatabases;

    // Writes every album's file whole, so that a crash leaves the old or the new one, on the commit's thread from the
    // text as it stands now (FileInterfaceSandbox::WaitForCommit waits for it). A failure is logged: nothing tells
    // the player.
    void Save();
    // Sets the cards of every album from its file, once the writes handed over have ended; a missing or unreadable
    // file means nothing of it was got.
    void Load();

    // The saved-cards file of one album, compact: {"isComplete":..,"cards":[{"cardId":..,"isPlaced":..}]}.
    static std::string SavedCards(const CardDatabase& album);

    // Where the files go: the persistent folder unless a test hands its own storage.
    static std::shared_ptr<FileInterface::IFileInterface> Storage();
    static void SetStorage(std::shared_ptr<FileInterface::IFileInterface> storage);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CardSaver);
    static void LoadAlbum(FileInterface::IFileInterface& files, const AlbumCardsDatabases& entry);
};

} // namespace Mirrowen::Features
