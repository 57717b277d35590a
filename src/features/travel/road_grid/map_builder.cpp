/*
 * Builds a road-grid town when its object is created: sidewalk and island objects on a regular
 * grid, a holder for houses, the pathfinder's grid and one merged road mesh with a ground
 * collider. WhenCreated drives it and works out mapWidth and mapHeight first, because the placing
 * of islands and the pathfinder's origin read them. The road is assembled from small quads that
 * CombineMeshes merges twice, first into a segment and then into the whole map. Merged geometry is
 * expressed in the space of Frame(), so where an object stands at the moment of merging matters.
 */
#include "features/travel/road_grid/map_builder.hpp"

#include <cmath>

#include "engine/physics/layers.hpp"
#include "engine/physics/physics_3d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/travel/road_grid/building_sprites.hpp"

namespace Mirrowen::Features {

using Engine::Material;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::SceneObject;
using Engine::Transform;

namespace {
// Regions of the road atlas, from the lower corner to the upper one.
constexpr Vec2 StraightU{0, 0}, StraightV{0.5f, 0.5f};
// All pieces share one material, so what a piece shows depends on its region alone. This one is
// the upper right quarter of the atlas.
constexpr Vec2 CornerU{0.5f, 0.5f}, CornerV{1, 1};
// Both corners have the same height, 0.5, so an island samples a single horizontal line of the
// atlas.
constexpr Vec2 IslandU{0, 0.5f}, IslandV{1, 0.5f};
constexpr Vec2 CrossAcrossU{0.5f, 0}, CrossAcrossV{1, 0.5f};
constexpr Vec2 CrossAlongU{0, 0.5f}, CrossAlongV{0.5f, 1};

// Changes the material itself, so everything drawn with it turns white, not just the object being
// made.
void MakeWhite(const Ref<Material>& m) {
    if (m)
        m->SetColor("_Color", Color::White());
}
} // namespace

Vec3 GenerateMap::ToWorld(Vec3 p) const {
    const Transform* f = Frame();
    // Without a frame, the point is taken to be in world space already and comes back unchanged.
    return f ? f->TransformPoint(p) : p;
}

Vec3 GenerateMap::FromWorld(Vec3 p) const {
    const Transform* f = Frame();
    return f ? f->InverseTransformPoint(p) : p;
}

Engine::Mat4 GenerateMap::InFrame(const Transform& t) const {
    Engine::Mat4 m;
    // Multiplies each parent's matrix in from the left, stopping before Frame() so that the
    // frame's own pose stays out. For the frame's own transform the result is the identity; with
    // no frame the walk runs up to the root.
    for (const Transform* p = &t; p && p != Frame(); p = p->Parent())
        m = Engine::Mat4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

SceneObject& GenerateMap::TopLevel(const std::string& name) {
    SceneObject* o = SceneObject::Create(name, GetScene());
    // False takes the new object's local pose over as it is, so it starts at the frame's origin.
    // Without a frame it stays at the top of the scene.
    if (Transform* f = Frame())
        o->GetTransform().SetParent(f, false);
    return *o;
}

void GenerateMap::PutUnder(SceneObject& child, SceneObject& parent, Vec3 local, bool turned) {
    // True keeps the world pose through the change of parent. The next line then replaces the
    // place only, so a turn the child already had remains.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    child.GetTransform().SetLocalPosition(local);
    if (turned)
        child.GetTransform().Rotate({0, 90, 0});
}

Ref<Mesh> GenerateMap::GenerateMesh(float width, float length, float level, bool standing) const {
    Mesh* m = Mesh::Create();
    m->SetName("map piece");
    // Nine points in three rows of three, centred on the origin: a width of 10 gives x = -5, 0 and
    // 5. A standing piece runs its length up the y axis; a lying one has level * 0.05 as its
    // height, so a level of 0.1 lies at 0.005.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) {
            const float x = (j / 2.f - 0.5f) * width, along = (i / 2.f - 0.5f) * length;
            m->vertices.push_back(standing ? Vec3(x, along, 0) : Vec3(x, level * 0.05f, along));
            m->normals.push_back(Vec3::Up());
            m->uv.push_back({j / 2.f, i / 2.f});
        }
    for (int q = 0; q < 4; ++q) {
        // The lowest index of each of the four cells: 0, 1, 3 and 4, since a row holds three
        // points. For the last cell the triangles are 7, 5, 4 and 7, 8, 5. Both triangles wind the
        // same way, which for a lying piece faces up; another order of indices would turn the face
        // over.
        const int a = q % 2 + 3 * (q / 2);
        m->triangles.insert(m->triangles.end(), {a + 3, a + 1, a, a + 3, a + 4, a + 1});
    }
    return m;
}

Ref<SceneObject> GenerateMap::GenerateObject(const std::string& gname, Ref<Mesh> mesh, Ref<Material> material) {
    SceneObject* o = SceneObject::Create(gname, GetScene());
    // Made under this object rather than under the frame; callers that want it elsewhere set
    // another parent afterwards.
    o->GetTransform().SetParent(&GetTransform(), false);
    auto& filter = o->Add<MeshFilter>();
    filter.mesh = mesh;
    auto& r = o->Add<MeshRenderer>();
    r.SetSharedMaterials({material});
    MakeWhite(material);
    return o;
}

Ref<Mesh> GenerateMap::GenerateQuad(float w, float h, Vec2 u, Vec2 v) {
    Mesh* m = Mesh::Create();
    m->SetName("quad");
    m->vertices = {{w / 2, 0, h / 2}, {w / 2, 0, -h / 2}, {-w / 2, 0, h / 2}, {-w / 2, 0, -h / 2}};
    // The arguments u and v are the lower and upper corner of the atlas region, not the two
    // texture axes. The points follow in the order right far, right near, left far, left near, and
    // each takes the matching corner of the region.
    m->uv = {{v.x, v.y}, {v.x, u.y}, {u.x, v.y}, {u.x, u.y}};
    m->normals.assign(4, Vec3::Up());
    m->triangles = {0, 1, 2, 2, 1, 3};
    return m;
}

float GenerateMap::GetSprites(std::vector<Ref<Engine::Sprite>>& sprites) {
    sprites.clear();
    if (!houseSprites.empty())
        houseSprites.erase(houseSprites.begin());
    return 0;
}

void GenerateMap::GeneratePathfinderGrid() {
    // Each size is cut to a whole number before the sum, so a width of 2.9 counts as 2. With 5
    // columns, a road of 3 and an island of 10, the grid is 5 * 13 + 3 = 68 cells wide.
    const auto whole = [](float f) { return static_cast<int>(f); };
    // The origin is the map's low corner, so mapWidth and mapHeight must be worked out by now, and
    // pathfinding and its grid must be set.
    pathfinding->grid->CreateGrid(columns * (whole(roadWidth) + whole(islandWidth)) + 3,
                                  rows * (whole(roadWidth) + whole(islandHeight)) + 3,
                                  {-mapWidth / 2, 0.1f, -mapHeight / 2 - 0.5f}, 12, 7);
}

void GenerateMap::CombineMeshes(SceneObject& go) {
    std::vector<Engine::CombineInstance> pieces;
    for (const Ref<MeshFilter>& f : go.GetAllInChildren<MeshFilter>()) {
        // The target's own filter is passed over, so a mesh it already has is not merged into the
        // new one.
        if (!f->mesh || &f->Owner() == &go)
            continue;
        // The matrix leads to the frame, not to go. The merged mesh therefore stands right only if
        // go has no offset, turn or scale of its own within the frame once the merge is done.
        pieces.push_back({f->mesh, 0, InFrame(f->GetTransform())});
        // Switched off before it is destroyed, so the piece is out of play even if the destruction
        // takes effect later.
        f->Owner().SetActive(false);
        Engine::Destroy(f->Owner());
    }
    Ref<MeshFilter> filter = go.Get<MeshFilter>();
    if (!filter)
        filter = &go.Add<MeshFilter>();
    Mesh* merged = Mesh::Create();
    merged->SetName(go.Name());
    merged->CombineMeshes(pieces);
    filter->mesh = merged;
    go.SetActive(true);
    Ref<MeshRenderer> r = go.Get<MeshRenderer>();
    if (!r)
        r = &go.Add<MeshRenderer>();
    // One material serves the whole merged mesh, so differences between pieces have to come from
    // their texture coordinates.
    r->SetSharedMaterials({mat});
    if (mat && tex)
        mat->SetTexture("_MainTex", tex);
}

Ref<SceneObject> GenerateMap::GenerateRoadSegment(const std::string& name, int segments, float width, float height,
                                                  Vec2 u, Vec2 v) {
    SceneObject& segment = TopLevel(name);
    // Guards the division: with no segments, the result is an object with an empty merged mesh.
    if (segments > 0) {
        const float ws = width / static_cast<float>(segments);
        for (int i = 0; i < segments; ++i) {
            Ref<SceneObject> quad =
                GenerateObject("segment #" + std::to_string(segments), GenerateQuad(ws, height, u, v), mat);
            quad->GetTransform().SetParent(&segment.GetTransform(), true);
            // Lines the quads up around the segment's middle. A width of 12 in 4 segments gives
            // quads of 3 at -4.5, -1.5, 1.5 and 4.5. Each quad shows the whole region, so the
            // picture repeats along the road instead of stretching.
            quad->GetTransform().SetLocalPosition({ws * i - (ws * segments / 2 - ws / 2), 0, 0});
        }
    }
    CombineMeshes(segment);
    return &segment;
}

void GenerateMap::GenerateRoadMesh(float r, Vec2 s, int nx, int ny) {
    const float h = r / 2;
    // One more road than islands on each axis. For a road of 3, islands of 10 by 5 and a 5 by 4
    // grid, W is 68 and H is 35; Wi and Hi, the distances between the centre lines of opposite
    // outer roads, are 65 and 32.
    const float W = s.x * nx + (nx + 1) * r, H = s.y * ny + (ny + 1) * r;
    const float Wi = nx * (s.x + r), Hi = ny * (s.y + r);
    SceneObject& map = TopLevel("NEW MAP");
    // Pieces are placed from the low corner, and this offset centres them. It is baked into the
    // vertices by the final merge.
    map.GetTransform().SetLocalPosition({-W / 2, 0, -H / 2});
    auto piece = [&](const std::string& name, int segments, float width, float height, Vec2 u, Vec2 v, Vec3 at,
                     bool turned) {
        Ref<SceneObject> p = GenerateRoadSegment(name, segments, width, height, u, v);
        PutUnder(*p, map, at, turned);
        return p;
    };
    // The order goes round the map, so the index times 90 degrees is also the turn that fits each
    // corner piece.
    const int corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    int corner = 0;
    for (; corner < 4; ++corner) {
        Ref<SceneObject> c = piece("Road Corner " + std::to_string(corner), 1, r, r, CornerU, CornerV,
                                   {h + Wi * corners[corner][0], 0, h + Hi * corners[corner][1]}, false);
        c->GetTransform().Rotate({0, 90.f * corner, 0});
    }
    const float Ls = s.y * ny + (ny - 1) * r;
    // Segments are about 2 long: Ls = 29 gives 14 of roughly 2.07 each. The piece is built along x
    // and turned to run along z. It leaves out the corner squares, which are already laid.
    piece("Road Left", static_cast<int>(std::floor(Ls / 2)), Ls, r, StraightU, StraightV, {h, 0, H / 2}, true);
    piece("Road Right", static_cast<int>(std::floor(Ls / 2)), Ls, r, StraightU, StraightV, {h + Wi, 0, H / 2}, true);
    const float Lt = s.x * nx + (nx - 1) * r;
    // Only the far edge is laid here; the near one comes from the row y = 0 in the loop below.
    piece("Road Top " + std::to_string(corner), static_cast<int>(std::floor(Lt / 2)), Lt, r, StraightU, StraightV,
          {W / 2, 0, h + Hi}, false);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            // The island's centre, from the low corner. With the figures above, A runs 8, 21, 34,
            // 47, 60 and B runs 5.5, 13.5, 21.5, 29.5.
            const float A = x * r + s.x / 2 + s.x * x + r, B = y * r + s.y / 2 + s.y * y + r;
            // The street along an island's near side is split around a crosswalk as wide as the
            // road: 3.5 + 3 + 3.5 = 10. Its centre line zr subtracts the islandHeight field while
            // B comes from s.y, so the street meets the island's edge only when the two are equal.
            const float w3 = (s.x - r) / 2, zr = B - islandHeight / 2 - h;
            const std::string xs = std::to_string(x), ys = std::to_string(y);
            piece("Island " + xs + " : " + ys, 1, s.x, s.y, IslandU, IslandV, {A, 0, B}, false);
            // The street to the island's left; the first column has the left outer road there.
            if (x >= 1)
                piece("Road Mid Vertical " + xs, 3, s.y, r, StraightU, StraightV, {A - h - s.x / 2, 0, B}, true);
            // On the near edge no street joins from below, so one piece runs from the previous
            // island's crosswalk to this one: from A - 11.5 to A - 1.5 with the figures above.
            // Elsewhere the piece covers only this island's left part, from A - 5 to A - 1.5.
            if (x >= 1 && y == 0)
                piece("Road Mid Horizontal " + xs + " C", 5, 2 * w3 + r, r, StraightU, StraightV, {A - r - w3, 0, zr},
                      false);
            else
                piece("Road Mid Horizontal " + xs + " A", 2, w3, r, StraightU, StraightV, {A - h - w3 / 2, 0, zr},
                      false);
            piece("Crosswalk " + xs + " " + ys, 1, r, r, CrossAcrossU, CrossAcrossV, {A, 0, zr}, false);
            // The square where two inner streets cross. In the row y = 0 the long piece of the
            // next column covers this place.
            if (y >= 1 && x < nx - 1)
                piece("Crosswalk " + xs + " " + ys, 1, r, r, CrossAlongU, CrossAlongV, {A + s.x / 2 + h, 0, zr}, false);
            // The right part of the street. In the row y = 0 only the last column needs it, as the
            // next column's long piece covers it for the others.
            if (x == nx - 1 || y >= 1)
                piece("Road Mid Horizontal " + xs + " B", 2, w3, r, StraightU, StraightV, {A + h + w3 / 2, 0, zr},
                      false);
        }
    CombineMeshes(map);
    // The merged vertices already contain the centring offset; leaving it on the object would
    // shift the road twice.
    map.GetTransform().SetLocalPosition({});
    auto& ground = Owner().Add<Engine::BoxCollider>();
    // Reaches islandWidth beyond the road on every side; with 10, a road of 68 by 35 gets a ground
    // of 88 by 55.
    ground.size = {W + 2 * islandWidth, 0.2f, H + 2 * islandWidth};
    ground.center = {};
}

