/*
 * Mirrors the cat or dog in a socket in a preview and lets three arrows choose and apply a fur
 * pattern. HandleReceived fills the preview from the pet's layers and sets current, the index that
 * Step moves, ShowCurrent draws and HandleDown hands to Apply. The handlers look the pet up again
 * through Groomed, while watched remembers whose colour event is subscribed. Layer indices are
 * shared throughout: 0 is the body, 1 the pattern, 2 the cat's extra layer.
 */
#include "locations/petstore/grooming/pattern_machine.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {
namespace {

using Extensions::MWEPetController;
using Extensions::PetBodyType;

// Groomed turns a pet that fails this test into an empty Ref, so the handlers need only a null
// check to ignore other kinds.
bool Groomable(const MWEPetController& pet) {
    return pet.bodyType == PetBodyType::Dog || pet.bodyType == PetBodyType::Cat;
}

// An index past the end gives an empty Ref, which the helpers below accept, so a pet with fewer
// layers needs no special case.
Ref<Engine::SpriteRenderer> Layer(const MWEPetController& pet, std::size_t i) {
    const auto& renderers = pet.visualData.bodyRenderers;
    return i < renderers.size() ? renderers[i] : Ref<Engine::SpriteRenderer>();
}

Ref<Engine::Sprite> StandSprite(const MWEPetController& pet, std::size_t i) {
    const auto& sprites = pet.visualData.standSprites;
    return i < sprites.size() ? sprites[i] : Ref<Engine::Sprite>();
}

// The renderer takes the colour of the pet's layer, when both are there.
void TakeColour(const Ref<Engine::SpriteRenderer>& renderer, const MWEPetController& pet, std::size_t i) {
    if (const Ref<Engine::SpriteRenderer> from = Layer(pet, i); renderer && from)
        renderer->SetColor(from->GetColor());
}

void SetAlpha(const Ref<Engine::SpriteRenderer>& renderer, float alpha) {
    if (renderer)
        renderer->SetAlpha(alpha);
}

void Enable(const Ref<Engine::SpriteRenderer>& renderer, bool on) {
    if (renderer)
        renderer->SetEnabled(on);
}

void PlaceAt(const Ref<Engine::SpriteRenderer>& renderer, Vec2 at) {
    if (renderer)
        renderer->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

} // namespace

int MWCPetstorePatternChanger::CurrentSpriteIndex(const std::vector<sitandstandPatterns>& list,
                                                  const Ref<Engine::Sprite>& stand) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].standPattern == stand)
            return static_cast<int>(i);
    // An empty list gives -1 here, which is why ShowCurrent and HandleDown check the range before
    // they index.
    return static_cast<int>(list.size()) - 1;
}

void MWCPetstorePatternChanger::WhenStarted() {
    if (socket) {
        socket->OnReceivedObject.Add<&MWCPetstorePatternChanger::HandleReceived>(this);
        socket->OnRemovedObject.Add<&MWCPetstorePatternChanger::HandleRemoved>(this);
    }
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCPetstorePatternChanger::HandleLeft>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCPetstorePatternChanger::HandleRight>(this);
    if (downArrow)
        downArrow->OnPointerDown.Add<&MWCPetstorePatternChanger::HandleDown>(this);
}

Ref<MWEPetController> MWCPetstorePatternChanger::Groomed() const {
    if (!socket)
        return {};
    const Ref<MWEPetController> pet = socket->Owner().GetInChildren<MWEPetController>(false);
    return pet && Groomable(*pet) ? pet : Ref<MWEPetController>();
}

const std::vector<MWCPetstorePatternChanger::sitandstandPatterns>&
MWCPetstorePatternChanger::PatternsOf(const MWEPetController& pet) const {
    return pet.bodyType == PetBodyType::Dog ? dogPatterns : catPatterns;
}

void MWCPetstorePatternChanger::HandleReceived() {
    const Ref<MWEPetController> pet = Groomed();
    if (!pet)
        return;
    Enable(pattern, true);
    Enable(body, true);
    // The former pet is unsubscribed first, so that the preview follows one pet's colours and a
    // pet received twice is not subscribed twice.
    if (watched)
        watched->OnChangeColor.Remove<&MWCPetstorePatternChanger::HandleColorChanged>(this);
    watched = pet;
    pet->OnChangeColor.Add<&MWCPetstorePatternChanger::HandleColorChanged>(this);

    const auto& list = PatternsOf(*pet);
    const Ref<Engine::Sprite> worn = StandSprite(*pet, 1);
    // The test for a worn sprite matters: an empty one would match the first entry whose
    // standPattern is empty. Such a pet starts at the last entry instead, so in a list of 4
    // current becomes 3.
    current = worn ? CurrentSpriteIndex(list, worn) : static_cast<int>(list.size()) - 1;

    const bool isCat = pet->bodyType == PetBodyType::Cat;
    // Only a cat switches this layer on, and HandleRemoved switches it off, so a dog that comes
    // after the cat has left does not show it.
    if (isCat && catBodyPattern) {
        catBodyPattern->SetEnabled(true);
        catBodyPattern->SetSprite(StandSprite(*pet, 2));
        TakeColour(catBodyPattern, *pet, 2);
    }
    const PatternAndBodyPos& places = isCat ? cat : dog;
    PlaceAt(pattern, places.patternPos);
    PlaceAt(body, places.bodyPos);
    TakeColour(pattern, *pet, 1);
    // Needs current from above. When the index is out of range the window keeps the sprite it had.
    ShowCurrent();
    if (body) {
        body->SetSprite(StandSprite(*pet, 0));
        TakeColour(body, *pet, 0);
    }
    isSmthInSocket = true;
}

