/*
 * Grows a plant one Grow call at a time, through pictures or by scale, and hangs a pickable flower
 * in each slot at the end. Each step also re-arms the timer that withers the plant. The flowers
 * report their first press back, and when none is left the collider of the removal tap is switched
 * on; that tap destroys the whole plant after half a second. The flower counters tie the two
 * growth paths together and stop either from making more flowers than there were slots.
 */
#include "extensions/garden/sprout.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

namespace {

std::vector<Ref<Engine::SpriteRenderer>> RenderersBelow(const Ref<Engine::Transform>& t) {
    return t ? t->Owner().GetAllInChildren<Engine::SpriteRenderer>(true) : std::vector<Ref<Engine::SpriteRenderer>>{};
}

void SetColliderOf(const Ref<MWClickableObject>& c, bool on) {
    if (!c)
        return;
    if (Ref<Engine::BoxCollider2D> box = c->Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

} // namespace

void MWESprout::SetGrowSprites(std::vector<Ref<Engine::Sprite>> sprites) {
    growSprites = std::move(sprites);
    if (!growSprites.empty())
        growBySprite = true;
}

// The search also returns a renderer on `flowers` itself, which is the parent and not a slot, so
// it is left out here. SetFlowerSprites does without this filter and gives that renderer the
// picture too.
std::vector<Ref<Engine::SpriteRenderer>> MWESprout::FlowerSlots() const {
    std::vector<Ref<Engine::SpriteRenderer>> slots;
    if (!flowers)
        return slots;
    for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(flowers))
        if (&r->GetTransform() != flowers.Get())
            slots.push_back(r);
    return slots;
}

void MWESprout::SetFlowerSprites(Ref<Engine::Sprite> sprite) {
    for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(flowers))
        r->SetSprite(sprite);
}

void MWESprout::SetFlowerScaleToOne() {
    for (Ref<Engine::SpriteRenderer>& r : FlowerSlots())
        r->GetTransform().SetLocalScale({1, 1, 1});
}

void MWESprout::SetFlowerMaterial(Ref<Engine::Material> material) {
    for (Ref<Engine::SpriteRenderer>& r : FlowerSlots())
        r->SetSharedMaterial(material);
}

