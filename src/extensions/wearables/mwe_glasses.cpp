/*
 * Limits the clothing hooks for hovering, leaving and removal to the glasses socket, while
 * receiving is passed on for every socket.
 */
#include "extensions/wearables/mwe_glasses.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* GlassesTag = "Default\\CharGlasses";
}

void MWEGlasses::WhenCreated() {
    type = ClothType::GLASSES;
    MWEClothItem::WhenCreated();
}

void MWEGlasses::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name == GlassesTag)
        MWEClothItem::OnOverSocketEnter(sender, socket);
}

void MWEGlasses::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name == GlassesTag)
        MWEClothItem::OnOverSocketExit(sender, socket);
}

void MWEGlasses::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (socket->socketTag.name == GlassesTag)
        MWEClothItem::OnRemovedFromSocket(sender, socket);
}

void MWEGlasses::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // No tag check here, unlike the other hooks. The base runs first, so the collider setting
    // below has the last word whatever the base did.
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    SetDragColliders(true, true);
}

MW_REGISTER(MWEGlasses, MWEClothItem) {}

} // namespace Mirrowen::Extensions
