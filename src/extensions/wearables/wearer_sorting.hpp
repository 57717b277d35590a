// How a doll draws what it wears in front of or behind what: the hat, mask and hair on the head, and the shoes and
// gloves against the outfit. Wearables call these after they are put on or taken off, and while previewing. A
// wearable not given is taken from its socket.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

class MWEClothing;
class MWEGloves;
class MWEHat;
class MWELegCast;
class MWEMask;
class MWEShoes;
class MWEWig;

// The hat socket in front of the mask socket or behind it, the hair the hat leaves showing, whether the wig shows
// under the hat or the mask (a hair extension stays under a hat, any other wig goes), and whether the mouth takes food
// behind the mask.
void SortHatMaskAndWig(MWECharacterController& doll, MWEHat* hat, MWEMask* mask = nullptr, MWEWig* wig = nullptr);
// Shoes at order 60 and gloves at 59, or 40 (behind the outfit at 50) when the outfit or the item asks for it. The
// pair of shoes takes its order itself, on the resting layer; the shoes socket no longer draws it as a group.
void SortShoesAndGloves(MWECharacterController& doll, MWEClothing* clothing, MWEShoes* shoe, MWEGloves* gloveL,
                        MWEGloves* gloveR);
// The same on a display figure's sockets.
void SortShoesAndGloves(MWECharacterController::CharacterSocketData& sockets, MWEClothing* clothing, MWEShoes* shoe,
                        MWEGloves* gloveL, MWEGloves* gloveR);
// A worn leg cast in front of the outfit (60), or behind it (40) when the outfit puts shoes behind; without an outfit
// it keeps its order. No cast given: every cast the doll wears.
void SortLegcast(MWECharacterController& doll, MWELegCast* legcast);

} // namespace Mirrowen::Extensions