// Copies colours alone, so a pattern the player has stepped to but not applied stays in the
// window.
void MWCPetstorePatternChanger::HandleColorChanged() {
    if (!watched || !Groomable(*watched))
        return;
    TakeColour(pattern, *watched, 1);
    TakeColour(body, *watched, 0);
    if (watched->bodyType == PetBodyType::Cat)
        TakeColour(catBodyPattern, *watched, 2);
}

void MWCPetstorePatternChanger::HandleRemoved(Ref<MWDraggableObject> draggable) {
    isSmthInSocket = false;
    Enable(pattern, false);
    Enable(body, false);
    Enable(catBodyPattern, false);
    // Looked up in the draggable that leaves, not through Groomed, so the result does not depend
    // on whether the pet still hangs under the socket.
    const Ref<MWEPetController> pet = draggable->GetInChildren<MWEPetController>(false);
    if (!pet)
        return;
    // A fade cut short by the pet's leaving is finished here.
    SetAlpha(Layer(*pet, 1), 1);
    pet->OnChangeColor.Remove<&MWCPetstorePatternChanger::HandleColorChanged>(this);
    if (watched == pet)
        watched = nullptr;
}

void MWCPetstorePatternChanger::ShowCurrent() {
    const Ref<MWEPetController> pet = Groomed();
    if (!pattern || !pet)
        return;
    const auto& list = PatternsOf(*pet);
    if (current >= 0 && current < static_cast<int>(list.size()))
        pattern->SetSprite(list[static_cast<std::size_t>(current)].standPattern);
}

void MWCPetstorePatternChanger::Step(int by) {
    const Ref<MWEPetController> pet = Groomed();
    if (!isSmthInSocket || !pet)
        return;
    // A count of 0 has to leave early, as the wrap below would set current to -1. With 5 patterns,
    // 4 + 1 passes the end and becomes 0, and 0 - 1 becomes 4.
    const int count = static_cast<int>(PatternsOf(*pet).size());
    if (count == 0)
        return;
    current += by;
    if (current < 0)
        current = count - 1;
    else if (current > count - 1)
        current = 0;
    ShowCurrent();
}

void MWCPetstorePatternChanger::HandleLeft() {
    Step(-1);
}

void MWCPetstorePatternChanger::HandleRight() {
    Step(1);
}

void MWCPetstorePatternChanger::HandleDown() {
    const Ref<MWEPetController> pet = Groomed();
    if (!isSmthInSocket || !pet)
        return;
    const auto& list = PatternsOf(*pet);
    if (current < 0 || current >= static_cast<int>(list.size()))
        return;
    // A second tap during a fade restarts it with the pattern now shown. The list goes in by
    // value, so the routine keeps its own copy across frames and does not lean on the member
    // vector.
    applying.Restart(this, Apply(current, list, pet));
}

Routine MWCPetstorePatternChanger::Apply(int index, std::vector<sitandstandPatterns> list, Ref<MWEPetController> pet) {
    constexpr float fade = 0.3f;
    const std::int64_t end = Engine::Now().ticks + Engine::TicksOf(fade);
    const Ref<Engine::SpriteRenderer> layer = Layer(*pet, 1);
    // The layer is made clear before the sprites change, so the new pattern does not flash up at
    // full strength ahead of its fade.
    SetAlpha(layer, 0);
    const sitandstandPatterns& chosen = list[static_cast<std::size_t>(index)];
    pet->ApplyPatterns(chosen.sitPattern, chosen.standPattern);
    pet->ChangeToStanding();
    if (stars)
        stars->Play();
    PlayOnce(*this, sound);
    // Each frame before the end blends the layer further towards opaque; the frame that finds the time up blends
    // nothing, so the layer keeps what the last blend gave it, a shade short of 1.
    co_await NextFrame();
    while (end > Engine::Now().ticks) {
        // The layer may go away between frames, so it is tested again after each wait.
        if (!layer)
            co_return;
        const float t =
            std::clamp(1 - static_cast<float>(Engine::SecondsOf(end - Engine::Now().ticks)) / fade, 0.f, 1.f);
        // The blend starts from the present alpha, not from 0: at 0.15 s left t is 0.5, and an
        // alpha of 0.4 becomes 0.4 + 0.6 * 0.5 = 0.7. Once HandleRemoved has set the alpha to 1, a
        // fade still running leaves it there, since 1 + 0 * t is 1.
        const float alpha = layer->GetColor().a;
        SetAlpha(layer, alpha + (1 - alpha) * t);
        co_await NextFrame();
    }
}

MW_STRUCT(MWCPetstorePatternChanger::sitandstandPatterns, sitPattern, standPattern);
MW_STRUCT(MWCPetstorePatternChanger::PatternAndBodyPos, patternPos, bodyPos);

MW_REGISTER(MWCPetstorePatternChanger, MWBehaviour) {
    MW_FIELDS(MWCPetstorePatternChanger, catPatterns, dogPatterns, dog, cat, pattern, body, catBodyPattern, leftArrow,
              rightArrow, downArrow, socket, stars, sound, current, isSmthInSocket);
}

} // namespace Mirrowen::Locations