void MWESprout::WhenStarted() {
    if (!spriteRenderer)
        spriteRenderer = Get<Engine::SpriteRenderer>();
    if (!destroyClickable)
        destroyClickable = GetInChildren<MWClickableObject>(true);
    if (destroyClickable)
        destroyClickable->OnPointerDown.Add<&MWESprout::OnRemoveTapped>(this);
    // Counted once in the plant's life, while the slots are still bare. Flower copies hang below
    // their slots, so a later count would take their renderers for slots as well.
    if (!isBush && flowers && !_countedDraggables) {
        _requiredDraggables = static_cast<int>(FlowerSlots().size());
        _countedDraggables = true;
    }
    // Flowers grown before a restart listen again, so picking the last one still frees the plant for its tap.
    for (Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
        d->OnPointerDown.Add<&MWESprout::OnFlowerPicked>(this);
    UpdateRemovalTarget();
}

bool MWESprout::HasActiveDraggableBelow() const {
    return !Owner().GetAllInChildren<MWDraggableObject>().empty();
}

void MWESprout::UpdateRemovalTarget() {
    if (!destroyClickable)
        return;
    Ref<Engine::SpriteRenderer> own = destroyClickable->Get<Engine::SpriteRenderer>();
    // Either a visible renderer on the clickable or the absence of flowers allows the tap. The
    // collider is only ever switched on here, so a plant with flowers keeps whatever state it had.
    if ((own && own->Enabled()) || !HasActiveDraggableBelow())
        SetColliderOf(destroyClickable, true);
}

void MWESprout::OnRemoveTapped() {
    Ref<Engine::SpriteRenderer> own = destroyClickable ? destroyClickable->Get<Engine::SpriteRenderer>() : nullptr;
    if (!((own && own->Enabled()) || !HasActiveDraggableBelow()))
        return;
    if (own)
        own->SetEnabled(false);
    Engine::StartRoutine(*this, RemoveLater());
}

Routine MWESprout::RemoveLater() {
    co_await Seconds(0.5f);
    Engine::DestroyImmediate(Owner());
}

void MWESprout::OnFlowerPicked(Ref<MWBehaviour> sender, Vec2) {
    if (Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr)
        d->OnPointerDown.Remove<&MWESprout::OnFlowerPicked>(this);
    // The picked flower is still below the plant in this press; it leaves with the lift.
    int left = 0;
    // With two flowers, the first press leaves one other and changes nothing; the press on the
    // second finds none and opens the plant for removal.
    for (Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
        if (d.Get() != (sender ? sender->Get<MWDraggableObject>().Get() : nullptr))
            ++left;
    if (left == 0)
        SetColliderOf(destroyClickable, true);
}

void MWESprout::Grow() {
    if (isDead)
        return;
    // Each step replaces the pending call: with a dyingTime of 30, a step at second 100 moves the
    // withering to second 130. A dyingTime of 0 arms nothing, and a plant that never got a step
    // has no call waiting from here.
    dying.Cancel();
    if (dyingTime > 0)
        dying = After(*this, dyingTime, &MWESprout::Dying);
    if (growBySprite)
        GrowBySprite();
    else
        GrowByScale();
}

void MWESprout::GrowBySprite() {
    currentGrowValue += growSpriteSpeed;
    // With the defaults, an index from -1, a limit of 60 and one point per step, a row of three
    // pictures changes at steps 60, 120 and 180, and step 181 makes the flowers. An empty row
    // gives -1 here, equal to the starting index, so the first step already counts as grown.
    const int last = static_cast<int>(growSprites.size()) - 1;
    if (currentGrowthSprite < last) {
        if (currentGrowValue < spriteSwitchLimit)
            return;
        currentGrowthSprite += 1;
        // A step during a punch moves the index on without showing it; the counter keeps its value.
        if (punching)
            return;
        if (spriteRenderer)
            spriteRenderer->SetSprite(growSprites[static_cast<std::size_t>(currentGrowthSprite)]);
        // Blocks another growth punch until this one ends; a second one would take the stretched
        // scale for its rest scale and leave the plant at the wrong size.
        punching = true;
        punchRoutine.Restart(this, Punch(Ref<Engine::Transform>(&GetTransform()), {1.5f, 1.5f}, 0.5f, true));
        currentGrowValue = 0;
        return;
    }
    // The slot list is a snapshot, so copies made in this loop are not visited by it. On later
    // steps their renderers may turn up in the list, and the count is what stops further copies.
    if (!isBush)
        for (Ref<Engine::SpriteRenderer>& slot : FlowerSlots())
            if (_generatedDraggables < _requiredDraggables)
                MakeDraggable(*slot);
    allGrown = true;
}

void MWESprout::GrowByScale() {
    if (!growThis)
        return;
    // Only y decides when the stem is done: from 0, at 0.01 a step, that takes about 100 steps.
    // The slots start growing on the step after, each on its own, and a slot turns into a flower
    // on the step that finds its x at 1 or more.
    Vec3 s = growThis->LocalScale();
    if (s.y < 1) {
        growThis->SetLocalScale(s + growSpeed);
        return;
    }
    if (!isBush) {
        for (Ref<Engine::SpriteRenderer>& slot : FlowerSlots()) {
            Engine::Transform& t = slot->GetTransform();
            Vec3 fs = t.LocalScale();
            if (fs.x < 1)
                t.SetLocalScale(fs + Vec3{growSpeed.y, growSpeed.y, 0});
            else if (_generatedDraggables < _requiredDraggables)
                MakeDraggable(*slot);
        }
    }
    allGrown = true;
}

void MWESprout::MakeDraggable(Engine::SpriteRenderer& slot) {
    // Growth by picture leaves these scales alone, so they are brought to full size here, before
    // the copy inherits its slot's scale.
    if (growBySprite) {
        if (flowers)
            flowers->SetLocalScale({1, 1, 1});
        if (growThis)
            growThis->SetLocalScale({1, 1, 1});
        slot.GetTransform().SetLocalScale({1, 1, 1});
    }
    if (draggable) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*draggable, &slot.GetTransform());
        copy->SetName(draggable->Name());
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        // Only the slot's renderer goes off; its object has to stay active because the copy hangs
        // below it.
        slot.SetEnabled(false);
        copy->SetActive(true);
        Engine::StartRoutine(*this, Punch(Ref<Engine::Transform>(&copy->GetTransform()), {1.5f, 1.5f}, 1, false));
        PlayGrownSound();
        ++_generatedDraggables;
        if (Ref<MWDraggableObject> d = copy->Get<MWDraggableObject>())
            d->OnPointerDown.Add<&MWESprout::OnFlowerPicked>(this);
    } else if (!allGrown) {
        // Without a template the slot itself plays the flower. No counter rises in this case, so
        // allGrown is what keeps later steps from repeating the punch and the sound.
        Engine::StartRoutine(*this, Punch(Ref<Engine::Transform>(&slot.GetTransform()), {1.5f, 1.5f}, 1, false));
        PlayGrownSound();
    }
}

