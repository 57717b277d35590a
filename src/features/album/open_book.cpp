/*
 * Keeps an open book's two arrow buttons in step with the pages it can still turn, and gives the
 * scene's close button its two meanings. The arrows are refreshed on start, on enabling and
 * whenever the book reports a paper shown. The close button reads its mode at the moment of the
 * click.
 */
#include "features/album/open_book.hpp"

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "features/album/album_scroller.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(OpenAlbumBehaviour, Engine::Behaviour, book, leftButton, rightButton, bookId);
MW_COMPONENT(CloseButtonController, Engine::Behaviour, sceneName, albumScroller, closeButton);

void OpenAlbumBehaviour::WhenStarted() {
    if (book)
        book->OnPaperShown.Add<&OpenAlbumBehaviour::UpdateArrowButtons>(this);
    UpdateArrowButtons();
}

void OpenAlbumBehaviour::UpdateArrowButtons() {
    if (!book)
        return;
    if (leftButton)
        leftButton->Owner().SetActive(book->CanFlipBack());
    if (rightButton)
        rightButton->Owner().SetActive(book->CanFlipForward());
}

void CloseButtonController::WhenStarted() {
    if (!closeButton)
        closeButton = Get<Engine::Button>();
    if (closeButton)
        closeButton->OnClick.Add<&CloseButtonController::Clicked>(this);
}

void CloseButtonController::Clicked() {
    // In page mode a missing scroller ends the click here; it does not fall through to stopping
    // the scene.
    if (pageView_) {
        if (albumScroller)
            albumScroller->ClosePageView();
    } else if (Ref<Core::SupervisorSceneLoader> loader =
                   Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>()) {
        loader->StopScene(sceneName);
    }
}

} // namespace Mirrowen::Features
