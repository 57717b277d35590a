// The doll's look: the eyes, hair and pose pictures of its visual record, the colours of hair and skin, showing and
// hiding, and the shampoo bubbles on its hair.
#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {

// Switches the whole object, where SetEnabled hides just the picture. The second hair uses both:
// the poses switch its object, the hair styles its renderer, so it shows when both are on.
void SetObjectActive(const Ref<SpriteRenderer>& r, bool active) {
    if (r)
        r->Owner().SetActive(active);
}

} // namespace

// --- The visual record.

void MWECharacterController::CharacterVisualData::NormalHair() {
    if (!hairRenderer)
        return;
    hairRenderer->SetSprite(hairSprite);
    if (hairRenderer2)
        hairRenderer2->SetEnabled(true);
    for (Engine::Transform* child : hairRenderer->GetTransform().Children())
        child->Owner().SetActive(true);
}

// Undone by NormalHair, which puts back the sprite, the second hair and the children.
void MWECharacterController::CharacterVisualData::SafeHair(bool showSecondaryHair) {
    if (!hairRenderer)
        return;
    hairRenderer->SetSprite(hairSafeSprite);
    if (hairRenderer2)
        hairRenderer2->SetEnabled(showSecondaryHair);
    // Shampoo bubbles are attached under this renderer too, so they go dark with the other
    // children, and hasShampooPS, which searches active objects, no longer counts them.
    for (Engine::Transform* child : hairRenderer->GetTransform().Children())
        child->Owner().SetActive(false);
}

namespace {

// A laughing doll keeps its laughing eyes through the blinks.
void ShowEyes(MWECharacterController::CharacterVisualData& look, bool open) {
    if (look.IsLaughing())
        return;
    if (look.eyesCloseRenderer)
        look.eyesCloseRenderer->SetEnabled(!open);
    if (look.eyesOpenRenderer)
        look.eyesOpenRenderer->SetEnabled(open);
}

} // namespace

void MWECharacterController::CharacterVisualData::CloseEyes() {
    ShowEyes(*this, false);
}

void MWECharacterController::CharacterVisualData::OpenEyes() {
    ShowEyes(*this, true);
}

void MWECharacterController::CharacterVisualData::LaughingEyes(bool laughing) {
    // Ending a laugh is ignored while the closed eyes show, because the lines below would open the
    // eyes of a doll that has them shut. Starting one is let through, and replaces closed or open
    // eyes alike.
    if ((!laughing && eyesCloseRenderer && eyesCloseRenderer->Enabled()) || !eyesLaughRenderer)
        return;
    if (eyesCloseRenderer)
        eyesCloseRenderer->SetEnabled(false);
    if (eyesOpenRenderer)
        eyesOpenRenderer->SetEnabled(!laughing);
    eyesLaughRenderer->SetEnabled(laughing);
}

// Laughing eyes count as open although the open picture is off during a laugh.
bool MWECharacterController::CharacterVisualData::AreEyesOpen() const {
    return (eyesOpenRenderer && eyesOpenRenderer->Enabled()) || IsLaughing();
}

bool MWECharacterController::CharacterVisualData::IsLaughing() const {
    return eyesLaughRenderer && eyesLaughRenderer->Enabled();
}

void MWECharacterController::CharacterVisualData::ChangeToStand() {
    if (bodyRenderer) {
        // ChangeToSleep switches the body's object off, so it has to come back on here and in
        // ChangeToSit for the new sprite to be seen.
        bodyRenderer->Owner().SetActive(true);
        bodyRenderer->SetSprite(standSprite);
    }
    SetObjectActive(hairRenderer2, true);
    OpenEyes();
}

// Unlike standing up, sitting down leaves the eyes as they are.
void MWECharacterController::CharacterVisualData::ChangeToSit() {
    if (bodyRenderer) {
        bodyRenderer->Owner().SetActive(true);
        bodyRenderer->SetSprite(sitSprite);
    }
    SetObjectActive(hairRenderer2, true);
}

void MWECharacterController::CharacterVisualData::ChangeToSleep() {
    SetObjectActive(bodyRenderer, false);
    SetObjectActive(hairRenderer2, false);
    CloseEyes();
}

