/*
 * Lets the teeth, their holes and cavities, and the four tools react to each other by trigger
 * contact. Spawn deals a tooth its defects and hands the manager to the hole and cavities; before
 * that, contacts are ignored. When the right tool's tip enters, a routine works on the defect
 * frame by frame, and leaving normally stops it. A finished defect reports its points through the
 * manager's FixedATooth. Tools follow the finger while held, and their particles and sounds are
 * switched from the contacts.
 */
#include "locations/street/dentist_game/tooth.hpp"

#include <cmath>
#include <limits>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/street/dentist_game/dentist_game.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;
using Game = MWCStreetDentistMiniGameManager;

namespace {

// The tool whose tip this collider is, when it is one of the game's four.
Ref<MWCStreetDentistMiniGameTool> ToolOf(const Engine::Collider2D& tip) {
    Engine::Transform* parent = tip.GetTransform().Parent();
    return parent ? parent->Owner().Get<MWCStreetDentistMiniGameTool>() : Ref<MWCStreetDentistMiniGameTool>();
}

// Compares the collider itself, so another collider on the same tool does not count as its tip.
bool Is(const Ref<Engine::Collider2D>& trigger, const Engine::Collider2D& other) {
    return trigger && trigger.Get() == &other;
}

Vec2 Flat(const Engine::Transform& t) {
    const Vec3 p = t.Position();
    return {p.x, p.y};
}

// The threshold is the smallest float above zero, so practically any change of place counts as
// movement.
bool Moved(Vec2 now, Vec2 before) {
    return std::abs(now.x - before.x) > std::numeric_limits<float>::denorm_min() ||
           std::abs(now.y - before.y) > std::numeric_limits<float>::denorm_min();
}

void SetAlpha(const Ref<Engine::SpriteRenderer>& spr, float alpha) {
    if (spr)
        spr->SetAlpha(alpha);
}

} // namespace

// --- The tooth.

void MWCStreetDentistMiniGameTooth::WhenStarted() {
    // References are taken before the tooth switches itself off; Spawn switches it on again.
    Take();
    Owner().SetActive(false);
}

void MWCStreetDentistMiniGameTooth::Take() {
    spr = Get<Engine::SpriteRenderer>();
    Engine::Transform& t = GetTransform();
    // The order of children is fixed: the cavities' group first, the hole second. Either may be
    // absent.
    if (t.ChildCount() > 0)
        cavities = Ref<Engine::Transform>(t.Child(0));
    if (t.ChildCount() > 1)
        hole = Ref<Engine::Transform>(t.Child(1));
}

void MWCStreetDentistMiniGameTooth::ChangeType(int newType) {
    // The type is 0 for healthy, 1 for yellow and 2 for dead. It is kept even when the list has no
    // picture for it.
    type = newType;
    if (spr && newType >= 0 && newType < static_cast<int>(typeSprites.size()))
        spr->SetSprite(typeSprites[newType]);
}

void MWCStreetDentistMiniGameTooth::Spawn(Game& manager) {
    // A tooth can be dealt before its own start has run, and then it finds its parts here.
    if (!spr)
        Take();
    // A routine left from the last round, such as the thirty-second wait of a pulled tooth, would
    // otherwise change the newly dealt one.
    Engine::StopAllRoutines(*this);
    if (hole)
        hole->Owner().SetActive(false);
    if (cavities) {
        cavities->Owner().SetActive(false);
        for (int i = 0; i < cavities->ChildCount(); ++i)
            cavities->Child(i)->Owner().SetActive(false);
    }
    miniGame = Ref<Game>(&manager);
    // Holds the brushing time so far; PullOutTooth sets it to -1 to mark a pulled tooth.
    t = 0;
    Engine::Random& draws = Engine::GameRandom();
    const float r = draws.Value();
    // Half the teeth come out healthy, three in ten yellow and two in ten dead. A draw of 0.65,
    // for example, gives a yellow tooth and adds 3 points.
    const int dealt = r < 0.5f ? 0 : r < 0.8f ? 1 : 2;
    manager.badTeeth += dealt == 1 ? Game::yellowToothPoint : dealt == 2 ? Game::deadToothPoint : 0;
    ChangeType(dealt);
    Owner().SetActive(true);
    // A dead tooth gets no hole or cavities, as their points would be lost once it is pulled.
    if (dealt == 2)
        return;
    // The draw comes before the test for a hole, so a tooth without one uses up the same number of
    // draws. A yellow tooth with both extras is worth 3 + 4 + 3 = 10.
    if (draws.Value() < 0.2f && hole) {
        manager.badTeeth += Game::holePoint;
        hole->Owner().SetActive(true);
        if (Ref<MWCStreetDentistMiniGameHole> h = hole->Owner().Get<MWCStreetDentistMiniGameHole>())
            h->Initialize(manager);
    }
    if (draws.Value() < 0.35f && cavities) {
        // The whole group is worth three, one for each of its three cavities.
        manager.badTeeth += 3;
        cavities->Owner().SetActive(true);
        for (int i = 0; i < cavities->ChildCount(); ++i) {
            Engine::SceneObject& c = cavities->Child(i)->Owner();
            // Cleaned cavities were switched off one by one, so turning on the group alone would
            // not bring them back.
            c.SetActive(true);
            if (Ref<MWCStreetDentistMiniGameCavity> cavity = c.Get<MWCStreetDentistMiniGameCavity>())
                cavity->Initialize(manager);
        }
    }
}

