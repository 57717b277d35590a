/*
 * Switches listed scene objects between a Christmas look and a normal one. The two whole
 * operations, setup and removal, run smaller steps that can also be called one by one. Placed
 * props are kept in no list: removal searches below the listed parents for the mark they carry.
 * Nothing is remembered about the look before a change, since both pictures come from the entries
 * themselves. Entries whose target is empty are skipped.
 */
#include "features/rewards/seasonal_decorations.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/decoration_options.hpp"

namespace Mirrowen::Features {

using Controller = ChristmasDecorationController;

MW_COMPONENT(ChristmasObject, MWBehaviour);
MW_STRUCT(Controller::MainScreen, spriteRenderer, chirstmasSprite, defaultSprite);
MW_STRUCT(Controller::DecorSkinChirstmans, rGameObject, christmasDefaultSprite, normalDefaultSprite);
MW_STRUCT(Controller::NonSaveChristmasDecoration, parentTransform, christmasPrefab);
MW_STRUCT(Controller::SaveChristmasDecoration, parentTransform, christmasPrefab);
MW_STRUCT(Controller::ChristmasBackground, spriteRenderer, chirstmasBackground, normalBackground);
MW_STRUCT(Controller::ObjectToBeHide, gameObject);
MW_REGISTER(ChristmasDecorationController, MWBehaviour) {
    MW_FIELDS(ChristmasDecorationController, _mainScreenChristmasSprites, _decorSkinChristmas,
              _nonSaveChristmasDecorations, _saveChristmasDecorations, _christmasBackgrounds, _objectsToBeHide,
              _foundObjects, _christmasFound);
    type.Field<&Controller::_christmasDecorationActivated>("_christmasDecorationActivated");
    // The strings are the names by which the operations are called, so a renamed method must keep
    // its string here or such calls no longer find it.
    type.Operation<&Controller::SetupChristmasDecorations>("SetupChristmasDecorations");
    type.Operation<&Controller::RemoveChristmasDecorations>("RemoveChristmasDecorations");
    type.Operation<&Controller::SetNonSaveDecorations>("SetNonSaveDecorations");
    type.Operation<&Controller::SetSaveDecorations>("SetSaveDecorations");
    type.Operation<&Controller::SetupXmasLoadingScene>("SetupXmasLoadingScene");
    type.Operation<&Controller::SetupNormalLoadingScene>("SetupNormalLoadingScene");
    type.Operation<&Controller::SetupXmasBackground>("SetupXmasBackground");
    type.Operation<&Controller::SetupNormalBackground>("SetupNormalBackground");
    type.Operation<&Controller::SetDefaultChristmasSpriteForDecorSkin>("SetDefaultChristmasSpriteForDecorSkin");
    type.Operation<&Controller::SetDefaultNormalSpriteForDecorSkin>("SetDefaultNormalSpriteForDecorSkin");
    type.Operation<&Controller::DezactivateGameObject>("DezactivateGameObject");
    type.Operation<&Controller::ActivateGameObject>("ActivateGameObject");
}
MW_COMPONENT(SpritesChecker, MWBehaviour, SaveHierarchy, NonSaveHierarchy);

// Place does not look for earlier copies, so RemoveChristmasDecorations has to come before a
// second setup. A single step called by name leaves the flag as it was.
void Controller::SetupChristmasDecorations() {
    SetNonSaveDecorations();
    SetupXmasLoadingScene();
    SetDefaultChristmasSpriteForDecorSkin();
    SetSaveDecorations();
    SetupXmasBackground();
    DezactivateGameObject();
    _christmasDecorationActivated = true;
}

// Works from the entries and marks without reading the flag, so it can also follow single steps
// called by name. When two entries share a parent, the first clears the marks found there and the
// second finds none.
void Controller::RemoveChristmasDecorations() {
    SetDefaultNormalSpriteForDecorSkin();
    for (const NonSaveChristmasDecoration& entry : _nonSaveChristmasDecorations)
        RemoveUnder(entry.parentTransform.Get());
    for (const SaveChristmasDecoration& entry : _saveChristmasDecorations)
        if (Engine::SceneObject* parent = entry.parentTransform)
            RemoveUnder(&parent->GetTransform());
    SetupNormalLoadingScene();
    ActivateGameObject();
    SetupNormalBackground();
    _christmasDecorationActivated = false;
}

void Controller::Place(Engine::Transform* parent, const Ref<Engine::SceneObject>& prefab) {
    if (!parent || !prefab)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*prefab, parent);
    // RemoveUnder finds props by this mark alone. A prefab without it gets it on the copy, or the
    // prop would outlast the removal.
    if (!copy->Get<ChristmasObject>()) {
        Engine::LogError("Added ChristmasObject component on {}!", copy->Name());
        copy->Add<ChristmasObject>();
    }
}

