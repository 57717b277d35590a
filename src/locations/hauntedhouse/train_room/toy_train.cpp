/*
 * Lays out the toy train once, after a delay set off at start. The same step is also registered as
 * an operation, so it can be run by name.
 */
#include "locations/hauntedhouse/train_room/toy_train.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const MWDraggableObject& thing) {
    if (const Ref<MWSprites> sprites = thing.Sprites())
        sprites->Owner().SetActive(true);
}
} // namespace

void MWCHauntedSetLocomotive::WhenStarted() {
    After(*this, SETUP_DELAY, &MWCHauntedSetLocomotive::SetupWagons);
}

void MWCHauntedSetLocomotive::SetupWagons() {
    if (!wagons)
        return;
    const std::vector<Ref<MWDraggableObject>> inLine = wagons->GetAllInChildren<MWDraggableObject>(false);
    if (train)
        if (const Ref<MWDraggableObject> locomotive = train->GetInChildren<MWDraggableObject>(true))
            Show(*locomotive);
    // Stops at the shorter of the two lists: three wagons and four places use 0.69099, 0.272 and
    // -0.193. Places go by position in the list, so the wagons after a missing one each move up by
    // one.
    for (std::size_t i = 0; i < inLine.size() && i < wagonPos.size(); ++i) {
        Show(*inLine[i]);
        Engine::Transform& wagon = inLine[i]->GetTransform();
        const Vec3 at = wagon.LocalPosition();
        // x is set outright and not added to, so running the setup again gives the same line.
        wagon.SetLocalPosition({wagonPos[i], at.y, at.z});
    }
}

MW_REGISTER(MWCHauntedSetLocomotive, Engine::Behaviour) {
    MW_FIELDS(MWCHauntedSetLocomotive, train, wagons, wagonPos);
    type.Operation<&MWCHauntedSetLocomotive::SetupWagons>("SetupWagons");
}

} // namespace Mirrowen::Locations