void MWCStreetDentistMiniGameTooth::WhenTriggerEnter(Engine::Collider2D& other) {
    if (!miniGame)
        return;
    // Brushing sounds and sprays on healthy teeth as well; the cleaning further down is for yellow
    // ones.
    if (Is(miniGame->toothbrushTrigger, other)) {
        if (Ref<MWCStreetDentistMiniGameTool> brush = ToolOf(other))
            brush->PlayParticles();
        miniGame->PlayBrushSound();
    }
    // The pliers hold one tooth at a time and must empty it onto the tray before they can take the
    // next.
    if (type == 2 && Is(miniGame->pliersTrigger, other) && miniGame->pliers && !miniGame->pliers->hasTooth)
        StartRoutine(*this, PullOutTooth(Ref<Engine::Transform>(&other.GetTransform())));
    if (type == 1 && Is(miniGame->toothbrushTrigger, other))
        StartRoutine(*this, CleanTooth(Ref<Engine::Transform>(&other.GetTransform())));
}

void MWCStreetDentistMiniGameTooth::WhenTriggerExit(Engine::Collider2D& other) {
    if (!miniGame)
        return;
    if (Ref<MWCStreetDentistMiniGameTool> tool = ToolOf(other))
        tool->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    if (Is(miniGame->toothbrushTrigger, other)) {
        if (Ref<MWCStreetDentistMiniGameTool> brush = ToolOf(other))
            brush->StopParticles();
        miniGame->StopBrushSound();
    }
    if (Is(miniGame->pliersTrigger, other)) {
        // Pliers that leave before the pull give it up, and the jaw goes back to its resting
        // angle.
        Engine::StopAllRoutines(*this);
        if (miniGame->pliers && miniGame->pliers->GetTransform().ChildCount() > 0)
            miniGame->pliers->GetTransform().Child(0)->SetLocalEulerAngles({0, 0, 0});
    }
    // A pulled tooth, with t at -1, keeps its routine when a tool other than the pliers leaves,
    // because that routine will bring it back.
    if (t != -1)
        Engine::StopAllRoutines(*this);
}

// Needs half a second of counted movement. Places are compared over one frame, but just every
// second frame, so at a steady 60 frames a second the 30 counted frames take about one second of
// brushing. The time is kept in the tooth, so a brush that leaves and returns carries on from
// there.
Routine MWCStreetDentistMiniGameTooth::CleanTooth(Ref<Engine::Transform> tool) {
    Vec2 last{0, 0};
    for (;;) {
        if (!tool || !miniGame)
            co_return;
        if (Moved(Flat(*tool), last)) {
            t += Engine::DeltaTime();
            if (t >= 0.5f) {
                miniGame->FixedATooth(Game::yellowToothPoint);
                ChangeType(0);
                // The finished tooth stops reacting to tools; the next deal turns its box on
                // again.
                if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
                    box->SetEnabled(false);
                co_return;
            }
        }
        co_await NextFrame();
        if (!tool)
            co_return;
        last = Flat(*tool);
        co_await NextFrame();
    }
}