void Controller::RemoveUnder(Engine::Transform* parent) {
    if (!parent)
        return;
    // One marked prop at a time, as long as one is left below the parent.
    Ref<Engine::SceneObject> owner(&parent->Owner());
    while (owner) {
        Ref<ChristmasObject> mark = owner->GetInChildren<ChristmasObject>();
        if (!mark)
            break;
        // The removal must take effect at once: with a delayed one the next search would find the
        // same mark again and the loop would not end.
        Engine::DestroyImmediate(mark->Owner());
    }
}

void Controller::SetNonSaveDecorations() {
    for (const NonSaveChristmasDecoration& entry : _nonSaveChristmasDecorations)
        Place(entry.parentTransform.Get(), entry.christmasPrefab);
}

void Controller::SetSaveDecorations() {
    for (const SaveChristmasDecoration& entry : _saveChristmasDecorations)
        if (Engine::SceneObject* parent = entry.parentTransform)
            Place(&parent->GetTransform(), entry.christmasPrefab);
}

// Only the renderer is tested; an empty sprite is passed on as it is.
void Controller::SetupXmasLoadingScene() {
    for (const MainScreen& m : _mainScreenChristmasSprites)
        if (m.spriteRenderer)
            m.spriteRenderer->SetSprite(m.chirstmasSprite);
}

void Controller::SetupNormalLoadingScene() {
    for (const MainScreen& m : _mainScreenChristmasSprites)
        if (m.spriteRenderer)
            m.spriteRenderer->SetSprite(m.defaultSprite);
}

void Controller::SetupXmasBackground() {
    for (const ChristmasBackground& b : _christmasBackgrounds)
        if (b.spriteRenderer)
            b.spriteRenderer->SetSprite(b.chirstmasBackground);
}

void Controller::SetupNormalBackground() {
    for (const ChristmasBackground& b : _christmasBackgrounds)
        if (b.spriteRenderer)
            b.spriteRenderer->SetSprite(b.normalBackground);
}

// Changes just the first item of the scroller and leaves the others alone. An empty list is
// skipped because front() on an empty vector is undefined.
void Controller::SetBaseLook(bool christmas) {
    for (const DecorSkinChirstmans& entry : _decorSkinChristmas)
        if (Engine::SceneObject* o = entry.rGameObject)
            if (Ref<DecorationOptionsScroller> scroller = o->Get<DecorationOptionsScroller>();
                scroller && !scroller->scrollerItems.empty())
                scroller->scrollerItems.front().sprite =
                    christmas ? entry.christmasDefaultSprite : entry.normalDefaultSprite;
}

void Controller::SetDefaultChristmasSpriteForDecorSkin() {
    SetBaseLook(true);
}

void Controller::SetDefaultNormalSpriteForDecorSkin() {
    SetBaseLook(false);
}

void Controller::DezactivateGameObject() {
    for (const ObjectToBeHide& h : _objectsToBeHide)
        if (h.gameObject)
            h.gameObject->SetActive(false);
}

// Turns on each listed object whatever its state before the setup, so one that was already off by
// then comes back on.
void Controller::ActivateGameObject() {
    for (const ObjectToBeHide& h : _objectsToBeHide)
        if (h.gameObject)
            h.gameObject->SetActive(true);
}

// Rebuilds _foundObjects from the marks rather than from the entries, so a prop moved to another
// parent still counts. Props inactive in the hierarchy are left out: of three props with one under
// a switched-off parent, two are listed and the colour is red; with that one alone it is green.
Engine::Color Controller::ValidateChristmasDecorations() {
    _foundObjects.clear();
    for (const Ref<ChristmasObject>& mark : Core::MWUtilities::FindAllComponentsOfType<ChristmasObject>())
        if (mark->Owner().ActiveInHierarchy())
            _foundObjects.emplace_back(&mark->Owner());
    _christmasFound = !_foundObjects.empty();
    return _christmasFound ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 1, 0, 1};
}

} // namespace Mirrowen::Features
