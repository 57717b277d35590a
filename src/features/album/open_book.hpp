// An open book of the album, as the carousel finds it by its book number, and the album scene's close button, which
// closes the open book in page mode and the whole album in screen mode.
#pragma once

#include <string>

#include "engine/ui/book.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class AlbumScroller;

class OpenAlbumBehaviour : public Engine::Behaviour {
public:
    Ref<Engine::Book> book;
    Ref<Engine::Button> leftButton, rightButton;
    int bookId = 0;

    // Shows each arrow while the book can turn that way.
    void UpdateArrowButtons();

protected:
    void WhenStarted() override;
    void WhenEnabled() override { UpdateArrowButtons(); }

private:
    MW_REFLECTED(OpenAlbumBehaviour);
};

class CloseButtonController : public Engine::Behaviour {
public:
    std::string sceneName;
    Ref<AlbumScroller> albumScroller;
    Ref<Engine::Button> closeButton;

    void SetPaageView() { pageView_ = true; }
    void SetCloseButtonCloseScreen() { pageView_ = false; }
    bool InPageMode() const { return pageView_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CloseButtonController);
    void Clicked();
    bool pageView_ = false;
};

} // namespace Mirrowen::Features
