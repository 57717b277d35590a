// Merging a finished map into one mesh with one submesh per material, so that it draws as one object.
#include "engine/log/log.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_3d.hpp"
#include "features/travel/road_grid/map_builder.hpp"

namespace Mirrowen::Features {

using Engine::Material;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::SceneObject;

int GenerateMap::Contains(const std::vector<Ref<Material>>& searchList, std::string_view searchName) {
    for (std::size_t i = 0; i < searchList.size(); ++i)
        if (searchList[i] && searchList[i]->Name() == searchName)
            return static_cast<int>(i);
    return -1;
}

// Also sets renderer for the caller. The equal counts let Combine and Combine2 index the shared
// materials by submesh number.
bool GenerateMap::Fits(MeshFilter& filter, Ref<MeshRenderer>& renderer) const {
    if (!filter.mesh)
        return false; // holds nothing to merge (an island's base)
    renderer = filter.Owner().Get<MeshRenderer>();
    if (!renderer) {
        Engine::LogError("MeshFilter does not have a coresponding MeshRenderer.");
        return false;
    }
    if (static_cast<int>(renderer->SharedMaterials().size()) != filter.mesh->SubMeshCount()) {
        Engine::LogError("Mismatch between material count and submesh count. Is this the correct MeshRenderer?");
        return false;
    }
    return true;
}

// parts[k] holds what is drawn with materials[k], so there must be at least one list per material.
// The order carries through: material k ends up paired with submesh k of the merged mesh.
void GenerateMap::MergeInto(SceneObject& obj, const std::vector<Ref<Material>>& materials,
                            std::vector<std::vector<Part>>& parts) {
    Ref<MeshFilter> filter = obj.Get<MeshFilter>();
    if (!filter)
        filter = &obj.Add<MeshFilter>();
    // One mesh per material, each of its parts merged into one submesh, then those as the submeshes of one mesh.
    std::vector<Ref<Mesh>> perMaterial;
    std::vector<Engine::CombineInstance> finals;
    for (std::size_t k = 0; k < materials.size(); ++k) {
        std::vector<Engine::CombineInstance> pieces;
        for (const Part& p : parts[k])
            pieces.push_back({p.mesh, p.subMesh, p.matrix});
        Mesh* m = Mesh::Create();
        m->CombineMeshes(pieces, true, true);
        perMaterial.push_back(m);
        finals.push_back({m, 0, {}});
    }
    Mesh* merged = Mesh::Create();
    merged->SetName(obj.Name());
    // The pieces were placed by their matrices in the pass above; this one joins meshes already in
    // place, so its entries carry an empty matrix.
    merged->CombineMeshes(finals, false, false);
    filter->mesh = merged;
    for (const Ref<Mesh>& m : perMaterial)
        Engine::DestroyImmediate(*m);
    Ref<MeshRenderer> r = obj.Get<MeshRenderer>();
    if (!r)
        r = &obj.Add<MeshRenderer>();
    r->SetSharedMaterials(materials);
}

// The order of the stages matters: the parts are collected while the objects still exist, then the
// objects are removed, and only then are the merged mesh and the walls added, out of reach of the
// clearing. Materials are matched by name, so two materials with one name share a submesh and are
// drawn with the first one met.
void GenerateMap::Combine(SceneObject& obj) {
    std::vector<Ref<Material>> materials;
    std::vector<std::vector<Part>> parts;
    for (const Ref<MeshFilter>& f : obj.GetAllInChildren<MeshFilter>()) {
        Ref<MeshRenderer> r;
        if (!Fits(*f, r))
            continue;
        const std::vector<Ref<Material>> own = r->SharedMaterials();
        for (int s = 0; s < f->mesh->SubMeshCount(); ++s) {
            int k = Contains(materials, own[static_cast<std::size_t>(s)] ? own[static_cast<std::size_t>(s)]->Name()
                                                                         : std::string());
            if (k < 0) {
                materials.push_back(own[static_cast<std::size_t>(s)]);
                k = static_cast<int>(materials.size()) - 1;
            }
            // A list is added for each submesh, not each material, so parts is never shorter than
            // materials and parts[k] exists. Three submeshes with two materials leave three lists,
            // the last one empty; MergeInto reads only the first two.
            parts.emplace_back();
            parts[static_cast<std::size_t>(k)].push_back({f->mesh, s, InFrame(f->GetTransform())});
        }
    }
    // Everything below obj goes, but for the houses and what stands on the floor layer, which keep their colliders
    // and no longer draw.
    std::vector<Engine::Transform*> below;
    // Lists each object with its descendants right behind it, which the removal below relies on.
    // An inactive object is left out together with what hangs under it.
    auto walk = [&](auto& self, Engine::Transform& t) -> void {
        for (Engine::Transform* c : t.Children())
            if (c->Owner().ActiveInHierarchy()) {
                below.push_back(c);
                self(self, *c);
            }
    };
    walk(walk, obj.GetTransform());
    for (std::size_t i = 0; i < below.size(); ++i) {
        SceneObject& o = below[i]->Owner();
        if (o.IsDestroyPending() || o.CompareTag("house"))
            continue;
        if (o.Layer() == Engine::Layers::Floor) {
            if (Ref<MeshRenderer> r = o.Get<MeshRenderer>())
                Engine::Destroy(*r);
            if (Ref<MeshFilter> f = o.Get<MeshFilter>())
                Engine::Destroy(*f);
            continue;
        }
        // Its own children were listed after it: they go with it.
        std::size_t j = i + 1;
        // The run is measured before the object is destroyed and erased afterwards, or the loop
        // would reach destroyed children. For A, A1, A2, B with i = 0, j stops at 3, A1 and A2
        // leave the list, and the next round looks at B.
        while (j < below.size() && below[j]->IsChildOf(below[i]))
            ++j;
        Engine::DestroyImmediate(o);
        below.erase(below.begin() + static_cast<std::ptrdiff_t>(i + 1), below.begin() + static_cast<std::ptrdiff_t>(j));
    }
    MergeInto(obj, materials, parts);
    SceneObject* bounds = SceneObject::Create("bounds", obj.GetScene());
    bounds->GetTransform().SetParent(&obj.GetTransform(), false);
    bounds->SetLayer(Engine::Layers::Floor);
    const float w = mapWidth + sidewalkWidth, d = mapHeight + sidewalkWidth;
    // The walls are 10 thick with centres less than 5 outside the edge, so they reach a little
    // inside it: with d = 100 the centre is at 54.6 and the inner face at 49.6. On the x sides the
    // overlap is 0.32.
    const struct {
        Vec3 center, size;
    } walls[] = {{{0, 0, d / 2 + 4.6f}, {w, 10, 10}},
                 {{0, 0, -d / 2 - 4.6f}, {w, 10, 10}},
                 {{w / 2 + 4.68f, 0, 0}, {10, 10, d}},
                 {{-w / 2 - 4.68f, 0, 0}, {10, 10, d}}};
    for (const auto& wall : walls) {
        auto& box = bounds->Add<Engine::BoxCollider>();
        box.center = wall.center;
        box.size = wall.size;
    }
}

// Unlike Combine, this compares the material references and not their names, leaves the children
// in place and builds no walls. The filters are taken from last to first, which also sets the
// submesh order.
void GenerateMap::Combine2() {
    std::vector<Ref<Material>> materials;
    std::vector<std::vector<Part>> parts;
    std::vector<Ref<MeshFilter>> filters = Owner().GetAllInChildren<MeshFilter>();
    for (auto it = filters.rbegin(); it != filters.rend(); ++it) {
        Ref<MeshRenderer> r;
        if (!Fits(**it, r))
            continue;
        const std::vector<Ref<Material>> own = r->SharedMaterials();
        for (int s = 0; s < (*it)->mesh->SubMeshCount(); ++s) {
            const Ref<Material>& m = own[static_cast<std::size_t>(s)];
            auto found = std::find(materials.begin(), materials.end(), m);
            std::size_t k = static_cast<std::size_t>(found - materials.begin());
            // Here a list comes only with a new material, so both vectors stay equally long and
            // share their indices.
            if (found == materials.end()) {
                materials.push_back(m);
                parts.emplace_back();
                k = materials.size() - 1;
            }
            parts[k].push_back({(*it)->mesh, s, InFrame((*it)->GetTransform())});
        }
    }
    MergeInto(Owner(), materials, parts);
}

} // namespace Mirrowen::Features
