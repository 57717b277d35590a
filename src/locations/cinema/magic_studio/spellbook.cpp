/*
 * Turns the pages of a book and runs three kinds of page that play particles and a looping sound
 * while touched. The controller shows one entry of sets at a time and shuts its buttons during a
 * turn; each page shuts the button colliders itself while it is held and opens them on release or
 * on a save. The pages borrow their loops once at the start and keep them, so the small helpers
 * below accept empty references throughout.
 */
#include "locations/cinema/magic_studio/spellbook.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

// Either collider may be unset; the other is still switched.
void SwitchColliders(const Ref<Engine::BoxCollider2D>& left, const Ref<Engine::BoxCollider2D>& right, bool on) {
    for (const Ref<Engine::BoxCollider2D>& c : {left, right})
        if (c)
            c->SetEnabled(on);
}

Ref<Engine::ParticleSystem> SystemOf(const Ref<Extensions::MWEInstantiateParticleSystem>& maker) {
    return maker ? maker->ParticleSystem() : Ref<Engine::ParticleSystem>{};
}

void PlayOrStop(const Ref<Engine::ParticleSystem>& ps, bool play) {
    if (!ps)
        return;
    if (play)
        ps->Play();
    else
        ps->Stop();
}

// Borrows a looping sound without starting it, to be played and stopped many times. With placed
// true it sounds at the host in 3D; with false it has no place and is not 3D. Without a clip the
// result is empty, which Stop and PlayUnlessPlaying take as nothing to do.
Ref<MWAudioController> KeptLoop(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool placed) {
    if (!clip)
        return {};
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = placed ? &host : nullptr});
    if (c) {
        c->SetLoop(true);
        c->SetIs3D(placed);
    }
    return c;
}

// MWCCinemaBubbleSpellbook has a member of the same name that hides this function inside the
// class, so calls there need the full name.
void Stop(const Ref<MWAudioController>& c) {
    if (c)
        c->Stop();
}

// Keeps a loop that is already running from being started again from the beginning.
void PlayUnlessPlaying(const Ref<MWAudioController>& c) {
    if (c && !c->IsPlaying())
        c->Play();
}

} // namespace

// --- The page turner.

void MWCCinemaSpellController::WhenStarted() {
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWCCinemaSpellController::HandleLeft>(this);
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWCCinemaSpellController::HandleRight>(this);
    // Done once, as the flag is a registered field. currentEnabled takes the first active page, so
    // a first page left on would hide a later one from it.
    if (!shareBugFixer) {
        shareBugFixer = true;
        if (!sets.empty() && sets.front())
            sets.front()->SetActive(false);
    }
}

