/*
 * Takes a little alpha off the two scratch pictures with each stroke, and clears `scrached` on the
 * first stroke that finds the first picture at zero or below.
 */
#include "locations/garage/car/scratch.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGarageScrech::Fade() {
    if (!scrach1)
        return;
    Color c = scrach1->GetColor();
    if (c.a > 0) {
        c.a -= Step;
        scrach1->SetColor(c);
        if (scrach2) {
            c.a -= Step;
            scrach2->SetColor(c);
        }
    } else {
        scrached = false;
    }
}

MW_REGISTER(MWCGarageScrech, MWBehaviour) {
    MW_FIELDS(MWCGarageScrech, scrached, scrach1, scrach2);
    type.Operation<&MWCGarageScrech::Fade>("Fade");
}

} // namespace Mirrowen::Locations
