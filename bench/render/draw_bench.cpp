// Drawing 500 moving sprites in sorting groups over a background at 1280 x 720, against the floor: the same quads
// written from the moving transforms in an order known beforehand, handed over with the engine's own program and
// blend state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include <chrono>

#include "driver_threads.hpp"
#include "timing.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl/backend.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"

namespace {

using namespace Mirrowen::Engine;

constexpr int Sprites = 500, PerGroup = 10;

struct Scene {
    World world;
    Camera* camera;
    Ref<RenderTarget> target;
    std::vector<Transform*> moving;

    Scene() {
        auto* c = SceneObject::Create("Camera");
        c->GetTransform().SetPosition({0, 3.84f, -10});
        camera = &c->Add<Camera>();
        target = RenderTarget::Create(1280, 720);
        camera->targetTexture = target;
        // One atlas: a background picture and a toy picture side by side.
        auto* atlas = Texture::Create(256, 128);
        std::vector<Color32> px(256 * 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x)
                px[y * 256 + x] = x < 128 ? Color32{255, 220, 170, 255}
                                          : Color32{200, 80, 60, static_cast<std::uint8_t>((x + y) % 2 ? 255 : 200)};
        atlas->SetPixels(px);
        atlas->Apply();
        Sprite* back = Sprite::Create(atlas, {0, 0, 128, 128}, {0.5f, 0.5f}, 8);
        Sprite* toy = Sprite::Create(atlas, {128, 0, 128, 128}, {0.5f, 0.5f}, 128);
        auto* bg = SceneObject::Create("Background");
        bg->GetTransform().SetPosition({0, 3.84f, 1});
        auto& bgr = bg->Add<SpriteRenderer>();
        bgr.SetSprite(back);
        bgr.SetSortingOrder(-100);
        for (int g = 0; g < Sprites / PerGroup; ++g) {
            auto* group = SceneObject::Create("Group");
            group->Add<SortingGroup>().SetSortingOrder(g % 7);
            for (int i = 0; i < PerGroup; ++i) {
                auto* s = SceneObject::Create("Toy");
                s->GetTransform().SetParent(&group->GetTransform(), false);
                auto& r = s->Add<SpriteRenderer>();
                r.SetSprite(toy);
                r.SetSortingOrder(i % 3);
                moving.push_back(&s->GetTransform());
            }
        }
    }

    void Move(int frame) {
        for (std::size_t i = 0; i < moving.size(); ++i) {
            const float t = static_cast<float>(frame) * 0.02f + static_cast<float>(i);
            moving[i]->SetPosition({std::sin(t * 0.7f) * 6, 3.84f + std::cos(t * 1.3f) * 3, 0});
        }
    }
};

// Both sides are timed by this thread's CPU time up to the hand-over to the driver, with the engine's own program and
// blend state; `raster_us` is how long the driver's rasteriser takes after it (on the wall clock: it draws on threads
// of its own), which is not counted. Of the time up to the hand-over, `driver_us` is spent inside the driver's own
// calls (it transforms and bins the triangles there) and `engine_us` is the rest, in the median frame. The driver's
// calls are timed on the wall clock (the thread's own clock costs a microsecond a reading here), so a frame whose
// thread was taken off its core inside a call counts that wait as the driver's, and the rest can fall below zero: the
// median frame is what a frame of either side costs, whatever a few frames of a busy machine measured.
using Mirrowen::Bench::ThreadSeconds;

struct Split {
    double raster = 0, submitted = 0, driver = 0;
    std::vector<double> engine; // each frame's time up to the hand-over outside the driver's calls
    // One frame handed over: `cpu` seconds of this thread up to the hand-over, `inDriver` of them in the driver.
    void Frame(double cpu, double inDriver) {
        submitted += cpu;
        driver += inDriver;
        engine.push_back(cpu - inDriver);
    }
    // Waits for the driver's rasteriser, which draws on threads of its own, and adds how long it took.
    void Rasterise() {
        const auto from = std::chrono::steady_clock::now();
        Graphics::Finish();
        Graphics::TakeDriverSeconds(); // making the context current for it is not part of the hand-over
        raster += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    }
    void Start() {
        Graphics::TakeDrawCallCount();
        Graphics::TakeDriverSeconds();
        Graphics::TimeDriver(true);
    }
    void Report(benchmark::State& state) {
        Graphics::TimeDriver(false);
        const auto frames = static_cast<double>(state.iterations());
        state.counters["draw calls"] = Graphics::TakeDrawCallCount() / frames;
        state.counters["raster_us"] = raster / frames * 1e6;
        state.counters["driver_us"] = driver / frames * 1e6;
        std::nth_element(engine.begin(), engine.begin() + static_cast<std::ptrdiff_t>(engine.size() / 2), engine.end());
        state.counters["engine_us"] = engine.empty() ? 0 : engine[engine.size() / 2] * 1e6;
    }
};

// The floor's quads: each sprite's transform, its rectangle in its object's space and the corners of its picture,
// worked out once, and written each frame into a list whose order, batch and indices were worked out once too.
struct FloorQuads {
    struct Quad {
        const Transform* transform;
        Rect local;
        Vec2 uv0, uv1;
    };
    std::vector<Quad> quads;

