/*
 * Holds the small working parts behind the album's data and buttons: placing a card updates the
 * fill of the albums, the close button acts by the current view, and a scale is derived from the
 * screen width.
 */
#include "features/album/card_database.hpp"

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"

namespace Mirrowen::Features {

MW_ENUM(CardDatabase::Rarity, common, rare, veryRare);
MW_STRUCT(CardDatabase::CardInfo, backCardSprite, frontCardSprite, stickerSprite, stickerID, rarity, bookNum, pageNum,
          stickerNum, isFullSize, isBought, _isPlaced);
MW_COMPONENT(CardDatabase, Engine::DataAsset, isCompleated, cards);
MW_COMPONENT(OpenAlbumBehaviour, Engine::Behaviour, book, leftButton, rightButton, bookId);
MW_COMPONENT(CloseButtonController, Engine::Behaviour, sceneName, albumScroller, closeButton);
MW_COMPONENT(ScaleObjectBehaviour, Engine::Behaviour, minScale, maxScale);
MW_COMPONENT(ShopBehaviour, Engine::Behaviour, shoudScale, cardDatabase, cardID);

void CardDatabase::CardInfo::SetPlaced(bool placed) {
    // The flag must be stored first, because the recount reads it. Clearing it starts no recount
    // here.
    _isPlaced = placed;
    if (placed && AlbumUtility::Instance)
        AlbumUtility::Instance->UpdateProgressBars();
}

void CloseButtonController::WhenStarted() {
    // Without an assigned button, the one on the same object is used.
    if (!closeButton)
        closeButton = Get<Engine::Button>();
    if (closeButton)
        closeButton->OnClick.Add<&CloseButtonController::Clicked>(this);
}

void CloseButtonController::Clicked() {
    // The scroller sets this mode as it opens and closes books, so one button serves both views.
    if (pageView) {
        if (albumScroller)
            albumScroller->ClosePageView();
    } else if (Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>()) {
        loader->StopScene(sceneName);
    }
}

Engine::Vec3 ScaleObjectBehaviour::GetScreenScaleSize() const {
    // Goes evenly from minScale to maxScale: with 1 and 2, a factor of 0.45 gives 1.45.
    const float s = minScale + (maxScale - minScale) * ScreenWidthFactor();
    return {s, s, 1};
}

} // namespace Mirrowen::Features
