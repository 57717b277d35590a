// The pet's food bowl: portions poured in, eaten one by one by a mouth held at it.
#include "extensions/pets/pet_food.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* AnimalMouth = "Animals\\AnimalMouth";
constexpr const char* CharMouth = "DefaultHover\\CharMouth";

// Gives null without a clip, which the callers store and test before each use. With keep set, the
// same controller serves repeated plays.
Ref<Core::MWAudioController> Reserve(MWBehaviour& owner, const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return {};
    Ref<Core::MWAudioController> c = BorrowSound(owner, clip, {.keep = true, .at = &owner});
    if (c)
        c->SetLockZToCamera(true);
    return c;
}
} // namespace

void MWEPetFoodBowl::WhenStarted() {
    // The registered tag names are replaced at start, whatever values they held.
    mouthSocket.name = AnimalMouth;
    charMouthSocket.name = CharMouth;
    _eatAudio = Reserve(*this, eatSound);
    _pourAudio = Reserve(*this, pourSound);
    // The portions are what shows, also in a restored bowl: they are counted afresh.
    _currentState = 0;
    // _currentState is both the count of shown portions and the index of the next empty one, which
    // needs the shown ones to run from the front: with portions 0 and 1 showing it is 2, so
    // pouring fills states[2] and eating hides states[1].
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r && r->Owner().ActiveSelf()) {
            ++_currentState;
            // A bowl stored during a bite holds canEat as false with no timer to raise it, so a
            // visible portion sets it again.
            canEat = _hasFood = true;
        }
    Fill(_draggable);
    if (_draggable)
        _draggable->OnDestroyEvent.Add<&MWEPetFoodBowl::BowlReset>(this);
}

void MWEPetFoodBowl::SetSpritesInChildren(Engine::SceneObject& o, Ref<Engine::Sprite> sprite) {
    // Only direct children are reached; each is switched on even if it has no renderer.
    for (Engine::Transform* child : o.GetTransform().Children()) {
        child->Owner().SetActive(true);
        if (Ref<Engine::SpriteRenderer> r = child->Owner().Get<Engine::SpriteRenderer>())
            r->SetSprite(sprite);
    }
}

void MWEPetFoodBowl::addFood(Ref<Engine::Sprite> sprite) {
    // Checked first because _currentState is used as an index below.
    if (isFull())
        return;
    Ref<Engine::SpriteRenderer>& portion = states[static_cast<std::size_t>(_currentState)];
    if (portion) {
        if (sprite) {
            portion->SetSprite(sprite);
            SetSpritesInChildren(portion->Owner(), sprite);
        }
        portion->Owner().SetActive(true);
    }
    _hasFood = true;
    ++_currentState;
    if (_pourAudio)
        _pourAudio->Play();
}

void MWEPetFoodBowl::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !canEat || !_hasFood)
        return;
    if (hover->hoverTag.name != mouthSocket.name && hover->hoverTag.name != charMouthSocket.name)
        return;
    // Closes the bowl until the bite is taken, or each further hold call would start another
    // timer.
    canEat = false;
    eating = After(*this, eatDelay, &MWEPetFoodBowl::removeFood);
}

void MWEPetFoodBowl::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {
    // Leaving before eatDelay has passed cancels the bite and keeps the portion. removeFood then
    // does not run, so canEat is set again here.
    eating.Cancel();
    if (eatEffect)
        eatEffect->Stop();
    if (_eatAudio)
        _eatAudio->Stop();
    canEat = true;
}

void MWEPetFoodBowl::removeFood() {
    canEat = true;
    if (_currentState > 0) {
        // Lowered before it is used as an index: going from 2 to 1 hides states[1], the last
        // portion poured.
        --_currentState;
        if (_eatAudio)
            _eatAudio->Play();
        if (eatEffect)
            eatEffect->Play();
        if (Ref<Engine::SpriteRenderer>& r = states[static_cast<std::size_t>(_currentState)])
            r->Owner().SetActive(false);
    } else {
        _hasFood = false;
    }
}

// Back from its pool, the bowl is empty and may be eaten from at once once filled again.
void MWEPetFoodBowl::BowlReset() {
    _currentState = 0;
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r)
            r->Owner().SetActive(false);
    canEat = true;
    _hasFood = false;
}

MW_REGISTER(MWEPetFoodBowl, Core::MWInteractive) {
    MW_FIELDS(MWEPetFoodBowl, states, eatDelay, eatSound, pourSound, eatEffect, mouthSocket, charMouthSocket, canEat);
    type.Field<&MWEPetFoodBowl::_currentState>("_currentState").Private();
    type.Field<&MWEPetFoodBowl::_hasFood>("_hasFood").Private();
}

} // namespace Mirrowen::Extensions
