/*
 * Switch starts Drive, which runs once a frame and tests two points of the mower against the
 * interactive layer: the front point decides whether it moves, the blade point which patches it
 * cuts. Cutting a patch swaps its pictures and starts a GrowBack timer of its own, so patches grow
 * back whether or not the mower still runs. The flag canMove carries the result of one frame's
 * lawn test to the top of the next, where the routine ends itself.
 */
#include "locations/grandparents/yard/lawn_mower.hpp"

#include <array>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/layers.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Locations {

namespace {

void PlayState(const Ref<MWClickableObject>& clickable, std::string_view state) {
    if (clickable)
        if (Ref<Engine::Animator> animator = clickable->Get<Engine::Animator>())
            animator->Play(state);
}

bool NameHas(const Engine::Collider2D& collider, std::string_view part) {
    return collider.Owner().Name().find(part) != std::string::npos;
}

Vec2 Flat(const Engine::Transform& t) {
    const Vec3 at = t.Position();
    return {at.x, at.y};
}

} // namespace

void MWCGrandparentsLawnMower::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCGrandparentsLawnMower::StartUp() {
    if (Ref<MWDraggableObject> draggable = Get<MWDraggableObject>())
        draggable->OnPointerDown.Add<&MWCGrandparentsLawnMower::Tapped>(this);
    if (switchHandle)
        switchHandle->OnPointerDown.Add<&MWCGrandparentsLawnMower::Switch>(this);
    if (handleHandle)
        handleHandle->OnPointerDown.Add<&MWCGrandparentsLawnMower::Handle>(this);
    lawnMowerSoundAc = BorrowSound(*this, lawnMowerSound);
    if (lawnMowerSoundAc)
        lawnMowerSoundAc->SetLoop(true);
    // References restored by a load are bound at its end: until then the patches cannot be shown.
    if (grasses.empty())
        co_return;
    // Only the first patch is asked, and it stands for the whole list.
    while (!grasses.front().grass.IsAssigned())
        co_await NextFrame();
    // Each patch gets a timer, cut or not; for an uncut one it merely shows the uncut picture
    // again.
    for (std::size_t i = 0; i < grasses.size(); ++i)
        Engine::StartRoutine(*this, GrowBack(i));
}

void MWCGrandparentsLawnMower::Switch() {
    if (switcherIsOn) {
        TurnOff();
        mowerMover.Stop();
        return;
    }
    switcherIsOn = true;
    PlayState(switchHandle, "On");
    // The last run leaves this false when it drives off the lawn. It must be set before the
    // routine starts, or Drive would switch the mower off at its first check.
    canMove = true;
    if (lawnMowerSoundAc)
        lawnMowerSoundAc->Play();
    mowerMover.Restart(this, Drive());
}

// Leaves the routine alone, because Drive calls this from within itself. A caller outside the
// routine has to stop mowerMover as well, or the mower would drive on with its switch off.
void MWCGrandparentsLawnMower::TurnOff() {
    switcherIsOn = false;
    PlayState(switchHandle, "Off");
    if (lawnMowerSoundAc)
        lawnMowerSoundAc->Stop();
}

void MWCGrandparentsLawnMower::Tapped() {
    if (switcherIsOn)
        Switch();
}

void MWCGrandparentsLawnMower::Handle() {
    PlayState(handleHandle, handleIsOn ? "Off" : "On");
    handleIsOn = !handleIsOn;
}

Routine MWCGrandparentsLawnMower::Drive() {
    const int layer = Engine::NameToLayer("L_INTERACTIVE");
    std::array<Ref<Engine::Collider2D>, 16> front, blade;
    for (;;) {
        if (!canMove) {
            // The routine ends here itself, so the switch only turns the mower off.
            TurnOff();
            co_return;
        }
        // Both points are read before the mower moves, so the blade cuts what lay under it at the
        // start of the frame. A missing point counts as no hits: without a front wheel the mower
        // never moves and soon switches off.
        const int frontHits = firstWheel ? Extensions::CollidersAt(Flat(*firstWheel), layer, front) : 0;
        const int bladeHits = betweenWheels ? Extensions::CollidersAt(Flat(*betweenWheels), layer, blade) : 0;
        bool moved = false;
        // Each lawn collider under the front point adds a step of its own: one moves the mower
        // 0.02 to the left in this frame, two overlapping ones 0.04.
        for (int i = 0; i < frontHits; ++i)
            if (front[i] && NameHas(*front[i], "GrassLayer")) {
                Vec3 at = GetTransform().Position();
                at.x -= Step;
                GetTransform().SetPosition(at);
                moved = true;
            }
        for (int i = 0; i < bladeHits; ++i) {
            if (!blade[i] || !NameHas(*blade[i], "Grass1"))
                continue;
            const Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(blade[i]->Owner());
            if (!id)
                continue;
            // The collider belongs to a patch when its owner's identifier equals the ID stored in
            // the list; grass that is not listed stays uncut.
            for (std::size_t e = 0; e < grasses.size(); ++e)
                if (grasses[e].grass.ID() == id->ID) {
                    Cut(grasses[e], e);
                    break;
                }
        }
        // Off the lawn, the switching off waits for the next frame's check, after this frame's
        // cuts are done.
        if (!moved)
            canMove = false;
        co_await NextFrame();
    }
}

void MWCGrandparentsLawnMower::Cut(GrassSubClass& patch, std::size_t entry) {
    // The blade stays over a patch for many frames; without this test each of them would start
    // another timer.
    if (patch.hasBeenCut)
        return;
    ShowCut(patch, true);
    patch.hasBeenCut = true;
    Engine::StartRoutine(*this, GrowBack(entry));
}

Routine MWCGrandparentsLawnMower::GrowBack(std::size_t entry) {
    co_await Seconds(regenTime);
    // The list may have become shorter during the wait, which is also why the routine takes an
    // index and not a reference.
    if (entry >= grasses.size())
        co_return;
    ShowCut(grasses[entry], false);
    grasses[entry].hasBeenCut = false;
}

void MWCGrandparentsLawnMower::ShowCut(const GrassSubClass& patch, bool cut) {
    Engine::SceneObject* grass = patch.grass;
    if (!grass)
        return;
    Engine::Transform& t = grass->GetTransform();
    // With cut true, child 0 is hidden and child 1 shown; with cut false it is the other way
    // round. Further children are left as they are.
    for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
        if (Ref<Engine::SpriteRenderer> r = t.Child(i)->Owner().Get<Engine::SpriteRenderer>())
            r->SetEnabled(cut == (i == 1));
}

MW_STRUCT(MWCGrandparentsLawnMower::GrassSubClass, grass, hasBeenCut);
MW_COMPONENT(MWCGrandparentsLawnMower, MWBehaviour, grasses, regenTime, lawnMowerSound, switchHandle, handleHandle,
             firstWheel, betweenWheels);

} // namespace Mirrowen::Locations
