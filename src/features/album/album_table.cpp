/*
 * Keeps the figures the album scene shares: how wide the screen is, how full each album is and
 * which one was completed last. UpdateProgressBars counts placed cards and stores the result in
 * the covers, where the page manager reads it to detect a finished album. The table is reached
 * through Instance, which is set on creation and cleared on destruction.
 */
#include "features/album/album_table.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "features/album/album_cover.hpp"

namespace Mirrowen::Features {

MW_STRUCT(AlbumUtility::AlbumData, bookID, buttonObject, button, bookObject, curlBook, albumReward, closedBook, checkGo,
          bookImage, animator, cardDatabase, albumCompleatedUniqueTag);
MW_COMPONENT(AlbumUtility, Engine::Behaviour, albums);
MW_COMPONENT(AlbumCanvasManager, Engine::Behaviour, canvas, order);

float ScreenWidthFactor() {
    const Engine::Vec2 size = Engine::Canvas::Screen().size;
    if (size.y <= 0)
        return 0;
    // A 16:9 screen has a ratio of 1.78 and gives about 0.45. Narrower than 1.33 stays at 0, wider
    // than 2.33 at 1.
    return Engine::Clamp01((size.x / size.y - 1.33f) / (2.33f - 1.33f));
}

Ref<AlbumBehaviour> AlbumUtility::AlbumData::Cover() const {
    return buttonObject ? buttonObject->Get<AlbumBehaviour>() : Ref<AlbumBehaviour>();
}

void AlbumUtility::WhenCreated() {
    Instance = Ref<AlbumUtility>(this);
    CardDatabase::CardInfo::OnPlaced.Add<&AlbumUtility::UpdateProgressBars>(this);
}

void AlbumUtility::WhenDestroyed() {
    if (Instance.Get() == this)
        Instance = {};
}

// Only the number is stored; drawing it is left to the cover's SetFill. With 3 of 12 cards placed
// the fill is 0.25. Albums lacking a cover or catalogue are skipped.
void AlbumUtility::UpdateProgressBars() {
    for (const AlbumData& album : albums) {
        Ref<AlbumBehaviour> cover = album.Cover();
        if (!cover || !album.cardDatabase)
            continue;
        int total = 0, placed = 0;
        for (const CardDatabase::CardInfo& card : album.cardDatabase->cards)
            if (card.bookNum == album.bookID) {
                ++total;
                placed += card.isPlaced ? 1 : 0;
            }
        // An album without cards has nothing placed, rather than 0 of 0.
        cover->progress = total > 0 ? static_cast<float>(placed) / static_cast<float>(total) : 0.f;
    }
}

void AlbumUtility::TurnToPage(int bookId, int page) {
    for (const AlbumData& album : albums)
        if (album.bookID == bookId && album.curlBook)
            album.curlBook->JumpToPage(page);
}

int AlbumUtility::GetCurrentPage(int bookId) const {
    for (const AlbumData& album : albums)
        if (album.bookID == bookId)
            return album.curlBook ? album.curlBook->CurrentPaper() : 0;
    return 0;
}

// Gaps don't matter: with albums 0 and 2 complete the answer is 2.
int AlbumUtility::LastCompleteAlbum() const {
    int last = -1;
    for (int i = 0; i < static_cast<int>(albums.size()); ++i)
        if (albums[static_cast<std::size_t>(i)].cardDatabase &&
            albums[static_cast<std::size_t>(i)].cardDatabase->isCompleated)
            last = i;
    return last;
}

void AlbumCanvasManager::SetUpCanvas(Engine::Canvas& canvas, int order) {
    // In front of the game camera, among the sprites, at its order.
    canvas.mode = Engine::CanvasMode::Camera;
    canvas.sortingOrder = order;
}

void AlbumCanvasManager::WhenStarted() {
    if (canvas)
        SetUpCanvas(*canvas, order);
}

} // namespace Mirrowen::Features
