// Pages of a grid of the objects under one parent, turned by "previous" and "next" props in the room. On a page
// change the old page's items slide or shrink out and the new page's slide or grow in. Each object keeps its own
// identity: while shown it is wrapped in a holder under a runtime container, and before every save it goes back
// under the parent that the scene gave it, in the scene's order, so the room is saved as authored.
//
// Positions are local units of the list; speeds per second, except a linear slide, which covers a fixed step per
// frame.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/reflect/register.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Collider2D;
class Rigidbody2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Menus {

using Engine::Transform;

enum class enumTemplateUsage : std::int32_t { None = 0, Sequential = 1, Random = 2 };
enum class enumSlideType : std::int32_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    HorizontalLerp = 3,
    VerticalLerp = 4
};
enum class emumEffectType : std::int32_t { None = 0, Scale = 1 };

class MWEScrollableObjectList : public MWBehaviour {
public:
    // One wrapped object and the move of its holder.
    struct ScrollableItem {
        Ref<Transform> parent; // the holder
        Ref<Transform> item;   // the object itself
        float positionSpeed = 2, scaleSpeed = 1;
        Vec3 curPos;
        float curScale = 0, dstScale = 0;
        bool linear = false, off = false;
        Vec3 dstPos;
        Vec3 offPos{0, 9999, 0};
        Engine::AnimationCurve scaleCurve;
        bool doPos = false, doScale = false;
        std::vector<Ref<Engine::Collider2D>> colliders;
        bool scrolling = false, persistent = false, disabled = false;
        std::vector<Ref<Engine::Rigidbody2D>> disabledList;

        bool DoPos() const { return doPos; }
        bool DoScale() const { return doScale; }
        void Update(float dt);
    };

    // --- Settings.
    Ref<Transform> objectsParent; // required
    Ref<Core::MWClickableObject> rightButton, leftButton;
    enumTemplateUsage templateUsage = enumTemplateUsage::None;
    std::vector<Ref<Transform>> templates; // copied behind each item, such as a frame or a stand
    float pause = 1;                       // seconds after a page change in which further changes are refused
    int colsPerPage = 2, rowsPerPage = 2;
    float colsDistance = 1, rowsDistance = 1;
    bool showing = true;
    bool scrollEntirePage = true; // false: a step moves one item
    float speedMultiplier = 1;
    int currentPage = 0; // the page, or the first item when stepping by item
    bool loop = false;
    bool persistentObjects = false; // item physics stays on while items move
    Ref<Engine::AudioClip> scrollAudio;
    float scrollVolume = 1;
    float slideOffset = 4;
    enumSlideType slideIn = enumSlideType::Horizontal, slideOut = enumSlideType::Horizontal;
    float slideSpeed = 2;
    bool monoDirection = false; // items always enter from the positive side
    Engine::AnimationCurve scaleCurve{{0, 0}, {1, 1}};
    emumEffectType effectIn = emumEffectType::None, effectOut = emumEffectType::None;
    float scaleSpeed = 1;
    bool isStatic = false; // the objects are not handed back before a save

    void AddItem(Transform& t);
    void ShowPage(int newPage, float overrideSpeed, bool silent, bool force);
    void ShowNext(Ref<MWBehaviour> sender, Vec2 position);
    void ShowPrevious(Ref<MWBehaviour> sender, Vec2 position);
    // The list shows and nothing moves.
    bool DoShow() const;
    void ShowPageByItemIndex(int itemIndex);
    void ShowHide(bool show);
    void ShowHideToggle() { ShowHide(!showing); }

    const std::vector<ScrollableItem>& Items() const { return items; }
    int CurrentIndex() const { return currentIndex; }
    Transform* Container() const { return container.Get(); }

protected:
    void WhenCreated() override;
    void WhenLoaded() override;
    void WhenSaving() override;
    void WhenSaved() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWEScrollableObjectList);
    void Gather();
    void BeforeSave();
    // The first item to show for a page, with currentPage set to the page it comes to.
    int GetTrueIndex(int newPage);
    void Move(ScrollableItem& item, Vec3 slot, bool leaving, float overrideSpeed);
    int Step() const;

    bool inited = false;
    std::vector<ScrollableItem> items;
    Ref<Transform> container;
    int currentIndex = -1;
    bool canChangePage = true;
    int scrollDir = 1;
    float timer = 0;
};

} // namespace Mirrowen::Menus