    explicit FloorQuads(std::span<Renderer* const> order) {
        for (Renderer* r : order) {
            const Sprite& sprite = *static_cast<SpriteRenderer*>(r)->GetSprite();
            const Vec2 size = sprite.Size(), pivot = sprite.Pivot();
            quads.push_back({&r->GetTransform(),
                             {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
                             sprite.UvMin(),
                             sprite.UvMax()});
        }
    }

    // Each quad's four corners from its transform, into the list's vertices.
    [[gnu::always_inline]] void Write(DrawList& list) const {
        constexpr Color32 white{255, 255, 255, 255};
        Vertex* v = list.vertices.data();
        for (const Quad& q : quads) {
            const Mat4& m = q.transform->LocalToWorld();
            const Rect r = q.local;
            const auto at = [&](float x, float y, float u, float w) {
                const Vec3 p = m.MultiplyPoint({x, y, 0});
                *v++ = {p.x, p.y, p.z, u, w, white};
            };
            at(r.x, r.y, q.uv0.x, q.uv0.y);
            at(r.x + r.width, r.y, q.uv1.x, q.uv0.y);
            at(r.x + r.width, r.y + r.height, q.uv1.x, q.uv1.y);
            at(r.x, r.y + r.height, q.uv0.x, q.uv1.y);
        }
    }
};

// Sorting, building the list and handing it over, for sprites that moved since the last frame.
void DrawOurs(benchmark::State& state) {
    Scene scene;
    scene.camera->Render(); // uploads the atlas and makes the target
    Graphics::Finish();
    const Mirrowen::Bench::GameThreadOnItsOwnCore apart;
    Split split;
    split.Start();
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        const double start = ThreadSeconds();
        scene.camera->Render();
        const double submitted = ThreadSeconds();
        split.Frame(submitted - start, Graphics::TakeDriverSeconds());
        split.Rasterise();
        state.SetIterationTime(submitted - start);
    }
    split.Report(state);
}
BENCHMARK(DrawOurs)->Name("draw/ours")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

// The parts of ours apart, without the driver: sorting the visible renderers, and building their list.
void DrawParts(benchmark::State& state) {
    Scene scene;
    std::vector<Renderer*> order, masks;
    DrawList list;
    int frame = 0;
    double sorting = 0, building = 0;
    // The drawing follows the rasteriser's, which leaves little of the scene in the caches: a walk through more memory
    // than they hold stands in for it, so that the parts are not timed with every renderer at hand.
    for (auto _ : state) {
        Mirrowen::Bench::EmptyTheCaches();
        scene.Move(frame++);
        const double start = ThreadSeconds();
        Graphics::ResolvedOrder(*scene.camera, order);
        Graphics::VisibleMasks(*scene.camera, masks);
        const double sorted = ThreadSeconds();
        BuildDrawList(order, masks, scene.camera->WorldRect(), list);
        const double built = ThreadSeconds();
        sorting += sorted - start;
        building += built - sorted;
        state.SetIterationTime(built - start);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["sort_us"] = sorting / frames * 1e6;
    state.counters["build_us"] = building / frames * 1e6;
}
BENCHMARK(DrawParts)->Name("draw/ours_parts")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);

// The floor's side of a scene: its list, built once, the quads written into it, and where it is handed over.
struct Floor {
    DrawList list;
    std::vector<Renderer*> order;
    std::optional<FloorQuads> quads;
    Gl::Target target{};
    int viewport[4] = {};
    Color clear;