// --- Hair, skin, showing.

void MWECharacterController::HideWig() {
    if (socketData.wig)
        socketData.wig->Owner().SetActive(false);
}
void MWECharacterController::ShowWig() {
    if (socketData.wig)
        socketData.wig->Owner().SetActive(true);
}

// Tints the picture and leaves hairColor alone, which is what lets ChangeBackHairColor restore the
// doll's own colour. The skin methods work the same way with skinColor.
void MWECharacterController::ChangeHairColor(Engine::Color color) {
    if (visualData.hairRenderer)
        visualData.hairRenderer->SetColor(color);
}
void MWECharacterController::ChangeBackHairColor() {
    ChangeHairColor(hairColor);
}

void MWECharacterController::ChangeSkinColor(Engine::Color color) {
    // Body and head are tinted together or not at all, so a missing renderer cannot leave them in
    // two colours.
    if (!visualData.bodyRenderer || !visualData.headRenderer)
        return;
    visualData.bodyRenderer->SetColor(color);
    visualData.headRenderer->SetColor(color);
}
void MWECharacterController::ChangeSkinColorBack() {
    ChangeSkinColor(skinColor);
}

void MWECharacterController::HideCharacter() {
    // The flag is set before the object goes off and cleared after it comes on, so whatever runs
    // during either switch still sees the doll as hidden on purpose.
    forcedHidden = true;
    Owner().SetActive(false);
}
void MWECharacterController::ShowCharacter() {
    Owner().SetActive(true);
    forcedHidden = false;
}

// --- Shampoo.

void MWECharacterController::addShampoo(Ref<Engine::SceneObject> bubbles, Ref<Engine::AudioClip> bubbleSound,
                                        float resetAfter) {
    if (!bubbles || !visualData.hairRenderer)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*bubbles, &visualData.hairRenderer->GetTransform());
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    // The bubbles are a passing effect and must not end up in a save.
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    copy->SetActive(true); // templates are kept switched off
    // The sound is borrowed once and kept: later calls start the same one again without looking at
    // bubbleSound.
    if (!_shampooAudio) {
        _shampooAudio = BorrowSound(*this, bubbleSound, {.at = this});
        if (_shampooAudio)
            _shampooAudio->SetLoop(true);
    }
    if (_shampooAudio)
        _shampooAudio->Play();
    // The shorter time wins: with 5 asked for and a particle duration of 3, the bubbles are
    // removed after 3. Without a particle system the caller's time stands.
    if (Ref<Engine::ParticleSystem> ps = copy->GetInChildren<Engine::ParticleSystem>(true))
        resetAfter = std::min(resetAfter, ps->duration);
    if (socketData.wig)
        if (Ref<Engine::SortingGroup> wig = socketData.wig->Get<Engine::SortingGroup>())
            if (Ref<Engine::SortingGroup> own = copy->Get<Engine::SortingGroup>())
                own->SetSortingOrder(wig->SortingOrder() + 1);
    // The call is made by name, so this text, the one cancelled in removeShampooPS and the
    // method's name have to change together.
    Engine::Invoke(*this, "removeShampooPS", resetAfter);
}

void MWECharacterController::removeShampooPS() {
    // When called early, this drops the pending timed call, which could otherwise cut short
    // bubbles added later.
    Engine::CancelInvoke(*this, "removeShampooPS");
    if (visualData.hairRenderer)
        if (Ref<Engine::ParticleSystem> ps = visualData.hairRenderer->GetInChildren<Engine::ParticleSystem>(true))
            Engine::Destroy(*ps);
    if (_shampooAudio)
        _shampooAudio->Stop();
}

bool MWECharacterController::hasShampooPS() const {
    if (!visualData.hairRenderer)
        return false;
    for (const Ref<Engine::ParticleSystem>& ps :
         visualData.hairRenderer->Owner().GetAllInChildren<Engine::ParticleSystem>(false))
        if (ps && ps->Enabled() && !ps->IsDestroyed())
            return true;
    return false;
}

} // namespace Mirrowen::Extensions
