#include "extensions/wearables/glasses.hpp"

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
    MWEClothItem::OnOverSocketRecieve(sender, socket);
    // A worn pair can be picked off; its solid collider stays off on a doll, or what falls past the face would land
    // on the glasses.
    SetDragColliders(true, !CharacterOf(*socket));
}

MW_REGISTER(MWEGlasses, MWEClothItem) {}

} // namespace Mirrowen::Extensions
