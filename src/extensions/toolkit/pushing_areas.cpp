// Areas that push carried things about. MWERepelObject, a trigger polygon, pushes loose things out sideways, away
// from its middle: nothing rests on a hob or in a doorway. MWLimitsEffector damps the sideways speed of bodies
// inside it, so a thrown thing slows before a wall.
#include <algorithm>
#include <limits>
#include <vector>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

class MWERepelObject : public Engine::Behaviour {
public:
    float power = 0.1f;       // the share of the half-width moved per physics step
    bool interactive = false; // the area moves: measured again at every step
    std::vector<Ref<Core::MWDraggableObject>> excludeDraggables;
    float xMid = 0, xMin = 0, xMax = 0;

protected:
    void WhenCreated() override {
        Owner().SetLayer(Engine::NameToLayer("L_NON_FLOOR"));
        Measure();
    }
    void WhenTriggerStay(Engine::Collider2D& other) override {
        if (interactive)
            Measure();
        if (other.Owner().Layer() != Engine::NameToLayer("L_INTERACTIVE"))
            return;
        if (Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance())
            if (Engine::Camera* camera = bounds->GameCamera();
                camera && other.GetTransform().Root() == &camera->GetTransform())
                return;
        Ref<Core::MWDraggableObject> d = other.Owner().Get<Core::MWDraggableObject>();
        if (!d || d->CurrentSocketParent() ||
            std::find(excludeDraggables.begin(), excludeDraggables.end(), d) != excludeDraggables.end())
            return;
        d->SetWorldPositionX(d->WorldPositionX() + (d->WorldPositionX() > xMid ? xMax - xMid : xMin - xMid) * power);
    }

private:
    MW_REFLECTED(MWERepelObject);
    void Measure() {
        Ref<Engine::PolygonCollider2D> polygon = Owner().Get<Engine::PolygonCollider2D>();
        if (!polygon)
            return;
        polygon->SetIsTrigger(true);
        const float x = GetTransform().Position().x;
        xMin = std::numeric_limits<float>::max();
        xMax = std::numeric_limits<float>::lowest();
        for (Engine::Vec2 p : polygon->Points()) {
            xMin = std::min(xMin, x + p.x);
            xMax = std::max(xMax, x + p.x);
        }
        xMid = xMin + (xMax - xMin) * 0.5f;
    }
};

class MWLimitsEffector : public Engine::Behaviour {
protected:
    void WhenTriggerStay(Engine::Collider2D& other) override {
        if (Ref<Engine::Rigidbody2D> body = other.AttachedRigidbody()) {
            const Engine::Vec2 v = body->Velocity();
            body->SetVelocity({v.x * 0.4f, v.y});
        }
    }

private:
    MW_REFLECTED(MWLimitsEffector);
};

MW_REGISTER(MWERepelObject, Engine::Behaviour){
    MW_FIELDS(MWERepelObject, power, interactive, excludeDraggables)} MW_REGISTER(MWLimitsEffector, Engine::Behaviour) {
}

} // namespace Mirrowen::Extensions
