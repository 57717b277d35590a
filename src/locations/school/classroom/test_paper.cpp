/*
 * Looks for a colour word in the lower-cased name of each draggable that enters the hover area,
 * and leaves only the matching grade mark active.
 */
#include "locations/school/classroom/test_paper.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCSchoolWriteOnPaper::WhenStarted() {
    hoverArea->OnDraggableEnterRegion.Add<&MWCSchoolWriteOnPaper::HoverArea_OnDraggableEnterRegion>(this);
}

void MWCSchoolWriteOnPaper::HoverArea_OnDraggableEnterRegion(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    std::string name = draggable->Owner().Name();
    // The unsigned char matters: tolower is undefined for negative values, which bytes above 127
    // could give as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The first match wins, and a name with none of the three words leaves the paper as it is.
    if (name.find("blue") != std::string::npos)
        Show(blueGrade);
    else if (name.find("red") != std::string::npos)
        Show(redGrade);
    else if (name.find("yellow") != std::string::npos)
        Show(yellowGrade);
}

void MWCSchoolWriteOnPaper::Show(const Ref<Engine::SceneObject>& grade) {
    for (const Ref<Engine::SceneObject>& mark : {blueGrade, redGrade, yellowGrade})
        if (mark)
            mark->SetActive(mark == grade);
}

MW_COMPONENT(MWCSchoolWriteOnPaper, MWBehaviour, blueGrade, redGrade, yellowGrade);

} // namespace Mirrowen::Locations
