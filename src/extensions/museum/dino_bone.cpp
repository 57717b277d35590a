/*
 * Moves a bone through its looks, with curr as the shared index. The timed Washing routine and the
 * single steps of CleaningWithBrush both advance curr and draw it through SetToState, so either
 * can go on where the other left off. The veto on sockets reads curr, while hasBeenWashed is set
 * one step after the last look appears.
 */
#include "extensions/museum/dino_bone.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

void MWEDinoBones::WhenCreated() {
    draggable = GetObject<Core::MWDraggableObject>();
    if (!draggable)
        return;
    // True from this handler refuses the socket. Without a draggable there is nothing to hook
    // into.
    draggable->socketIgnoreInterogations.Add<&MWEDinoBones::HasNotBeenWashed>(this);
    draggable->OnDestroyEvent.Add<&MWEDinoBones::DraggableDestroy>(this);
}

// A bone brought back by a load shows the look it was saved with.
void MWEDinoBones::WhenStarted() {
    SetToState(curr);
}

bool MWEDinoBones::HasNotBeenWashed(Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != washingTag.name)
        return false;
    if (!socket->GetInChildren<Core::MWSimpleSensitiveTarget>(true))
        return false;
    // With three looks, curr 1 gives 2 != 3 and the place refuses the bone; curr 2 gives 3 and it
    // may go in.
    return curr + 1 != static_cast<int>(states.size());
}

void MWEDinoBones::DraggableDestroy() {
    // The routine is stopped first, so that no washing step follows the reset.
    StopAllRoutines();
    hasBeenWashed = false;
    hasBeenMoved = false;
    curr = 0;
    SetToState(0);
}

void MWEDinoBones::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    hasBeenMoved = true;
}

void MWEDinoBones::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == mudTag.name)
        hasBeenMoved = false;
}

void MWEDinoBones::StartWashing() {
    Engine::StartRoutine(*this, Washing());
}

void MWEDinoBones::StopWashing() {
    // Leaves curr alone, so the next StartWashing continues from the same look.
    StopAllRoutines();
}

Engine::Routine MWEDinoBones::Washing() {
    // Waiting first means that a dip shorter than changingSpeed changes nothing.
    co_await Engine::Seconds(changingSpeed);
    for (;;) {
        // With three looks and 0.5 s, a bone at 0 shows look 1 after 0.5 s and look 2 after 1 s,
        // and counts as washed after 1.5 s.
        if (curr + 1 >= static_cast<int>(states.size())) {
            SetToState(curr);
            hasBeenWashed = true;
            co_return;
        }
        ++curr;
        SetToState(curr);
        co_await Engine::Seconds(changingSpeed);
    }
}

void MWEDinoBones::CleaningWithBrush() {
    // With three looks, two calls from the dirtiest reach the last one and a third sets
    // hasBeenWashed.
    if (curr < static_cast<int>(states.size()) - 1) {
        ++curr;
        SetToState(curr);
    } else {
        hasBeenWashed = true;
    }
}

void MWEDinoBones::SetToState(int index) {
    // Also covers an empty list of looks, where no index is valid.
    if (index < 0 || index >= static_cast<int>(states.size()))
        return;
    Ref<Engine::SpriteRenderer> look;
    if (draggable)
        if (const Ref<Core::MWSprites> sprites = draggable->Sprites())
            look = sprites->MainSprite();
    // Without a main sprite, the first renderer found on the bone or below it takes the look.
    if (!look)
        look = GetInChildren<Engine::SpriteRenderer>(true);
    if (look)
        look->SetSprite(states[static_cast<std::size_t>(index)]);
}

MW_REGISTER(MWEDinoBones, Core::MWInteractive) {
    // As curr is among the registered fields, WhenStarted can draw the look a bone was saved with.
    MW_FIELDS(MWEDinoBones, hasBeenMoved, mudTag, washingTag, states, changingSpeed, curr, hasBeenWashed);
    type.Operation<&MWEDinoBones::StartWashing>("StartWashing");
    type.Operation<&MWEDinoBones::StopWashing>("StopWashing");
    type.Operation<&MWEDinoBones::CleaningWithBrush>("CleaningWithBrush");
    type.Operation<&MWEDinoBones::SetToState>("SetToState");
}

} // namespace Mirrowen::Extensions
