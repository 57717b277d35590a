// The paint shop's stickers. A sticker dropped on a car's sticker place becomes the car's sticker, drawn in both of
// the car's pictures, and the sticker itself is used up; the shelf takes back only its own eighteen kinds, each to
// its slot on the strip, and the strip slides a page at a time under its two arrows. The gift sticker waits hidden
// on the last page until the child wins it, and the shelf then jumps there.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWGiftItem;
} // namespace Mirrowen::Features

namespace Mirrowen::Locations {

// The sticker place on a car; the object's name holds "StickerSocket".
class MWCGarageStickerSocket : public MWBehaviour {
public:
    static constexpr const char* NameMark = "StickerSocket";

    Ref<Engine::SpriteRenderer> stickerClosed, stickerOpen;
    Ref<MWSocket> socket;

private:
    MW_REFLECTED(MWCGarageStickerSocket);
};

class MWCGarageSticker : public MWBehaviour {
public:
    Ref<Engine::Sprite> stickerClosedSprite, stickerOpenSprite;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageSticker);
    void BeforeReceived(Ref<MWSocket> socket);
    Required<MWDraggableObject> draggable{this};
};

class MWCGarageStickerScroller : public MWBehaviour {
public:
    static constexpr int Pages = 6;
    static constexpr float PageWidth = 1.3f;
    static constexpr float FirstPageX = -0.04f; // the strip's x on page 0

    std::vector<Vec3> pos;           // slot of each kind, on the strip
    std::vector<std::string> names;  // object name of each kind
    Ref<Engine::Transform> scroller; // the strip
    int scrollPos = 0;               // the strip's page

    bool IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageStickerScroller);
    void Received(Ref<MWDraggableObject> sticker);
    Required<MWSocket> socket{this};
};

// An arrow of the shelf: it slides the strip one page, the blocker over the arrows shown while it moves.
class MWCGarageScroller : public MWBehaviour {
public:
    static constexpr float StartDelay = 1.5f;
    static constexpr float SlideTime = 0.5f;

    Ref<Engine::SceneObject> arrow;    // the blocker
    Ref<Engine::SceneObject> scroller; // the strip, below the shelf
    bool right = false;

    void NextRight();
    void NextLeft();
    void SetOnStartList();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageScroller);
    void Pressed();
    Ref<MWCGarageStickerScroller> Shelf() const;
    Routine Slide(float by);
    Required<MWClickableObject> clickable{this};
    TimedCall startList;
};

class MWCGarageStickerGiftFixer : public MWBehaviour {
public:
    static constexpr float HideDelay = 0.5f;
    static constexpr float GiftPageX = -6.539948f; // the strip's x on its last page, where the gift lies

    Ref<Engine::SceneObject> giftItem;
    Ref<Engine::Transform> scroller;

    void DeactivateOnStart();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageStickerGiftFixer);
    void Unlocked(Ref<Features::MWGiftItem> gift, bool chosen);
    Ref<Features::MWGiftItem> gift;
    bool revealed = false;
    TimedCall hide;
};

} // namespace Mirrowen::Locations