void GenerateMap::GenerateIntersections(int intersectionRows, int intersectionCols) {
    SceneObject& holder = TopLevel("Intersections");
    auto make = [&](const std::string& name, Vec3 at, Ref<Engine::Texture> texture, float turn, bool onFloor) {
        Ref<SceneObject> o = GenerateObject(name, GenerateMesh(roadWidth, roadWidth, 1, false), roadLineMat);
        o->GetTransform().SetParent(&holder.GetTransform(), true);
        o->GetTransform().SetLocalPosition(at);
        if (turn != 0)
            o->GetTransform().Rotate({0, turn, 0});
        if (onFloor)
            o->SetLayer(Engine::Layers::Floor);
        if (roadLineMat)
            roadLineMat->SetTexture("_MainTex", texture);
    };
    for (int i = 0; i <= intersectionRows; ++i)
        for (int a = 0; a <= intersectionCols; ++a) {
            // Counts from the high corner downward: with a mapWidth of 68, a road of 3 and an
            // island of 10, a = 0 gives 32.5 and a = 5 gives -32.5.
            const float cx = mapWidth / 2 - (islandWidth + roadWidth) * a - roadWidth / 2;
            const float cz = mapHeight / 2 - (islandHeight + roadWidth) * i - roadWidth / 2;
            const std::string name = std::to_string(a) + " : " + std::to_string(i);
            if (a > 0 && i > 0)
                make("Crosswalk " + name, {cx + islandWidth / 2 + roadWidth / 2, 0.16f, cz}, roadTexCross, 0, false);
            // Corners of the map get a turned corner tile and inner crossings an unturned one;
            // places on an edge between two corners get no tile.
            const bool edgeA = a == 0 || a == intersectionCols, edgeI = i == 0 || i == intersectionRows;
            if (edgeA && edgeI) {
                const float turn = a == 0 ? (i == 0 ? 180.f : -90.f) : (i == 0 ? 90.f : 0.f);
                make("Intersection " + name, {cx, 0.2f, cz}, roadTexCorner, turn, true);
            } else if (!edgeA && !edgeI) {
                make("Intersection " + name, {cx, 0.2f, cz}, roadTexIntersect, 0, true);
            }
        }
}

