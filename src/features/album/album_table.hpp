// The album table of the album scene: for each album its book cover, open book, card catalogue, completion reward and
// completion tag; an album's place in the table is its album number. It works out how full each album is, turns an
// open book to a page and tells which paper is showing.
#pragma once

#include <vector>

#include "engine/ui/book.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Canvas;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class AlbumBehaviour;

// How wide the screen is between 4:3 (0) and 21:9 (1), which the album's pieces scale by.
float ScreenWidthFactor();

class AlbumUtility : public Engine::Behaviour {
public:
    struct AlbumData {
        int bookID = 0;
        Ref<Engine::SceneObject> buttonObject; // the cover in the carousel, with its AlbumBehaviour
        Ref<Engine::Button> button;
        Ref<Engine::SceneObject> bookObject; // the open book
        Ref<Engine::Book> curlBook;
        Ref<RewardsData> albumReward;
        Ref<Engine::SceneObject> closedBook, checkGo;
        Ref<Engine::Image> bookImage;
        Ref<Engine::Animator> animator;
        Ref<CardDatabase> cardDatabase;
        Ref<ObjectUniqueTag> albumCompleatedUniqueTag;

        Ref<AlbumBehaviour> Cover() const;
    };

    static inline Ref<AlbumUtility> Instance;

    std::vector<AlbumData> albums;

    // Every album's fill: its placed cards over its cards, 0 for an album without cards.
    void UpdateProgressBars();
    // Opens every open book of that book number at the paper of the page, at once.
    void TurnToPage(int bookId, int page);
    // The paper the first book of that number shows; 0 without one.
    int GetCurrentPage(int bookId) const;
    // The album number of the last album whose catalogue is complete, or -1.
    int LastCompleteAlbum() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(AlbumUtility);
};

// Puts a canvas on the game camera and the draggable sorting layer.
class AlbumCanvasManager : public Engine::Behaviour {
public:
    Ref<Engine::Canvas> canvas;
    int order = 0;

    static void SetUpCanvas(Engine::Canvas& canvas, int order);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumCanvasManager);
};

} // namespace Mirrowen::Features
