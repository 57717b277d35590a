// The carousel of the album scene: book covers side by side, one large in the middle and a smaller one on each
// side, sliding one place at a time; a tap on the middle one opens its book into the page view, and the close button
// brings the carousel back. A sticker dragged from the hand opens the album it belongs to.
#pragma once

#include <vector>

#include "features/album/album_cover.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class AlbumScroller : public Engine::Behaviour {
public:
    static inline Ref<AlbumScroller> Instance;

    // Slot 0 and the last slot are end slots at the sides; album-table entry k sits in slot k + 1.
    std::vector<Ref<AlbumBehaviour>> albums;
    int currentPos = 0; // slot currentPos is on the left, the next in the middle, the one after on the right
    Ref<Engine::SceneObject> albumScroller; // the carousel view
    Ref<Engine::SceneObject> openAlbum;     // the open book on show
    Ref<CloseButtonController> closeButtonController;
    Ref<Engine::Transform> forLeftAlbumPosition, leftAlbumPosition, centerAlbumPosition, rightAlbumPosition,
        forRightAlbumPosition;
    Ref<Engine::AudioClip> closeSound;
    Ref<Engine::SceneObject> closeButton;
    Engine::Vec3 albumMaxScale{1, 1, 1}, albumMedScale{1, 1, 1}, albumMinScale{1, 1, 1};
    Engine::Vec3 albumScale{1, 1, 1};
    Ref<ScaleObjectBehaviour> albumScaler;
    Ref<Engine::Button> packButton;

    void OnAlbumClicked(int bookId);
    void MoveLeft();
    void MoveRight();
    // Steps the carousel until position pos is reached, or until a step cannot move.
    Routine MoveToAlbum(int pos);
    Routine OpenAlbum(int slot);
    Routine FindStickerPlace(int bookId);
    void ClosePageView();
    Routine ClosePageViewRoutine();
    void ClosePageViewNoAnimation();
    void ScrollerSetup(int pos);
    void SetActivateAll(bool active);
    // Brings the books of every slot to the back (2) or one to the front (3).
    void SetAlbumSortingOrder(int order);

    bool InPageView() const { return !albumScroller || !albumScroller->ActiveSelf(); }
    int SlotCount() const { return static_cast<int>(albums.size()); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(AlbumScroller);
    // One move to a position; false when it cannot move there.
    bool MoveTo(int pos);
    void Animate(int slot, Engine::Transform* place, Engine::Vec3 scale, bool hide);
    void SetOrder(int slot, int order);
    void ShowFill(int slot);
    Engine::Vec3 FittedScale() const;
    Ref<OpenAlbumBehaviour> OpenBookOf(int slot) const;
    Routine ClickSequence(int slot, int bookId);
    void SetButtons(bool interactable, int slot);
};

} // namespace Mirrowen::Features
