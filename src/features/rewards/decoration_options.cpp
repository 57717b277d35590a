/*
 * Lets the player page through the looks of an object, preview them in a panel and apply one.
 * DecorationOptionsScroller keeps two indices: currentIndex is the look on preview, activeIndex
 * the one applied. DecorationObjectButton opens the panel, and its Apply passes the previewed
 * index to SetDecorSprite, which hands it to the DecorationSpriteRenderer of each part. That index
 * is the only link between them, so scrollerItems, _ids and spritesList must keep the same order.
 * Sounds and analytics hang on the events raised along the way.
 */
#include "features/rewards/decoration_options.hpp"

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/decoration_mode.hpp"

namespace Mirrowen::Features {

MW_STRUCT(DecorationOptionsScroller::DecorationItems, sprite, isBaseState, uniqueTag);
MW_REGISTER(DecorationOptionsScroller, MWBehaviour) {
    MW_FIELDS(DecorationOptionsScroller, currentIndex, activeIndex, scrollerItems, optionsContent, leftClickable,
              rightClickable, checkMarkClickable);
    type.Event<&DecorationOptionsScroller::OnDecorOptionsChange>("OnDecorOptionsChange");
    type.Operation<&DecorationOptionsScroller::ResetCheckButton>("ResetCheckButton");
}
MW_COMPONENT(DecorationSpriteRenderer, MWBehaviour, spritesList, _ids, spriteRenderer);
MW_REGISTER(DecorationObjectButton, MWBehaviour) {
    MW_FIELDS(DecorationObjectButton, decorButtonGameObject, options, contentClickable, exclamationMark, rGameObjects,
              isActive);
    type.Event<&DecorationObjectButton::OpenDecorSkinOption>("OpenDecorSkinOption");
    type.Event<&DecorationObjectButton::OnDecorChangedEvent>("OnDecorChangedEvent");
    type.Operation<&DecorationObjectButton::SetDecorSprite>("SetDecorSprite");
}
MW_COMPONENT(DecorationObjectAniamtion, MWBehaviour, clickSound, changeSkinSound);
MW_COMPONENT(DecorationChangedEvent, MWBehaviour, eventPipe, decorationObjectButton, eventName, roomParameterName,
             decorNameParameterName);

namespace {

// An asset's name is the last part of its content path.
std::string LookName(const ObjectUniqueTag& tag) {
    if (!tag.Name().empty())
        return tag.Name();
    const std::string& path = tag.Path();
    // A path such as "Looks/Chairs/Red" gives "Red". Without a slash rfind returns npos, and
    // adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

// --- The options panel

bool DecorationOptionsScroller::IsAvailable(int index) const {
    if (index < 0 || index >= static_cast<int>(scrollerItems.size()))
        return false;
    const DecorationItems& item = scrollerItems[index];
    // A base look needs no tag; an item that has neither the base flag nor a tag can't be reached
    // by paging.
    return item.isBaseState || (item.uniqueTag && item.uniqueTag->IsUnlocked());
}

// Falls back to 0 when the stored index doesn't fit the list: 5 with three items gives 0. An empty
// list also gives 0, so the result still needs a range check before it is used on scrollerItems.
int DecorationOptionsScroller::SavedIndex() const {
    return activeIndex >= 0 && activeIndex < static_cast<int>(scrollerItems.size()) ? activeIndex : 0;
}

// The panel opens on the applied look, so that a room restored from its save keeps the look it was left with.
void DecorationOptionsScroller::WhenStarted() {
    if (leftClickable)
        leftClickable->OnPointerDown.Add<&DecorationOptionsScroller::PageLeft>(this);
    if (rightClickable)
        rightClickable->OnPointerDown.Add<&DecorationOptionsScroller::PageRight>(this);
    activeIndex = SavedIndex();
    // Both indices start equal, so the check button is hidden until the player pages to another
    // look.
    currentIndex = activeIndex;
    ShowPicture();
    ResetCheckButton();
}

void DecorationOptionsScroller::WhenEnabled() {
    for (const Ref<MWClickableObject>& c : {leftClickable, rightClickable, checkMarkClickable})
        if (c)
            if (Ref<Engine::Rigidbody2D> body = c->RigidbodyClickable())
                body->SetSimulated(true);
}

// Changes only the picture in the panel; the object keeps its applied look until Apply.
void DecorationOptionsScroller::ShowPicture() {
    if (optionsContent && currentIndex >= 0 && currentIndex < static_cast<int>(scrollerItems.size()))
        optionsContent->SetSprite(scrollerItems[currentIndex].sprite);
}

// One round at most: with no look available the panel stays where it was.
void DecorationOptionsScroller::Page(int step) {
    const int count = static_cast<int>(scrollerItems.size());
    if (count == 0)
        return;
    int index = currentIndex;
    for (int tried = 0; tried < count; ++tried) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second one. With four items, a step of -1 from 0 gives -1, then 3.
        index = ((index + step) % count + count) % count;
        if (IsAvailable(index)) {
            currentIndex = index;
            ShowPicture();
            break;
        }
    }
    // Raised even if no other look was found, so listeners hear of each paging attempt in a list
    // that isn't empty.
    OnDecorOptionsChange.Raise();
    ResetCheckButton();
}

void DecorationOptionsScroller::ResetCheckButton() {
    // The check mark offers something only when the preview differs from the applied look: 2
    // against 0 shows it, and applying 2 makes both equal and hides it.
    if (checkMarkClickable)
        checkMarkClickable->Owner().SetActive(currentIndex != activeIndex);
}

// --- A decorated part

void DecorationSpriteRenderer::SetSpriteToIndex(int index) {
    if (!spriteRenderer)
        spriteRenderer = Get<Engine::SpriteRenderer>();
    if (!spriteRenderer || index < 0)
        return;
    const std::shared_ptr<Core::IResourceLoader>& loader = Core::RuntimeResourceBase::ResourceLoader();
    // A resource id with data goes before the plain list. With two ids and index 2, spritesList[2]
    // is used instead, and if that is absent too the part keeps its sprite.
    if (loader && index < static_cast<int>(_ids.size()) && _ids[index].HaveData()) {
        spriteRenderer->SetSprite(loader->Load(&_ids[index]).As<Engine::Sprite>());
        return;
    }
    if (index < static_cast<int>(spritesList.size()))
        spriteRenderer->SetSprite(spritesList[index]);
}

// --- The decoratable object

void DecorationObjectButton::WhenStarted() {
    if (decorButtonGameObject)
        clickable = decorButtonGameObject->Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&DecorationObjectButton::DecorButtonTapped>(this);
    if (contentClickable)
        contentClickable->OnPointerDown.Add<&DecorationObjectButton::Apply>(this);
    if (!options)
        return;
    // SavedIndex checks the range itself, so this works whether or not the panel has had its own
    // start yet.
    SetDecorSprite(options->SavedIndex());
    for (const DecorationOptionsScroller::DecorationItems& item : options->scrollerItems)
        if (!item.isBaseState && item.uniqueTag)
            item.uniqueTag->OnUnlockedStatusChanged.Add<&DecorationObjectButton::LookUnlocked>(this);
}

// Puts the parts in line with activeIndex again after loading, by the same step as WhenStarted, so
// the order of the two doesn't matter.
void DecorationObjectButton::WhenLoaded() {
    if (options)
        SetDecorSprite(options->SavedIndex());
}

void DecorationObjectButton::SetButtonActive(bool active) {
    if (decorButtonGameObject)
        decorButtonGameObject->SetActive(active);
}

// The base look doesn't count: an object with nothing else unlocked gives no reason to offer
// decoration mode.
bool DecorationObjectButton::HasUlockedOpptions() const {
    if (!options)
        return false;
    for (const DecorationOptionsScroller::DecorationItems& item : options->scrollerItems)
        if (!item.isBaseState && item.uniqueTag && item.uniqueTag->IsUnlocked())
            return true;
    return false;
}

bool DecorationObjectButton::ExclamationShows() const {
    // The mark's active flag is itself the record of a new look; no separate field holds it.
    return exclamationMark && exclamationMark->ActiveSelf();
}

// Leaves the mode's openObject alone, so callers must clear it where it refers to this object.
void DecorationObjectButton::ClosePanel() {
    if (options)
        options->Owner().SetActive(false);
    isActive = false;
}

void DecorationObjectButton::DecorButtonTapped() {
    if (exclamationMark && exclamationMark->ActiveSelf())
        exclamationMark->SetActive(false);
    DecorationUIButton* mode = DecorationUIButton::Instance();
    // Keeps one panel open at a time. If A is open and B is tapped, A closes here and B opens
    // below; a second tap on B passes over this block and closes B through isActive.
    if (mode && mode->openObject && mode->openObject.Get() != this) {
        mode->openObject->ClosePanel();
        mode->openObject.Reset();
    }
    if (mode)
        mode->openObject = Ref<DecorationObjectButton>(this);
    // Raised for closing as well as opening, before isActive changes.
    OpenDecorSkinOption.Raise();
    if (isActive) {
        ClosePanel();
        if (mode)
            mode->openObject.Reset();
    } else {
        if (options)
            options->Owner().SetActive(true);
        isActive = true;
    }
}

void DecorationObjectButton::Apply() {
    if (!options)
        return;
    const int index = options->currentIndex;
    // Stands for a look without a tag: an object named "Chair" reports "Chair_default".
    std::string look = Owner().Name() + "_default";
    if (index >= 0 && index < static_cast<int>(options->scrollerItems.size()))
        if (const Ref<ObjectUniqueTag>& tag = options->scrollerItems[index].uniqueTag)
            look = LookName(*tag);
    // Stays empty if there is no camera manager or current room; the look is still applied.
    std::string room;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (const Core::MWGeneralGameManager::RoomInformations* here = cameras->CurrentRoom())
            room = here->RoomName;
    // Both events go out before SetDecorSprite, so during them the parts still wear the old look
    // and activeIndex still holds the old index.
    OnDecorChangedEvent.Raise(room, look);
    ChangeDecorSkin.Raise(rGameObjects);
    SetDecorSprite(index);
}

void DecorationObjectButton::SetDecorSprite(int index) {
    if (!options)
        return;
    // Must be set before ResetCheckButton, which compares it with currentIndex. The index is
    // stored as given; SavedIndex does the range check when it is read back.
    options->activeIndex = index;
    options->ResetCheckButton();
    for (const Core::RGameObject& part : rGameObjects)
        if (Engine::SceneObject* o = part)
            if (Ref<DecorationSpriteRenderer> renderer = o->Get<DecorationSpriteRenderer>())
                renderer->SetSpriteToIndex(index);
}

void DecorationObjectButton::LookUnlocked(bool unlocked) {
    // Only an unlock acts here; a look locked again leaves the mark as it is.
    if (unlocked && exclamationMark)
        exclamationMark->SetActive(true);
}

// --- Sounds and analytics

void DecorationObjectAniamtion::WhenCreated() {
    _decorationObject = Get<DecorationObjectButton>();
    // The panel is taken from the object once, at creation, so options must be assigned by then
    // for paging to be heard.
    if (_decorationObject)
        _optionsScroller = _decorationObject->options;
}

void DecorationObjectAniamtion::WhenStarted() {
    if (_decorationObject) {
        _decorationObject->OpenDecorSkinOption.Add<&DecorationObjectAniamtion::Click>(this);
        _decorationObject->ChangeDecorSkin.Add<&DecorationObjectAniamtion::Change>(this);
    }
    // Paging shares its handler with opening and closing the panel, while applying a look has one
    // of its own.
    if (_optionsScroller)
        _optionsScroller->OnDecorOptionsChange.Add<&DecorationObjectAniamtion::Click>(this);
}

void DecorationChangedEvent::WhenStarted() {
    // One component can report for several objects; the room and look arrive with the event, but
    // not which object sent it.
    for (const Ref<DecorationObjectButton>& object : decorationObjectButton)
        if (object)
            object->OnDecorChangedEvent.Add<&DecorationChangedEvent::Report>(this);
}

void DecorationChangedEvent::Report(const std::string& room, const std::string& look) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(eventName, {{roomParameterName, room}, {decorNameParameterName, look}});
}

} // namespace Mirrowen::Features
