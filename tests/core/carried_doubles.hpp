// Stand-ins for a carried object and a socket, with just what the physics, the surfaces and the regions ask.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/carried_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sensitive/i_sensitive.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core::Testing {

// Tests set the public fields to choose the answers that the code under test gets. The pointer
// methods do nothing, except that a hold always keeps the finger.
class TestCarried : public IRequireOrderAndLayerUpdate, public IDraggable, public ICarriedObject, public IInput {
public:
    std::vector<std::string> socketTags, hoverTags;
    bool falling = false;
    float expectedHeight = 0;
    int drops = 0;

    Ref<MWDraggableObject> AsDraggable() override {
        // The events name the object through the draggable's reference; the double stands in for one.
        Ref<MWDraggableObject> r;
        std::memcpy(static_cast<void*>(&r), &self_, sizeof r);
        return r;
    }
    MWBehaviour& AsBehaviour() override { return *this; }
    // Looked up on each call, so a component added after this one is found too. Sprites searches
    // the children as well.
    Ref<MWPhysics> Physics() const override { return Get<MWPhysics>(); }
    Ref<MWSprites> Sprites() const override { return GetInChildren<MWSprites>(); }
    // Compares names only. With socketTags {"cup"}, a type named "cup" gets a tag with the fixed
    // values below and any other name gets nullopt, as does every type while the list is empty.
    std::optional<MWSocketTag> ContainsSocketTag(const SensitiveType& t) const override {
        for (const std::string& s : socketTags)
            if (s == t.name)
                return MWSocketTag(t, {0.5f, 0.25f}, 30, false);
        return std::nullopt;
    }
    // Goes through ContainsSocketTag, so the two answers cannot disagree.
    bool HasSocketTag(const SensitiveType& t) const override { return ContainsSocketTag(t).has_value(); }
    bool ContainsHoverTag(const SensitiveType& t) const override {
        return std::find(hoverTags.begin(), hoverTags.end(), t.name) != hoverTags.end();
    }
    bool IgnoreDropOverDragables() const override { return falling; }
    float ExpectedHeight() const override { return expectedHeight; }
    bool HaveASocketParent() const override { return false; }
    // Only counts. It leaves falling alone, so a test that needs the object to report a fall sets
    // that field itself.
    void BeginDrop() override { ++drops; }

    void PointerDown(Vec2) override {}
    void PointerUp(Vec2) override {}
    bool PointerHold(Vec2, int) override { return true; }
    void PointerDrag(Vec2, Vec2) override {}

protected:
    // AsDraggable copies self_, so the reference names this object only once this hook has run.
    void WhenCreated() override { self_ = Engine::RefBase(this); }

private:
    MW_REFLECTED(TestCarried);
    Engine::RefBase self_;
};

// A socket that fits objects no wider than maxWidth and takes every one it is offered.
class TestSocket : public ISensitive, public ISocketReceiver {
public:
    TestSocket() : ISensitive(SensitiveTarget::Socket) {}
    SensitiveType tag;
    float maxWidth = 100;
    bool goToAnchorX = true, goToAnchorY = true, calcFromBase = false;
    std::vector<std::string> received, discarded;
    // Handed out by reference through BeforeReceivedEvent, so handlers added there are the ones
    // that Receive raises.
    DelegateDraggable onBefore;

    const SensitiveType& SocketTag() const override { return tag; }
    bool IsFitting(const MWPhysics& physics) override {
        // Without a draggable collider nothing fits. Otherwise only the width of the bounds counts
        // and the limit is included: with maxWidth 2, a width of 2 fits and 2.1 does not. The cast
        // is there because DraggableCollider cannot be called on a const object.
        const Ref<Engine::Collider2D> drag = const_cast<MWPhysics&>(physics).DraggableCollider();
        return drag && drag->GetBounds().Size().x <= maxWidth;
    }
    bool Receive(IDraggable& d, const MWSocketTag&) override {
        // Raised before the name is recorded, so a handler that reads received does not find this
        // object in it yet. The width is not checked again here; that is left to the caller
        // through IsFitting.
        onBefore.Raise(Ref<MWBehaviour>(this), d.AsDraggable());
        received.push_back(d.AsBehaviour().Owner().Name());
        return true;
    }
    void Discard(IDraggable& d) override { discarded.push_back(d.AsBehaviour().Owner().Name()); }
    DelegateDraggable& BeforeReceivedEvent() override { return onBefore; }
    bool AnchorX() const override { return goToAnchorX; }
    bool AnchorY() const override { return goToAnchorY; }
    bool AnchorFromBase() const override { return calcFromBase; }

    // The region's own veto, as the carried object asks it.
    bool Vetoes(Ref<MWDraggableObject> d, Vec2 at) { return draggableIgnoreInterogations.Invoke(d, at); }
    // Opens the region's inherited target lookup to the tests.
    Ref<MWSensitiveTargetBase> Target(Ref<MWDraggableObject> d) { return GetTarget(d); }

private:
    MW_REFLECTED(TestSocket);
};

// A hover region: it only reports.
class TestHover : public ISensitive {
public:
    TestHover() : ISensitive(SensitiveTarget::Hover) {}

private:
    MW_REFLECTED(TestHover);
};

} // namespace Mirrowen::Core::Testing
