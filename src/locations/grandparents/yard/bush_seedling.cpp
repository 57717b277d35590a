/*
 * Planting hides the seedling, hands the growth pictures to the seed hole and leaves the rest to
 * routines that wait on the hole's flags. One shows the seedling again once the hole has no plant,
 * another opens the scissors' collider once the plant is grown. The trimming place then calls
 * SetWasTrimmed, whose event runs Trim, and that swaps the picture and closes the collider again.
 * The hole's hasPlant and isGrown and the bush's own wasTrimmed are the state these steps share.
 */
#include "locations/grandparents/yard/bush_seedling.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsBushSeedling::WhenStarted() {
    spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsBushSeedling::Plant>(this);
    // Trim hangs on the event, so a raise of OnTrimmed from elsewhere also changes the bush's
    // shape.
    OnTrimmed.Add<&MWCGrandparentsBushSeedling::Trim>(this);
    if (seedHole)
        seedHoleSocket = seedHole->Get<MWSocket>();
    if (seedHoleSocket)
        seedHoleSocket->draggableIgnoreInterogations.Add<&MWCGrandparentsBushSeedling::IgnoresSeedBags>(this);
    Engine::StartRoutine(*this, SuppressingPreview());
    // With an empty hole this shows the seedling at the end of the first frame; with a plant
    // stored in the hole it waits until that plant is gone.
    Engine::StartRoutine(*this, WatchingRemoval());
}

// A grown bush that was not trimmed can be trimmed again after a load.
void MWCGrandparentsBushSeedling::WhenLoaded() {
    if (seedHole && seedHole->hasPlant)
        Engine::StartRoutine(*this, WatchingGrowth());
}

// False only stores the flag, while true raises the event at each call, even when the flag was
// already true.
void MWCGrandparentsBushSeedling::SetWasTrimmed(bool value) {
    wasTrimmed = value;
    if (value)
        OnTrimmed();
}

bool MWCGrandparentsBushSeedling::IgnoresSeedBags(Ref<MWDraggableObject> draggable, Vec2) {
    return draggable && draggable->Get<Extensions::MWESeedBag>();
}

bool MWCGrandparentsBushSeedling::CanPlant() const {
    return seedHole && seedHole->isPlowed && !seedHole->hasPlant;
}

void MWCGrandparentsBushSeedling::Plant() {
    if (!CanPlant())
        return;
    PlayOnce(*this, plantingSound, {.at = this});
    if (ps)
        ps->Play();
    ShowSeedling(false);
    Engine::StartRoutine(*this, WatchingRemoval());
    seedHole->DefaultPlantScale = 1;
    // WatchingGrowth reads this flag when the plant is grown, so a true left over from the
    // previous bush would keep the new one from being trimmed.
    wasTrimmed = false;
    Trimmable(false);
    Engine::StartRoutine(*this, WatchingGrowth());
    Engine::StartRoutine(*this, WatchingRemoval());
    seedHole->currentGrowthSprite = 0;
    seedHole->localGrowSprites = growSprites;
    seedHole->growBySprites = true;
    if (seedHole->plant) {
        seedHole->plant->Owner().SetActive(true);
        if (!growSprites.empty())
            seedHole->plant->SetSprite(growSprites.front());
    }
    // From here CanPlant refuses further taps, and the removal watch has a plant whose loss it can
    // wait for.
    seedHole->hasPlant = true;
}

// Any of the trimmed shapes, each as likely; a bush with no trimmed shapes keeps its look.
void MWCGrandparentsBushSeedling::Trim() {
    if (seedHole && seedHole->plant && !cutSprites.empty()) {
        const int pick = Engine::GameRandom().Range(0, static_cast<int>(cutSprites.size()));
        seedHole->plant->SetSprite(cutSprites[static_cast<std::size_t>(pick)]);
    }
    // The collider closes even when there was no trimmed shape to show, so one growth gives one
    // trim.
    Trimmable(false);
}

void MWCGrandparentsBushSeedling::ShowSeedling(bool shown) {
    if (spriteRenderer)
        spriteRenderer->Owner().SetActive(shown);
    SetCollider(shown);
}

void MWCGrandparentsBushSeedling::Trimmable(bool on) {
    if (scissorHoverSocket)
        Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(&scissorHoverSocket->Owner(), on);
}

// A seed bag held near the bush's hole never shows its preview there.
Routine MWCGrandparentsBushSeedling::SuppressingPreview() {
    while (true) {
        // The condition tests the hole and its preview afresh each time, so both are there when
        // the next line uses them. The loop never ends, because the preview can be switched on
        // again by a later seed bag.
        co_await Until([this] {
            return seedHole && seedHole->plantPreview && seedHole->plantPreview->Owner().ActiveInHierarchy();
        });
        seedHole->plantPreview->Owner().SetActive(false);
    }
}

Routine MWCGrandparentsBushSeedling::WatchingRemoval() {
    // Plant starts this routine before it sets hasPlant. Waiting for the end of the frame lets
    // Plant finish; otherwise the test below could find the hole still empty and bring the
    // seedling back at once.
    co_await Engine::EndOfFrame();
    co_await Until([this] { return !seedHole || !seedHole->hasPlant; });
    ShowSeedling(true);
}

Routine MWCGrandparentsBushSeedling::WatchingGrowth() {
    co_await Until([this] { return !seedHole || seedHole->isGrown; });
    // A missing hole also ends the wait, hence the second test. After a load, a bush already
    // trimmed stays closed to the scissors.
    if (seedHole && !wasTrimmed)
        Trimmable(true);
}

MW_REGISTER(MWCGrandparentsBushSeedling, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsBushSeedling, seedHole, scissorHoverSocket, plantingSound, growSprites, cutSprites,
              wasTrimmed);
    type.Event<&MWCGrandparentsBushSeedling::OnTrimmed>("OnTrimmed");
    type.Operation<&MWCGrandparentsBushSeedling::SetWasTrimmed>("SetWasTrimmed");
}

void MWCGrandparentsBushTrimPlace::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCGrandparentsBushTrimPlace::Snip>(this);
}

void MWCGrandparentsBushTrimPlace::Snip(Ref<MWDraggableObject> draggable, Vec2) {
    // Only a draggable that carries this socket's own tag trims the bush; other things held over
    // the place are ignored.
    if (bush && draggable && draggable->HasSocketTag(socket->socketTag))
        bush->SetWasTrimmed(true);
}

MW_COMPONENT(MWCGrandparentsBushTrimPlace, MWBehaviour, bush);

} // namespace Mirrowen::Locations