// Looks at each page's own switch, not at its parents', so the answer holds while the whole book
// is switched off.
int MWCCinemaSpellController::currentEnabled() const {
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (sets[i] && sets[i]->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void MWCCinemaSpellController::HandleLeft() {
    Turn(-1);
}
void MWCCinemaSpellController::HandleRight() {
    Turn(1);
}

void MWCCinemaSpellController::Turn(int step) {
    // With more than one finger down, the turn is dropped before any sound or change.
    if (Core::MWCameraManager::Instance && Core::MWCameraManager::Instance->GetNumberOfInputs() > 1)
        return;
    PlayOnce(*this, changePage);
    const int a = currentEnabled();
    // Shut for the whole turn, so that a second tap cannot start another turn while the pictures
    // flick; BoxCollidersActivating opens them after 0.7 seconds.
    SwitchButtons(false);
    // Also empties the list of steps that have already run, so it does not grow from turn to turn.
    CancelSteps();
    if (a != -1) {
        // Forward shows image1 from 0 to 0.1 seconds and image2 from 0.1 to 0.2; backward the two
        // change places, so the flick runs the other way.
        const bool forward = step > 0;
        if (forward)
            StartImage1();
        else
            StartImage2();
        steps.push_back(After(
            *this, 0.1f, forward ? &MWCCinemaSpellController::StartImage2 : &MWCCinemaSpellController::StartImage1));
        steps.push_back(After(*this, 0.1f,
                              forward ? &MWCCinemaSpellController::StopImage1 : &MWCCinemaSpellController::StopImage2));
        steps.push_back(After(*this, 0.2f,
                              forward ? &MWCCinemaSpellController::StopImage2 : &MWCCinemaSpellController::StopImage1));
        const int count = static_cast<int>(sets.size());
        // The index is good because currentEnabled returns only pages that are set and active; it
        // also means count is at least 1, so the remainder below is defined.
        sets[static_cast<std::size_t>(a)]->SetActive(false);
        // Adding count keeps the index from going negative at the first page: with 3 pages, back
        // from 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
        if (const Ref<Engine::SceneObject>& next = sets[static_cast<std::size_t>((a + step + count) % count)])
            next->SetActive(true);
    }
    // Also with no page shown: the buttons come back rather than stay shut until a save.
    steps.push_back(After(*this, 0.7f, &MWCCinemaSpellController::BoxCollidersActivating));
    // Stops the particle systems found below the book, so that a spell does not play on over the
    // new page.
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>(false))
        ps->Stop();
    if (dragonFire)
        dragonFire->Sleep();
}

void MWCCinemaSpellController::StartImage1() {
    if (image1)
        image1->SetEnabled(true);
}
void MWCCinemaSpellController::StartImage2() {
    if (image2)
        image2->SetEnabled(true);
}
void MWCCinemaSpellController::StopImage1() {
    if (image1)
        image1->SetEnabled(false);
}
void MWCCinemaSpellController::StopImage2() {
    if (image2)
        image2->SetEnabled(false);
}

// The buttons stay visible and only their box colliders are switched; a button without one is
// passed over.
void MWCCinemaSpellController::SwitchButtons(bool on) {
    for (const Ref<MWClickableObject>& button : {leftButton, rightButton})
        if (button)
            if (Ref<Engine::BoxCollider2D> box = button->Get<Engine::BoxCollider2D>())
                box->SetEnabled(on);
}

void MWCCinemaSpellController::BoxCollidersActivating() {
    SwitchButtons(true);
}

void MWCCinemaSpellController::CancelSteps() {
    for (TimedCall& step : steps)
        step.Cancel();
    steps.clear();
}

// Puts the book straight into the state the pending steps would have led to, then cancels them, so
// that a save during a turn keeps neither shut buttons nor a flick picture.
void MWCCinemaSpellController::WhenSaving() {
    BoxCollidersActivating();
    StopImage1();
    StopImage2();
    CancelSteps();
}

MW_REGISTER(MWCCinemaSpellController, MWBehaviour) {
    MW_FIELDS(MWCCinemaSpellController, sets, leftButton, rightButton, image1, image2, changePage, dragonFire,
              shareBugFixer);
    type.Operation<&MWCCinemaSpellController::StartImage1>("StartImage1");
    type.Operation<&MWCCinemaSpellController::StartImage2>("StartImage2");
    type.Operation<&MWCCinemaSpellController::StopImage1>("StopImage1");
    type.Operation<&MWCCinemaSpellController::StopImage2>("StopImage2");
    type.Operation<&MWCCinemaSpellController::BoxCollidersActivating>("BoxCollidersActivating");
}

// --- The bubble page.

void MWCCinemaBubbleSpellbook::WhenStarted() {
    // Borrowed once and reused by each press; pressing and releasing only play and stop it.
    loop = KeptLoop(*this, sound, true);
    ps1 = SystemOf(psInst);
    ps2 = SystemOf(psInst2);
}

void MWCCinemaBubbleSpellbook::WhenEnabled() {
    ::Mirrowen::Locations::Stop(loop);
}

// The page buttons are shut while the bubbles run, so the page cannot be turned away under the
// finger; Stop opens them again.
void MWCCinemaBubbleSpellbook::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PlayUnlessPlaying(loop);
    PlayOrStop(ps1, true);
    PlayOrStop(ps2, true);
    SwitchColliders(leftButton, rightButton, false);
}

void MWCCinemaBubbleSpellbook::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Stop();
}
void MWCCinemaBubbleSpellbook::WhenSaving() {
    Stop();
}

// Shared by release and save, so both leave the same state: silent, no bubbles, buttons open. It
// may run with nothing playing.
void MWCCinemaBubbleSpellbook::Stop() {
    ::Mirrowen::Locations::Stop(loop);
    PlayOrStop(ps1, false);
    PlayOrStop(ps2, false);
    SwitchColliders(leftButton, rightButton, true);
}

// Only the first particle system is asked; the second has no say in the answer.
bool MWCCinemaBubbleSpellbook::Blowing() const {
    return ps1 && ps1->IsEmitting();
}

MW_COMPONENT(MWCCinemaBubbleSpellbook, Core::MWInteractive, leftButton, rightButton, psInst, psInst2, sound);

// --- The dragon page.

void MWCCinemaDragonFireSpellbook::WhenStarted() {
    ps = SystemOf(partInst);
    // This loop has no place of its own, unlike those of the other two pages; its depth is locked
    // to the camera's instead.
    if ((loop = KeptLoop(*this, fireSound, false)))
        loop->SetLockZToCamera(true);
}

void MWCCinemaDragonFireSpellbook::WhenEnabled() {
    ::Mirrowen::Locations::Stop(loop);
}

