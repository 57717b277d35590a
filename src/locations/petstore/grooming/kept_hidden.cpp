/*
 * Carries the on or off state of listed things through a save in their active marks: saving writes
 * the marks and switches hidden things on, starting reads them and switches the marked ones off.
 */
#include "locations/petstore/grooming/kept_hidden.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreSaveHandler::WhenStarted() {
    for (const Checker& c : list)
        if (c.go && !c.active)
            c.go->SetActive(false);
}

void MWCPetstoreSaveHandler::WhenSaving() {
    for (Checker& c : list) {
        if (!c.go)
            continue;
        if (!c.go->ActiveSelf()) {
            c.active = false;
            c.go->SetActive(true);
            // Remembered so that the next save, finding the thing on, leaves its mark false.
            shownForSave.push_back(c.go);
        } else if (std::find(shownForSave.begin(), shownForSave.end(), c.go) == shownForSave.end()) {
            c.active = true;
        }
    }
}

MW_STRUCT(MWCPetstoreSaveHandler::Checker, go, active);
MW_COMPONENT(MWCPetstoreSaveHandler, MWBehaviour, list);

} // namespace Mirrowen::Locations