Routine MWCStreetDentistMiniGameTooth::PullOutTooth(Ref<Engine::Transform> tool) {
    // The collider belongs to the tip, and its parent is the pliers whose children are used below.
    Engine::Transform* pliers = tool ? tool->Parent() : nullptr;
    if (!pliers || !miniGame)
        co_return;
    Ref<Engine::Transform> jaw = pliers->ChildCount() > 0 ? Ref<Engine::Transform>(pliers->Child(0)) : nullptr;
    Ref<Engine::Transform> held = pliers->ChildCount() > 2 ? Ref<Engine::Transform>(pliers->Child(2)) : nullptr;
    Ref<MWCStreetDentistMiniGameTool> pliersTool = pliers->Owner().Get<MWCStreetDentistMiniGameTool>();
    for (;;) {
        if (!tool)
            co_return;
        float d = std::hypot(tool->Position().x - GetTransform().Position().x,
                             tool->Position().y - GetTransform().Position().y);
        // The angle below divides by the distance, so zero is replaced.
        if (d == 0)
            d = 0.1f;
        if (jaw)
            jaw->SetLocalEulerAngles({0, 0, -6 / d});
        // Several teeth can be in reach and run this routine together. Once one of them is pulled,
        // the others stop here.
        if (pliersTool && pliersTool->hasTooth)
            co_return;
        if (d < 0.25f)
            break;
        co_await NextFrame();
    }
    // Marked as pulled before the box is switched off, so that WhenTriggerExit can tell this tooth
    // from one still being worked on.
    t = -1;
    miniGame->FixedATooth(Game::deadToothPoint);
    if (held) {
        held->Owner().SetActive(true);
        // The tooth in the pliers takes the size of this one, so it has to be copied before the
        // tween below shrinks this one to nothing.
        held->SetLocalScale(GetTransform().LocalScale());
    }
    // Stays set until the tip touches the tray.
    if (pliersTool)
        pliersTool->hasTooth = true;
    if (spr)
        spr->SetEnabled(false);
    Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>();
    if (box)
        box->SetEnabled(false);
    if (miniGame)
        PlayOnce(*this, miniGame->pullOutToothSound, {.at = tool.Get()});
    if (jaw)
        jaw->SetLocalEulerAngles({0, 0, 0});
    if (miniGame && miniGame->tray)
        miniGame->tray->Show();
    Tween::Scale(Owner(), {0, 0, 1}, 0).Axes(Engine::Axes::XY);
    // After thirty seconds a healthy tooth grows in the gap. This wait belongs to the tooth, so a
    // new deal cancels it.
    co_await Seconds(30);
    if (box)
        box->SetEnabled(true);
    if (spr)
        spr->SetEnabled(true);
    ChangeType(0);
    co_await NextFrame();
    Tween::Scale(Owner(), {1, 1, 1}, 0.5f).Axes(Engine::Axes::XY);
    co_await Seconds(0.5f);
}

// --- Cavities and holes.

void MWCStreetDentistMiniGameCavity::Initialize(Game& manager) {
    miniGame = Ref<Game>(&manager);
    spr = Get<Engine::SpriteRenderer>();
    // Cleaning leaves the picture faded out, so a new round has to make it solid again.
    SetAlpha(spr, 1);
}

void MWCStreetDentistMiniGameCavity::WhenTriggerEnter(Engine::Collider2D& other) {
    if (!miniGame || !Is(miniGame->cavityRemoverTrigger, other))
        return;
    if (miniGame->cavityRemover)
        miniGame->cavityRemover->PlayParticles();
    StartRoutine(*this, CleanOffCavity(Ref<Engine::Transform>(&other.GetTransform())));
}

void MWCStreetDentistMiniGameCavity::WhenTriggerExit(Engine::Collider2D& other) {
    if (!miniGame || !Is(miniGame->cavityRemoverTrigger, other))
        return;
    if (miniGame->cavityRemover)
        miniGame->cavityRemover->StopParticles();
    // Scrubbing stops, but the alpha reached stays, so a later touch goes on from there.
    Engine::StopAllRoutines(*this);
    miniGame->SetScrubFactor(0);
}

// Scrubs while the tool moves, counted every second frame as in CleanTooth. The alpha falls by two
// per counted second, so going from 1 to 0.3 takes 0.35 counted seconds, about 0.7 in real time at
// a steady frame rate.
Routine MWCStreetDentistMiniGameCavity::CleanOffCavity(Ref<Engine::Transform> tool) {
    Vec2 last{0, 0};
    for (;;) {
        if (!tool || !miniGame || !spr)
            co_return;
        if (Moved(Flat(*tool), last)) {
            miniGame->SetScrubFactor(1);
            spr->SetAlpha(spr->Alpha() - 2 * Engine::DeltaTime());
            if (spr->Alpha() <= 0.3f) {
                miniGame->FixedATooth(Game::greenToothPoint);
                spr->SetAlpha(0);
                // The cavity is about to switch itself off, so particles and sound are stopped
                // here rather than left to the exit.
                if (miniGame->cavityRemover)
                    miniGame->cavityRemover->StopParticles();
                miniGame->SetScrubFactor(0);
                Owner().SetActive(false);
                co_return;
            }
        }
        co_await NextFrame();
        if (!tool)
            co_return;
        last = Flat(*tool);
        co_await NextFrame();
    }
}

