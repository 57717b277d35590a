// The light patterns that the fashion show's signs run over their lamps, and the showing and hiding of a machine's
// parts that the rooms share. Each lamp of a sign is a direct child of it, shown or hidden. The wave lights the lamps
// one by one and darkens them one by one; the chase runs one lit lamp along the row; the alternation swaps the even
// and the odd lamps. Each runs for ever, until the sign stops its routines.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::FashionShow {

// Shows or hides a part of a machine the scene may have left out.
void Show(const Ref<Engine::SceneObject>& part, bool shown);

// Every object below the sign, at any depth and switched on or not, the sign itself left out.
int CountLamps(const MWBehaviour& sign);
// Shows or hides every object below the sign.
void SetAllLamps(const MWBehaviour& sign, bool shown);

// The routines take the sign by reference: each is hosted by that sign, so it ends before the sign does.
Routine Wave(const MWBehaviour& sign, float step);
Routine Chase(const MWBehaviour& sign, int lamps, float step);
Routine Alternate(const MWBehaviour& sign, int lamps, float step);

} // namespace Mirrowen::Locations::FashionShow