    // False when the scene is not one batch of one quad a sprite, which the floor's list takes it to be.
    bool Set(Scene& scene) {
        scene.Move(0);
        order = Graphics::ResolvedOrder(*scene.camera);
        BuildDrawList(order, {}, scene.camera->WorldRect(), list);
        if (list.batches.size() != 1 || list.vertices.size() != order.size() * 4)
            return false;
        quads.emplace(order);
        scene.camera->Render(); // uploads the atlas and makes the target
        Graphics::Finish();
        target = {Gl::FramebufferOf(*scene.target), scene.target->Width(), scene.target->Height()};
        viewport[2] = target.width;
        viewport[3] = target.height;
        clear = scene.camera->backgroundColor;
        return true;
    }
    void Draw(const Scene& scene) {
        quads->Write(list);
        list.world = scene.camera->WorldRect();
        Graphics::Available(); // the context made current, as every drawing does
        Gl::Execute(list, target, viewport, &clear);
    }
};

// The floor: the same quads each frame, written straight from the moving transforms into a list whose order, batch
// and indices were worked out once (the groups' orders never change here), and handed over by the backend itself.
void DrawFloor(benchmark::State& state) {
    Scene scene;
    Floor floor;
    if (!floor.Set(scene))
        return state.SkipWithError("the scene is not one batch of one quad a sprite");
    const Mirrowen::Bench::GameThreadOnItsOwnCore apart;
    Split split;
    split.Start();
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        const double start = ThreadSeconds();
        floor.Draw(scene);
        const double submitted = ThreadSeconds();
        split.Frame(submitted - start, Graphics::TakeDriverSeconds());
        split.Rasterise();
        state.SetIterationTime(submitted - start);
    }
    split.Report(state);
}
BENCHMARK(DrawFloor)->Name("draw/floor")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

