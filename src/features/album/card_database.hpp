// The card catalogue of an album, the cards in the hand and the album's buttons, as far as the album's pages use
// them. (Kept thin here; the cards' own part of the album fills them out.)
#pragma once

#include <string>
#include <vector>

#include "engine/ui/book.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Features {

class AlbumScroller;

class CardDatabase : public Engine::DataAsset {
public:
    enum class Rarity : int { common = 0, rare = 1, veryRare = 2 };
    struct CardInfo {
        Ref<Engine::Sprite> backCardSprite, frontCardSprite, stickerSprite;
        std::string stickerID;
        Rarity rarity = Rarity::common;
        int bookNum = 0, pageNum = 0, stickerNum = 0;
        bool isFullSize = false;
        bool isBought = false;
        bool _isPlaced = false;

        bool isPlaced() const { return _isPlaced; }
        // Placing a card refreshes the albums' fill.
        void SetPlaced(bool placed);
    };
    bool isCompleated = false;
    std::vector<CardInfo> cards;

private:
    MW_REFLECTED(CardDatabase);
};

class CardSaver : public Engine::Behaviour {
public:
    static inline Ref<CardSaver> Instance;
    void Save() {}
};

class CardsInHand : public Engine::Behaviour {
public:
    static inline Ref<CardsInHand> Instance;
    void UpdateCardsInHandNormal(bool) {}
    void PutCardForward(CardDatabase::CardInfo&) {}
};

// An open book of the album: its page-curl book, arrows and book number.
class OpenAlbumBehaviour : public Engine::Behaviour {
public:
    Ref<Engine::Book> book;
    Ref<Engine::Button> leftButton, rightButton;
    int bookId = 0;

private:
    MW_REFLECTED(OpenAlbumBehaviour);
};

// The album scene's close button: closes the open book in page mode, the scene in screen mode.
class CloseButtonController : public Engine::Behaviour {
public:
    Ref<AlbumScroller> albumScroller;
    Ref<Engine::Button> closeButton;
    std::string sceneName;
    bool pageView = false;
    void SetPaageView() { pageView = true; }
    void SetCloseButtonCloseScreen() { pageView = false; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CloseButtonController);
    void Clicked();
};

class ScaleObjectBehaviour : public Engine::Behaviour {
public:
    float minScale = 1, maxScale = 1;
    Engine::Vec3 GetScreenScaleSize() const;

private:
    MW_REFLECTED(ScaleObjectBehaviour);
};

class ShopBehaviour : public Engine::Behaviour {
public:
    bool shoudScale = false;
    Ref<CardDatabase> cardDatabase;
    std::string cardID;
    void OpenCard() {}

private:
    MW_REFLECTED(ShopBehaviour);
};

} // namespace Mirrowen::Features