// A scale punch: out by amount (as a factor of the rest scale) and back in a few damped swings.
Routine MWESprout::Punch(Ref<Engine::Transform> target, Vec2 amount, float duration, bool endsGrowthPunch) {
    if (target) {
        const Vec3 rest = target->LocalScale();
        const double start = Engine::Now().time;
        for (float t = 0; t < 1 && target;) {
            // With an amount of 1.5, a sixth of the way in k is about 0.83 and the scale 1.42
            // times rest; halfway k is -0.5 and the scale 0.75 times rest. The factor 1 - t fades
            // the swings to nothing.
            const float k = std::sin(t * 3.14159265f * 3) * (1 - t);
            target->SetLocalScale({rest.x * (1 + (amount.x - 1) * k), rest.y * (1 + (amount.y - 1) * k), rest.z});
            co_await NextFrame();
            t = static_cast<float>(Engine::Now().time - start) / duration;
        }
        // The last frame can stop short of the end of the swing, so the exact rest scale is
        // written back. The target is tested again because it may have been destroyed between
        // frames.
        if (target)
            target->SetLocalScale(rest);
    }
    // Outside the target test on purpose: if the flag stayed set, no further growth picture would
    // be shown.
    if (endsGrowthPunch) {
        punching = false;
        PlayGrownSound();
    }
}

void MWESprout::PlayGrownSound() {
    PlayOnce(*this, grownSound, {.at = this});
}

// Toggling swaps the living look for the withered one, so a second run would swap them back.
// isDead makes Grow return before it can arm another call.
void MWESprout::Dying() {
    for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(state))
        r->SetEnabled(!r->Enabled());
    for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(flowers))
        r->SetEnabled(false);
    if (isBush)
        for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(cutState))
            r->SetEnabled(false);
    if (growBySprite && draggable && spriteRenderer)
        spriteRenderer->SetSprite(nullptr);
    SetColliderOf(destroyClickable, true);
    isDead = true;
}

// Refuses only a withered plant; whether it is a bush and fully grown is for the caller to check.
void MWESprout::Cut() {
    if (isDead)
        return;
    for (Ref<Engine::SpriteRenderer>& r : RenderersBelow(state))
        r->SetEnabled(false);
    if (cutState && cutState->ChildCount() > 0) {
        const int i = Engine::GameRandom().Range(0, cutState->ChildCount());
        if (Ref<Engine::SpriteRenderer> r = cutState->Child(i)->Owner().Get<Engine::SpriteRenderer>())
            r->SetEnabled(true);
    }
    hasBeenCut = true;
}

MW_REGISTER(MWESprout, MWBehaviour) {
    MW_FIELDS(MWESprout, growThis, flowers, state, growSpeed, spriteSwitchLimit, dyingTime, allGrown, isDead,
              hasBeenCut, grownSound, isBush, cutState, growSpriteSpeed, growBySprite, currentGrowthSprite,
              currentGrowValue, spriteRenderer, destroyClickable);
    type.Field<&MWESprout::growSprites>("growSprites");
    type.Field<&MWESprout::draggable>("draggable");
    type.Field<&MWESprout::_generatedDraggables>("_generatedDraggables").Private();
    type.Field<&MWESprout::_requiredDraggables>("_requiredDraggables").Private();
    type.Field<&MWESprout::_countedDraggables>("_countedDraggables").Private();
    type.Operation<&MWESprout::Grow>("Grow");
    type.Operation<&MWESprout::Cut>("Cut");
}

} // namespace Mirrowen::Extensions
