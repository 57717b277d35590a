// Drawing 500 moving sprites in sorting groups over a background at 1280 x 720, against the floor of the same
// quads drawn from one ready buffer in one call.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"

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

void DrawOurs(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.camera->Render();
        Graphics::Finish();
    }
    state.counters["draw calls"] = Graphics::TakeDrawCallCount() / static_cast<double>(state.iterations());
}
BENCHMARK(DrawOurs)->Name("draw/ours")->Unit(benchmark::kMillisecond);

GLuint Shader(GLenum kind, const char* text) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
}

void DrawFloor(benchmark::State& state) {
    Scene scene;
    scene.Move(0);
    // The same quads, built once, uploaded once.
    std::vector<Renderer*> order = Graphics::ResolvedOrder(*scene.camera);
    DrawList list;
    BuildDrawList(order, {}, scene.camera->WorldRect(), list);
    scene.camera->Render(); // uploads the atlas and makes the target
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, R"(
attribute vec3 aPos; attribute vec2 aUv; attribute vec4 aColor; uniform vec4 uView;
varying vec2 vUv; varying vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = vec4((aPos.xy - uView.xy) / uView.zw * 2.0 - 1.0, 0.0, 1.0); }
)"));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, R"(
precision mediump float; uniform sampler2D uTex; varying vec2 vUv; varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTex, vUv) * vColor; }
)"));
    glBindAttribLocation(program, 0, "aPos");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * 4), list.indices.data(),
                 GL_STATIC_DRAW);
    const GLuint texture = list.batches.front().texture->GpuHandle();
    GLint fb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(fb));
        glViewport(0, 0, 1280, 720);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        glUniform4f(glGetUniformLocation(program, "uView"), list.world.x, list.world.y, list.world.width,
                    list.world.height);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(20));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices.size()), GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
}
BENCHMARK(DrawFloor)->Name("draw/floor")->Unit(benchmark::kMillisecond);

} // namespace
