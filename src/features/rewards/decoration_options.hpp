// Objects of a room that can be redecorated: a bed cover, a wallpaper, a rug. In decoration mode such an object shows
// a small decor button; a tap opens its options panel, whose arrows page through the looks, and a tap on the shown
// look applies it to the object's decorated parts. The first look is the base look and always there; each other look
// waits for its unlock tag and is skipped while locked. A look that becomes unlocked marks the object's decor button.
// The applied look is the object's own saved state: it comes back with the room's save.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/resources/runtime_resources.hpp"
#include "engine/object/event.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Core {
class AnalyticEventPipe;
}

namespace Mirrowen::Features {

class DecorationOptionsScroller : public MWBehaviour {
public:
    struct DecorationItems {
        Ref<Engine::Sprite> sprite;
        bool isBaseState = false;
        Ref<ObjectUniqueTag> uniqueTag;
    };

    int currentIndex = 0; // the look shown in the panel
    int activeIndex = 0;  // the look applied to the object
    std::vector<DecorationItems> scrollerItems;
    Ref<Engine::SpriteRenderer> optionsContent;
    Ref<MWClickableObject> leftClickable;
    Ref<MWClickableObject> rightClickable;
    Ref<MWClickableObject> checkMarkClickable;
    Engine::Event<> OnDecorOptionsChange;

    bool IsAvailable(int index) const;
    // The applied look, or 0 when it lies outside the looks.
    int SavedIndex() const;
    void PageRight() { Page(1); }
    void PageLeft() { Page(-1); }
    void ResetCheckButton();
    void ShowPicture();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(DecorationOptionsScroller);
    void Page(int step);
};

// A decorated part: the looks' pictures in the order of the scroller's looks.
class DecorationSpriteRenderer : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> spritesList;
    std::vector<Core::RuntimeResourceIdentifier> _ids; // the same pictures in the resource bundle, when there is one
    Ref<Engine::SpriteRenderer> spriteRenderer;

    void SetSpriteToIndex(int index);

private:
    MW_REFLECTED(DecorationSpriteRenderer);
};

class DecorationObjectButton : public MWBehaviour {
public:
    Ref<Engine::SceneObject> decorButtonGameObject;
    Ref<DecorationOptionsScroller> options;
    Ref<MWClickableObject> contentClickable;
    Ref<Engine::SceneObject> exclamationMark;
    Engine::Event<> OpenDecorSkinOption;
    Engine::Event<const std::vector<Core::RGameObject>&> ChangeDecorSkin;
    std::vector<Core::RGameObject> rGameObjects;
    Engine::Event<const std::string&, const std::string&> OnDecorChangedEvent; // room, look
    bool isActive = false;

    void SetDecorSprite(int index);
    void SetButtonActive(bool active);
    bool HasUlockedOpptions() const;
    bool ExclamationShows() const;
    // Closes the options panel.
    void ClosePanel();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(DecorationObjectButton);
    void DecorButtonTapped();
    void Apply();
    void LookUnlocked(bool unlocked);
    Ref<MWClickableObject> clickable;
};

// The clicks of a decoratable object: the decor button and a page turn click, applying a look rings.
class DecorationObjectAniamtion : public MWBehaviour {
public:
    Ref<Engine::AudioClip> clickSound;
    Ref<Engine::AudioClip> changeSkinSound;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(DecorationObjectAniamtion);
    void Click() { PlayOnce(*this, clickSound); }
    void Change() { PlayOnce(*this, changeSkinSound); }
    Ref<DecorationObjectButton> _decorationObject;
    Ref<DecorationOptionsScroller> _optionsScroller;
};

// Tells analytics which look was applied in which room.
class DecorationChangedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::vector<Ref<DecorationObjectButton>> decorationObjectButton;
    std::string eventName;
    std::string roomParameterName;
    std::string decorNameParameterName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DecorationChangedEvent);
    void Report(const std::string& room, const std::string& look);
};

} // namespace Mirrowen::Features