void GenerateMap::WhenCreated() {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into an
    // enormous size.
    std::vector<std::vector<Vec3>> P(static_cast<std::size_t>(std::max(rows, 0)),
                                     std::vector<Vec3>(static_cast<std::size_t>(std::max(columns, 0))));
    if (roadLineMat)
        if (Ref<Engine::Texture> t = roadLineMat->GetTexture("_MainTex"))
            t->SetWrap(Engine::TextureWrap::Repeat);
    mapHeight = roadWidth + (roadWidth + islandHeight) * rows;
    mapWidth = roadWidth + (islandWidth + roadWidth) * columns;
    Ref<Mesh> slab = GenerateMesh(islandWidth + 0.1f, islandHeight + 0.1f, 0.1f, false);
    Ref<Mesh> mapSidewalk = GenerateMesh(mapWidth + sidewalkWidth, sidewalkWidth + mapHeight, 0, false);
    Ref<SceneObject> around = GenerateObject("mapsideWalk", mapSidewalk, sideWalkMat);
    // Neither this sheet nor the sidewalk below is drawn; the sidewalk serves through its layer
    // and collider.
    around->Get<MeshRenderer>()->SetEnabled(false);
    Ref<SceneObject> sidewalk = GenerateObject("sidewalk", slab, sideWalkMat);
    sidewalk->Get<MeshRenderer>()->SetEnabled(false);
    // Layer, body and collider are put on the prototype before the loop copies it, so that each
    // island's copy has them.
    sidewalk->SetLayer(Engine::Layers::Floor);
    sidewalk->Add<Engine::Rigidbody>().isKinematic = true;
    auto& box = sidewalk->Add<Engine::BoxCollider>();
    // The slab is flat, so the added 2 is the box's whole height, reaching 1 above and 1 below its
    // object.
    box.size = slab->GetBounds().Size() + Vec3(0, 2, 0);
    box.center = {0, 0, -0.7f};
    Ref<SceneObject> islandBase = GenerateObject("islandbase", {}, islandMat);
    Ref<SceneObject> house;
    if (renderHouses) {
        house = GenerateObject("house", GenerateMesh(islandWidth - sidewalkWidth, houseHeight, 0, true), houseMat);
        const float lowest = house->Get<MeshRenderer>()->WorldBounds().Min().y - GetTransform().Position().y;
        Vec3 at = house->GetTransform().LocalPosition();
        at.y -= lowest;
        house->GetTransform().SetLocalPosition(at);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Counts from the high corner as well: with a mapWidth of 68, an island of 10 and a
            // road of 3, c = 0 gives 26 and c = 4 gives -26, the same centres the road mesh uses.
            const float x = mapWidth / 2 - islandWidth / 2 - roadWidth - c * (islandWidth + roadWidth);
            const float z = mapHeight / 2 - islandHeight / 2 - roadWidth - r * (islandHeight + roadWidth);
            // The middle of the island's low z edge, not its centre.
            P[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = {x, 0.04f, z - islandHeight / 2};
            for (const Ref<SceneObject>& original : {sidewalk, islandBase}) {
                SceneObject* copy = SceneObject::Instantiate(*original, &GetTransform());
                copy->SetName(original->Name());
                // Only x and z change; the height stays that of the prototype.
                copy->GetTransform().SetLocalPosition({x, original->GetTransform().LocalPosition().y, z});
            }
        }
    if (house)
        Engine::DestroyImmediate(*house);
    // Prototypes may go only after the loop that copies from them.
    Engine::DestroyImmediate(*sidewalk);
    Engine::DestroyImmediate(*islandBase);
    SceneObject* houses = SceneObject::Create("houses", GetScene());
    houses->GetTransform().SetParent(&GetTransform(), false);
    for (int r = rows - 1; r >= 0; --r)
        for (int c = columns - 1; c >= 0 && !houseSprites.empty(); --c) {
            std::vector<Ref<Engine::Sprite>> picked;
            GetSprites(picked);
            float sum = 0;
            for (const Ref<Engine::Sprite>& s : picked)
                sum += s ? s->GetBounds().extents.x * 2 : 0;
            if (picked.empty())
                continue;
            const Vec3 p = P[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            float g = sum / static_cast<float>(picked.size()) / 2 + p.x;
            for (std::size_t i = 0; i < picked.size(); ++i) {
                SceneObject* o = SceneObject::Create("house" + std::to_string(r) + "-" + std::to_string(c), GetScene());
                o->GetTransform().SetParent(&houses->GetTransform(), false);
                auto& sr = o->Add<Engine::SpriteRenderer>();
                sr.SetSprite(picked[i]);
                const float half = sr.WorldBounds().extents.x;
                if (i > 0)
                    g += half;
                o->GetTransform().SetLocalPosition({g, p.y, p.z + 2});
                g += half;
            }
        }
    auto& look = houses->Add<LookAtCamera>();
    // Turns the objects below the holder, each by 0.6 of the way to the camera, and leaves the
    // holder itself unturned.
    look.hasChildren = true;
    look.directionInfluence = 0.6f;
    GeneratePathfinderGrid();
    // The grid is given as fixed figures, not read from the fields: a road of 3, islands of 10 by
    // 5, 5 columns and 4 rows. It lines up with the islands placed above when the fields hold the
    // same values.
    GenerateRoadMesh(3, {10, 5}, 5, 4);
}

// Values given for mapHeight and mapWidth do not last: WhenCreated works both out anew.
MW_COMPONENT(GenerateMap, Engine::Behaviour, columns, houseMat, houseSprites, intersectionRadius, islandHeight,
             islandMat, islandWidth, renderHouses, roadLineMat, roadMaterial, roadWidth, rows, sideWalkMat,
             sidewalkWidth, houseHeight, mapHeight, mapWidth, intersectionPoints, roadTexLine, roadTexCorner,
             roadTexIntersect, roadTexCross, mat, tex);

} // namespace Mirrowen::Features
