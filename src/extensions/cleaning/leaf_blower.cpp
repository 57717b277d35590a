/*
 * Runs the blower from the pointer's hold calls: each one turns it to face the view and looks for
 * a leaf pile at the target point. ApplyOver is called when a pile is first met and when it is
 * lost, and swaps between two routines, IE_HoldingOver taking stages away and RegeneratePile
 * bringing them back. leafpile holds the pile being blown, and regenList holds the regrowth
 * routines by pile id, so several piles can grow back at once. Letting go changes only the in-hand
 * sound, air and working object, not leafpile.
 */
#include "extensions/cleaning/leaf_blower.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sensitive/i_sensitive.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

namespace {
bool IsLeafPile(const Engine::SceneObject& o) {
    // Compared in lower case, so "LeafPile_2" counts too. The unsigned char matters: std::tolower
    // is undefined for negative values.
    std::string name = o.Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("leafpile") != std::string::npos;
}
void PlayEffect(const Ref<MWEInstantiateParticleSystem>& holder, bool on) {
    if (!holder)
        return;
    if (Ref<Engine::ParticleSystem> p = holder->ParticleSystem()) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
}
// Sets the sign of x from its absolute value instead of negating it, so repeated calls with the
// same answer change nothing. The z scale becomes 1.
void SetFacing(Engine::Transform& t, bool mirrored) {
    const Vec3 s = t.LocalScale();
    t.SetLocalScale({mirrored ? -std::abs(s.x) : std::abs(s.x), s.y, 1});
}
} // namespace

int MWELeafBlower::Stage(const Engine::Transform& pile) {
    int stage = -1;
    for (int i = 0; i < pile.ChildCount(); ++i)
        if (pile.Child(i)->Owner().ActiveSelf())
            stage = i;
    return stage;
}

// Leaves at most one child active. A stage that matches no index, such as -1, hides them all.
void MWELeafBlower::Show(Engine::Transform& pile, int stage) {
    for (int i = 0; i < pile.ChildCount(); ++i)
        pile.Child(i)->Owner().SetActive(i == stage);
}

void MWELeafBlower::WhenStarted() {
    if (audioClip) {
        audioController = BorrowSound(*this, audioClip, {.keep = true, .at = this});
        if (audioController)
            audioController->SetLoop(true);
    }
    ApplyInHand(false);
    PlayEffect(airPart, false);
    // ApplyInHand covers the air effect but not the leaves, so these are stopped here.
    PlayEffect(leafPart, false);
}

void MWELeafBlower::ApplyInHand(bool inHand) {
    if (working)
        working->SetActive(inHand);
    if (inHand) {
        if (audioController) {
            // The pitch may still be 1.2 if the blower was last let go over a pile.
            audioController->SetPitch(1);
            audioController->Play();
        }
        PlayEffect(airPart, true);
    } else {
        if (audioController)
            audioController->Stop();
        PlayEffect(airPart, false);
    }
}

void MWELeafBlower::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    ApplyInHand(true);
}

void MWELeafBlower::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    ApplyInHand(false);
}

void MWELeafBlower::Face() {
    Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance();
    if (!bounds)
        return;
    mirrored = bounds->Rect().x > WorldPositionX();
    const float x = GetTransform().LocalScale().x;
    // Scales are written only when the sign of x disagrees with the wanted side.
    if ((mirrored && x > 0) || (!mirrored && x < 0)) {
        SetFacing(GetTransform(), mirrored);
        for (const Ref<MWEInstantiateParticleSystem>& p : {airPart, leafPart})
            if (p)
                SetFacing(p->GetTransform(), mirrored);
    }
}

void MWELeafBlower::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    Face();
    Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance;
    Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>();
    if (!camera || !targetPoint || !draggable)
        return;
    std::array<Ref<Engine::Collider2D>, 32> hits;
    const Vec3 at = targetPoint->GetTransform().Position();
    const int n = Engine::Physics2D::OverlapCircle({at.x, at.y}, castRadius, hits, camera->interactiveLayer);
    Ref<Core::ISensitive> region = Core::ISensitive::GetSensitive(
        hits, n, [&](Core::ISensitive& r) { return draggable->ShouldIgnoreSensitive(r); });
    const bool pile = region && IsLeafPile(region->Owner());
    // Acts only on a change. Calling ApplyOver on every hold over a pile would start another
    // blowing routine each time.
    if (pile && !leafpile)
        ApplyOver(Ref<Engine::Transform>(&region->GetTransform()));
    else if (!pile && leafpile)
        ApplyOver(nullptr);
}

void MWELeafBlower::ApplyOver(Ref<Engine::Transform> pile) {
    if (pile) {
        if (audioController)
            audioController->SetPitch(1.2f);
        PlayEffect(leafPart, true);
        leafpile = pile;
        if (auto it = regenList.find(pile->Id()); it != regenList.end())
            it->second.Stop();
        blowing = Engine::StartRoutine(*this, IE_HoldingOver(pile), "IE_HoldingOver");
        return;
    }
    if (audioController)
        audioController->SetPitch(1);
    PlayEffect(leafPart, false);
    if (leafpile) {
        if (auto it = regenList.find(leafpile->Id()); it != regenList.end())
            it->second.Stop();
        // Needs leafpile, so the field is cleared only at the end. The handle is kept so that a
        // return to the pile can stop the regrowth.
        regenList[leafpile->Id()] = Engine::StartRoutine(*this, RegeneratePile(leafpile), "RegeneratePile");
    }
    blowing.Stop();
    leafpile = nullptr;
}

// Waits first, then takes a stage. A pile showing stage 2, at 1 s a stage, shows 1 after 1 s, 0
// after 2 s and nothing after 3 s, where the routine ends.
Routine MWELeafBlower::IE_HoldingOver(Ref<Engine::Transform> pile) {
    int stage = Stage(*pile);
    if (stage < 0)
        stage = INT_MAX;
    while (true) {
        co_await Seconds(blowAwayLeafpile);
        if (!leafpile || !pile)
            co_return;
        stage = stage == INT_MAX ? stage : stage - 1;
        Show(*pile, stage);
        if (stage < 0)
            co_return;
    }
}

// Starts from whatever stage is shown. A bare pile of three stages, at 3 s a stage, shows 0 after
// 3 s, 1 after 6 s and 2 after 9 s, and then takes its entry out of regenList.
Routine MWELeafBlower::RegeneratePile(Ref<Engine::Transform> pile) {
    int stage = Stage(*pile);
    while (pile && stage < pile->ChildCount() - 1) {
        co_await Seconds(regenerateLeafpile);
        if (!pile)
            co_return;
        ++stage;
        Show(*pile, stage);
    }
    if (pile)
        regenList.erase(pile->Id());
}

MW_COMPONENT(MWELeafBlower, MWInteractive, targetPoint, castRadius, working, audioClip, airPart, leafPart,
             blowAwayLeafpile, regenerateLeafpile);

} // namespace Mirrowen::Extensions