// A press only shuts the buttons; the fire waits for a hold report, which carries the distance
// check.
void MWCCinemaDragonFireSpellbook::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    SwitchColliders(leftButton, rightButton, false);
}

void MWCCinemaDragonFireSpellbook::OnPointerHold(Ref<MWBehaviour>, Vec2 at) {
    // Close to the dragon: within 0.3 of the page's own place, the finger taken on the plane of the room.
    const Vec3 p = GetTransform().Position();
    const float dx = p.x - at.x, dy = p.y - at.y;
    // Squares are compared, which spares a root: 0.3 * 0.3 is 0.09. A finger 0.2 across and 0.1 up
    // from the page gives 0.04 + 0.01 = 0.05 and wakes the dragon; 0.3 and 0.1 give 0.1 and put it
    // to sleep. The page's own z counts too, so a page far from z 0 would answer to no finger.
    if (dx * dx + dy * dy + p.z * p.z < 0.3f * 0.3f) {
        if (dragonsHead)
            dragonsHead->SetSprite(awakeHead);
        PlayOrStop(ps, true);
        // Holding reports again and again; the flag starts the loop once, and StopFire clears it
        // so that a finger coming back close starts it anew.
        if (!soundWasStarted) {
            PlayUnlessPlaying(loop);
            soundWasStarted = true;
        }
    } else {
        // The finger is still down here, so the fire stops but the buttons stay shut until
        // release.
        StopFire();
    }
}

void MWCCinemaDragonFireSpellbook::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopFire();
    SwitchColliders(leftButton, rightButton, true);
}

void MWCCinemaDragonFireSpellbook::WhenSaving() {
    StopFire();
    SwitchColliders(leftButton, rightButton, true);
}

// Called by the controller in the middle of a turn. It leaves the button colliders alone, since
// the turn has just shut them and opens them itself later.
void MWCCinemaDragonFireSpellbook::Sleep() {
    StopFire();
}

void MWCCinemaDragonFireSpellbook::StopFire() {
    if (dragonsHead)
        dragonsHead->SetSprite(sleepingHead);
    PlayOrStop(ps, false);
    ::Mirrowen::Locations::Stop(loop);
    soundWasStarted = false;
}

bool MWCCinemaDragonFireSpellbook::Breathing() const {
    return ps && ps->IsEmitting();
}

MW_COMPONENT(MWCCinemaDragonFireSpellbook, Core::MWInteractive, leftButton, rightButton, partInst, dragonsHead,
             sleepingHead, awakeHead, fireSound);

// --- The lightning page.

void MWCCinemaLightningSpellbook::WhenStarted() {
    loop = KeptLoop(*this, thunder, true);
    subscribing.Restart(this, Subscribe());
}

Routine MWCCinemaLightningSpellbook::Subscribe() {
    co_await Engine::EndOfFrame();
    // Strike and Calm are subscribed on the page's own clickable and on the second one if set, so
    // either touch area drives the same effect. otherClick is read here once; setting it later
    // subscribes nothing.
    thisClick = Get<MWClickableObject>();
    click2 = otherClick;
    for (const Ref<MWClickableObject>& c : {thisClick, click2})
        if (c) {
            c->OnPointerDown.Add<&MWCCinemaLightningSpellbook::Strike>(this);
            c->OnPointerUp.Add<&MWCCinemaLightningSpellbook::Calm>(this);
        }
}

void MWCCinemaLightningSpellbook::WhenEnabled() {
    ::Mirrowen::Locations::Stop(loop);
}

void MWCCinemaLightningSpellbook::Strike() {
    SetParticles(true);
    PlayUnlessPlaying(loop);
    SwitchColliders(leftButton, rightButton, false);
}

// Letting go of either area ends the spell, even if the other is still held, because presses are
// not counted. A save calls it too, so it must work with nothing running.
void MWCCinemaLightningSpellbook::Calm() {
    SetParticles(false);
    ::Mirrowen::Locations::Stop(loop);
    SwitchColliders(leftButton, rightButton, true);
}

void MWCCinemaLightningSpellbook::WhenSaving() {
    Calm();
}

void MWCCinemaLightningSpellbook::SetParticles(bool start) {
    if (!lightningSpell)
        return;
    // The systems are looked up at each call rather than kept, so the effect's children may change
    // between strikes.
    for (const Ref<Engine::ParticleSystem>& ps : lightningSpell->GetAllInChildren<Engine::ParticleSystem>(false))
        PlayOrStop(ps, start);
}

MW_REGISTER(MWCCinemaLightningSpellbook, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaLightningSpellbook, leftButton, rightButton, lightningSpell, thunder, otherClick);
    type.Operation<&MWCCinemaLightningSpellbook::SetParticles>("SetParticles");
}

} // namespace Mirrowen::Locations