// Ours and the floor frame by frame in turn, each handed over to the driver and rasterised, so that a busy machine
// (another program, the rasteriser's threads, the clock's speed) weighs on both alike: the fairest of the three for
// their ratio. Both draw the same scene into the same target; ours writes over what moved since its own last drawing,
// which is every sprite, as in draw/ours. `ours_us` and `floor_us` are the median frames' `engine_us`, `ratio` theirs,
// `ratio_of_rounds` the median of each round's ratio and `lists_kept` the share of ours' drawings that wrote over its
// kept list.
void DrawInTurn(benchmark::State& state) {
    Scene scene;
    Floor theFloor;
    if (!theFloor.Set(scene))
        return state.SkipWithError("the scene is not one batch of one quad a sprite");
    const Mirrowen::Bench::GameThreadOnItsOwnCore apart;
    Split ours, floor;
    ours.Start();
    const KeptListCounts listsBefore = CameraListCounts();
    int frame = 1;
    for (auto _ : state) {
        double took = 0;
        for (const bool floorsTurn : {false, true}) {
            scene.Move(frame++);
            const double start = ThreadSeconds();
            if (floorsTurn)
                theFloor.Draw(scene);
            else
                scene.camera->Render();
            const double submitted = ThreadSeconds();
            (floorsTurn ? floor : ours).Frame(submitted - start, Graphics::TakeDriverSeconds());
            (floorsTurn ? floor : ours).Rasterise();
            took += submitted - start;
        }
        state.SetIterationTime(took);
    }
    Graphics::TimeDriver(false);
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v.empty() ? 0 : v[v.size() / 2] * 1e6;
    };
    // Each round's ratio, of ours' frame to the floor's that followed it, which moves less than the medians' when the
    // machine grows busier or quieter over the run: the rounds' median. A frame whose rest fell to zero or below (the
    // thread taken off its core inside a driver's call) tells no ratio and is left out.
    std::vector<double> rounds;
    for (std::size_t i = 0; i < ours.engine.size() && i < floor.engine.size(); ++i)
        if (ours.engine[i] > 0 && floor.engine[i] > 0)
            rounds.push_back(ours.engine[i] / floor.engine[i]);
    state.counters["ratio_of_rounds"] = median(rounds) / 1e6;
    const double oursUs = median(ours.engine), floorUs = median(floor.engine);
    state.counters["ours_us"] = oursUs;
    state.counters["floor_us"] = floorUs;
    state.counters["ratio"] = floorUs > 0 ? oursUs / floorUs : 0;
    // The share of ours' drawings that wrote over the kept list: below 1, ours built its list afresh in some frames.
    const KeptListCounts lists = CameraListCounts();
    state.counters["lists_kept"] = static_cast<double>(lists.writtenOver - listsBefore.writtenOver) /
                                   static_cast<double>(std::max<std::uint64_t>(1, lists.drawn - listsBefore.drawn));
}
BENCHMARK(DrawInTurn)->Name("draw/in_turn")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

// The lists alone, without the driver: ours written over the camera's last list (sorting groups checked, renderers
// walked, corners written where they moved) against the floor's corners written from the moving transforms, frame by
// frame in turn, so that a busy machine weighs on both alike. Each frame follows a walk through more memory than the
// caches hold, as DrawParts does; `ours_us` and `floor_us` are their median frames.
void DrawLists(benchmark::State& state) {
    Scene scene;
    scene.Move(0);
    const std::vector<Renderer*> order = Graphics::ResolvedOrder(*scene.camera);
    DrawList floorList;
    BuildDrawList(order, {}, scene.camera->WorldRect(), floorList);
    const FloorQuads quads(order);
    LiveRenderers live;
    live.CollectIfChanged();
    BuildCameraList(*scene.camera, live, {});
    const std::uint64_t writtenOver = CameraListCounts().writtenOver;
    std::vector<double> ours, floor;
    int frame = 1;
    for (auto _ : state) {
        double took = 0;
        for (const bool floorsTurn : {false, true}) {
            Mirrowen::Bench::EmptyTheCaches();
            scene.Move(frame++);
            const double start = ThreadSeconds();
            if (floorsTurn) {
                quads.Write(floorList);
                benchmark::DoNotOptimize(floorList.vertices.data());
            } else {
                live.CollectIfChanged();
                benchmark::DoNotOptimize(BuildCameraList(*scene.camera, live, {}).vertices.data());
            }
            const double end = ThreadSeconds();
            (floorsTurn ? floor : ours).push_back(end - start);
            took += end - start;
        }
        state.SetIterationTime(took);
    }
    if (CameraListCounts().writtenOver - writtenOver != ours.size())
        return state.SkipWithError("a list of ours was built afresh");
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v.empty() ? 0 : v[v.size() / 2] * 1e6;
    };
    state.counters["ours_us"] = median(ours);
    state.counters["floor_us"] = median(floor);
}
BENCHMARK(DrawLists)->Name("draw/lists")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(500);

} // namespace