void MWCStreetDentistMiniGameHole::Initialize(Game& manager) {
    miniGame = Ref<Game>(&manager);
    spr = Get<Engine::SpriteRenderer>();
    SetAlpha(spr, 1);
}

void MWCStreetDentistMiniGameHole::WhenTriggerEnter(Engine::Collider2D& other) {
    if (!miniGame || !Is(miniGame->holeRemoverTrigger, other))
        return;
    if (miniGame->holeRemover)
        miniGame->holeRemover->PlayParticles();
    // Unlike scrubbing, drilling needs no movement: the routine gets no tool to watch, and contact
    // is enough.
    StartRoutine(*this, FillCleanHole());
    miniGame->PlayDrillSound();
}

void MWCStreetDentistMiniGameHole::WhenTriggerExit(Engine::Collider2D& other) {
    if (!miniGame || !Is(miniGame->holeRemoverTrigger, other))
        return;
    if (miniGame->holeRemover)
        miniGame->holeRemover->StopParticles();
    Engine::StopAllRoutines(*this);
    miniGame->StopDrillSound();
}

Routine MWCStreetDentistMiniGameHole::FillCleanHole() {
    for (;;) {
        if (!miniGame || !spr)
            co_return;
        spr->SetAlpha(spr->Alpha() - Engine::DeltaTime());
        if (spr->Alpha() <= 0.3f) {
            miniGame->FixedATooth(Game::holePoint);
            if (miniGame->holeRemover)
                miniGame->holeRemover->StopParticles();
            Owner().SetActive(false);
            co_return;
        }
        co_await NextFrame();
        co_await NextFrame();
    }
}

// --- The tools.

void MWCStreetDentistMiniGameTool::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetDentistMiniGameTool::PointerDown>(this);
    clickable->OnPointerUp.Add<&MWCStreetDentistMiniGameTool::PointerUp>(this);
    clickable->OnPointerHold.Add<&MWCStreetDentistMiniGameTool::PointerHold>(this);
    if (particleInst)
        particleInst->Stop();
}

void MWCStreetDentistMiniGameTool::ResetTool() {
    // A tween still carrying the tool would pull it off the place set next.
    Tween::Stop(Owner());
    GetTransform().SetPosition(origin);
    GetTransform().SetEulerAngles({0, 0, oRotation});
}

void MWCStreetDentistMiniGameTool::PlayParticles() {
    if (particleInst)
        particleInst->Play();
}

void MWCStreetDentistMiniGameTool::StopParticles() {
    if (particleInst)
        particleInst->Stop();
}

void MWCStreetDentistMiniGameTool::PointerDown() {
    Tween::Turn(Owner(), {0, 0, pickedUpRotation}, 0.5f);
    Tween::Scale(Owner(), {1.2f, 1.2f, 1.2f}, 0.3f);
    // A held tool is drawn on the dragging layer; PointerUp puts it back on its usual one.
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetSortingLayerName("S_DRAGGABLE");
}

void MWCStreetDentistMiniGameTool::PointerHold(Vec2 position) {
    // The move tween that takes a released tool home must not pull a held one away.
    if (Tween::Count(Owner()) > 0)
        Tween::Stop(Owner(), "home");
    GetTransform().SetPosition({position.x, position.y, 0});
    if (flipOnUpperRow) {
        const Vec3 s = GetTransform().LocalScale();
        // Above a height of 17 the tool is mirrored top to bottom to reach the upper teeth. The
        // 1.2 is the size PointerDown grows it to.
        GetTransform().SetLocalScale({s.x, position.y > 17 ? -1.2f : 1.2f, s.z});
    }
}

void MWCStreetDentistMiniGameTool::PointerUp() {
    Tween::Turn(Owner(), {0, 0, oRotation}, 0.5f);
    Tween::Scale(Owner(), {1, 1, 1}, 0.3f);
    // The name lets PointerHold stop this move alone and leave the turn and the scaling running.
    Tween::Move(Owner(), origin, 0.5f).Name("home");
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetSortingLayerName("S_INTERACTIVE");
}

MW_COMPONENT(MWCStreetDentistMiniGameTooth, MWBehaviour, type, typeSprites);
MW_COMPONENT(MWCStreetDentistMiniGameCavity, MWBehaviour);
MW_COMPONENT(MWCStreetDentistMiniGameHole, MWBehaviour);
MW_COMPONENT(MWCStreetDentistMiniGameTool, MWBehaviour, origin, oRotation, pickedUpRotation, particleInst, hasTooth,
             flipOnUpperRow);

} // namespace Mirrowen::Locations
