// The GL ES 2 backend: one context for the process, shader programs by name and keywords, texture uploads, render
// targets with a stencil buffer, and the execution of draw lists.
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_image.hpp"
#include "engine/render/gl/backend.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/widget_renderer.hpp"

namespace Mirrowen::Engine::Gl {

namespace {

const char* VertexSource = R"(
attribute vec3 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uView;
uniform float uPerspective;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // A perspective view brings its distance in z, so that the picture's pixels follow the perspective.
    float w = uPerspective > 0.5 ? aPos.z : 1.0;
    gl_Position = vec4(((aPos.xy - uView.xy) / uView.zw * 2.0 - 1.0) * w, 0.0, w);
}
)";

const char* FragmentSource = R"(
precision mediump float;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uCutoff;
uniform float uLevel;
uniform vec4 uRect;
uniform vec2 uTexSize;
uniform float uAngle;
uniform float uRadian;
varying vec2 vUv;
varying vec4 vColor;
void main() {
#ifdef PLAIN_COLOR
    vec4 c = vColor * uColor;
#else
    vec4 c = texture2D(uTex, vUv) * vColor * uColor;
#endif
#ifdef LEVEL
    // Where the pixel is in the sprite's own rectangle, and how far above the liquid's top: the top goes through the
    // level at the middle, stays level in the world as the sprite turns, and rises towards the sides.
    // Measured in texels, so that a tall sprite turns as the world does.
    if (uLevel <= 0.0) discard;
    vec2 extent = max(uRect.zw - uRect.xy, vec2(1e-6));
    vec2 size = extent * uTexSize;
    vec2 p = ((vUv - uRect.xy) / extent - vec2(0.5, uLevel)) * size;
    float ca = cos(uAngle), sa = sin(uAngle);
    vec2 w = vec2(ca * p.x - sa * p.y, sa * p.x + ca * p.y);
    if (w.y > tan(radians(uRadian)) * w.x * w.x / size.x) discard;
#endif
#ifdef MASK
    if (c.a <= uCutoff) discard;
#endif
    gl_FragColor = c;
}
)";

struct Program {
    GLuint id = 0;
    GLint view = -1, perspective = -1, tex = -1, color = -1, cutoff = -1, level = -1, rect = -1, texSize = -1,
          angle = -1, radian = -1;
    // The values its uniforms hold, as last set here (only the drawing sets them), so that a batch sets only what
    // differs from the batch before. Unset values are NaN, which equals nothing.
    struct Uniforms {
        static constexpr float None = std::numeric_limits<float>::quiet_NaN();
        std::array<float, 4> view{None, None, None, None}, color{None, None, None, None}, rect{None, None, None, None};
        std::array<float, 2> texSize{None, None};
        float perspective = None, cutoff = None, level = None, angle = None, radian = None;
        bool texUnit = false;
    };
    mutable Uniforms set;
};

// The driver's time inside its calls: setting its state, the uploads, clears and draws, and making the context
// current. A software driver transforms and bins the triangles there, and may rasterise; that time is the driver's,
// not the engine's. Measured on the monotonic clock, which costs a few tens of nanoseconds a reading, and only while
// asked; a call timed inside another is counted once, with it.
bool timingDriver = false;
std::chrono::nanoseconds driverTime{0};
int driverDepth = 0;

struct DriverCall {
    bool counted;
    std::chrono::steady_clock::time_point start;
    DriverCall() : counted(timingDriver) {
        if (counted && driverDepth++ == 0)
            start = std::chrono::steady_clock::now();
    }
    ~DriverCall() {
        if (counted && --driverDepth == 0)
            driverTime += std::chrono::steady_clock::now() - start;
    }
    DriverCall(const DriverCall&) = delete;
    DriverCall& operator=(const DriverCall&) = delete;
};

// One call a list hands the driver, worked out with the others before any of them is made (Execute): the engine's
// work of a list is done in one walk, which finds the batches' textures and materials in the caches as it asks for
// them, and what the driver is then handed is these calls alone, in the order they were worked out in.
enum class Call : std::uint8_t { UseProgram, Uniform1, Uniform2, Uniform4, Sampler, ClearStencil, Draw };
// How the colour and the stencil are written: a mask's stencil, colour alone, or colour where the stencil is set or
// where it is not.
enum class Writes : std::uint8_t { Unknown, Stencil, Colour, Inside, Outside };
// Four to a line: a list's calls are written and read again in one stretch, and most of them are its batches' draws,
// one each, with the texture it binds and how it writes colour and stencil. A uniform of four values takes the record
// after its own for them.
struct DriverOp {
    Call call = Call::Draw;
    Writes writes = Writes::Unknown; // a draw's
    // A uniform's location, a program, or the texture a draw binds.
    std::uint32_t arg = 0;
    struct Range {
        std::uint32_t count, first; // indices
    };
    union {
        std::array<float, 2> value{}; // a uniform's one or two values
        Range range;                  // a draw's
    };
    GLint At() const { return static_cast<GLint>(arg); }
};
static_assert(sizeof(DriverOp) == 16);

DriverOp& Push(std::vector<DriverOp>& ops, Call call, std::uint32_t arg = 0) {
    DriverOp& op = ops.emplace_back();
    op.call = call;
    op.arg = arg;
    return op;
}

void PushDraw(std::vector<DriverOp>& ops, GLuint texture, Writes writes, std::uint32_t count, std::uint32_t first) {
    DriverOp& op = Push(ops, Call::Draw, texture);
    op.writes = writes;
    op.range = {count, first};
}

// Adds the setting of a uniform when its value differs from the one it holds.
void SetUniform(std::vector<DriverOp>& ops, GLint at, std::array<float, 4>& held, const std::array<float, 4>& value) {
    if (at < 0 || held == value)
        return;
    held = value;
    Push(ops, Call::Uniform4, static_cast<std::uint32_t>(at));
    static_assert(sizeof value == sizeof(DriverOp));
    std::memcpy(static_cast<void*>(&ops.emplace_back()), value.data(), sizeof value);
}
void SetUniform(std::vector<DriverOp>& ops, GLint at, std::array<float, 2>& held, const std::array<float, 2>& value) {
    if (at < 0 || held == value)
        return;
    held = value;
    Push(ops, Call::Uniform2, static_cast<std::uint32_t>(at)).value = value;
}
void SetUniform(std::vector<DriverOp>& ops, GLint at, float& held, float value) {
    if (at < 0 || held == value)
        return;
    held = value;
    Push(ops, Call::Uniform1, static_cast<std::uint32_t>(at)).value[0] = value;
}

// What the drawing last left set in the context, so that each setting is made only when it is not known to hold
// already: most lists of a frame draw into the same target with the same fixed state and end as the one before them
// ended. Anything here that sets any of it otherwise goes through these setters or forgets what it touched, and a
// context set up afresh knows nothing.
struct KnownState {
    int scissor = -1, stencilTest = -1, blend = -1, colourWrites = -1; // -1 unknown, else off or on
    // No depth test or culling, the blend function, the three vertex arrays and texture unit 0: set once a context.
    bool fixed = false;
    std::optional<GLuint> program, framebuffer, texture, stencilMask;
    std::optional<GLenum> stencilFunc, stencilPass; // the stencil's test (against 1) and what passing it writes
    std::optional<std::array<GLint, 4>> viewport;
};
KnownState known;

void Switch(GLenum capability, int& held, bool on) {
    if (held == static_cast<int>(on))
        return;
    held = on;
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}
void ColourWrites(bool on) {
    if (known.colourWrites == static_cast<int>(on))
        return;
    known.colourWrites = on;
    const GLboolean b = on ? GL_TRUE : GL_FALSE;
    glColorMask(b, b, b, b);
}
void StencilMask(GLuint mask) {
    if (known.stencilMask == mask)
        return;
    known.stencilMask = mask;
    glStencilMask(mask);
}
void StencilFunc(GLenum func) {
    if (known.stencilFunc == func)
        return;
    known.stencilFunc = func;
    glStencilFunc(func, 1, 0xFF);
}
void StencilPass(GLenum op) {
    if (known.stencilPass == op)
        return;
    known.stencilPass = op;
    glStencilOp(GL_KEEP, GL_KEEP, op);
}
void BindTexture(GLuint texture) {
    if (known.texture == texture)
        return;
    known.texture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}
void BindFramebuffer(GLuint framebuffer) {
    if (known.framebuffer == framebuffer)
        return;
    known.framebuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}
void Viewport(const std::array<GLint, 4>& at) {
    if (known.viewport == at)
        return;
    known.viewport = at;
    glViewport(at[0], at[1], at[2], at[3]);
}

// How colour and stencil are written from here on.
void SetWrites(Writes writes) {
    if (writes == Writes::Stencil) {
        Switch(GL_STENCIL_TEST, known.stencilTest, true);
        ColourWrites(false);
        StencilMask(0xFF);
        StencilFunc(GL_ALWAYS);
        StencilPass(GL_REPLACE);
    } else {
        ColourWrites(true);
        StencilMask(0);
        if (writes == Writes::Colour) {
            Switch(GL_STENCIL_TEST, known.stencilTest, false);
        } else {
            Switch(GL_STENCIL_TEST, known.stencilTest, true);
            StencilFunc(writes == Writes::Inside ? GL_EQUAL : GL_NOTEQUAL);
            StencilPass(GL_KEEP);
        }
    }
}

// Makes the calls worked out for a list, as they were worked out: a draw binds its texture, and sets how colour and
// stencil are written where that differs from the draw before it, or a stencil was cleared since.
void Hand(std::span<const DriverOp> ops, int& drawCalls) {
    Writes writes = Writes::Unknown;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DriverOp& op = ops[i];
        switch (op.call) {
        case Call::UseProgram:
            if (known.program != op.arg) {
                known.program = op.arg;
                glUseProgram(op.arg);
            }
            break;
        case Call::Uniform1:
            glUniform1f(op.At(), op.value[0]);
            break;
        case Call::Uniform2:
            glUniform2f(op.At(), op.value[0], op.value[1]);
            break;
        case Call::Uniform4: {
            float v[4];
            std::memcpy(v, static_cast<const void*>(&ops[++i]), sizeof v);
            glUniform4f(op.At(), v[0], v[1], v[2], v[3]);
            break;
        }
        case Call::Sampler:
            glUniform1i(op.At(), 0);
            break;
        case Call::ClearStencil:
            Switch(GL_STENCIL_TEST, known.stencilTest, false);
            StencilMask(0xFF);
            glClear(GL_STENCIL_BUFFER_BIT);
            writes = Writes::Unknown;
            break;
        case Call::Draw:
            BindTexture(op.arg);
            if (op.writes != writes) {
                writes = op.writes;
                SetWrites(writes);
            }
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(op.range.count), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(op.range.first) * sizeof(std::uint32_t)));
            ++drawCalls;
            break;
        }
    }
}

struct State {
    bool tried = false, ok = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownWindow = false;
    std::map<std::string, Program, std::less<>> programs; // by the defines of their variant
    const Program* maskProgram = nullptr;                 // the one a mask's stencil is drawn with, once made
    // Vertex and index buffers, used in turn: a list refills the storage of the one drawn several lists before it,
    // which the driver has long finished with, so neither waits on the other nor gets new storage each frame.
    struct Stream {
        GLuint vbo = 0, ibo = 0;
        std::size_t vboBytes = 0, iboBytes = 0;
    };
    std::array<Stream, 8> streams;
    std::size_t nextStream = 0;
    GLuint white = 0;
    std::vector<Color32> unpacked; // where packed pictures are unpacked for their upload
    struct Framebuffer {
        GLuint id = 0, stencil = 0;
    };
    std::unordered_map<std::uint32_t, Framebuffer> framebuffers; // by render target handle
    int drawCalls = 0;
    // Counts the contexts set up in this process, so that an upload made in an earlier one is made again.
    std::uint32_t generation = 0;
};

State& S() {
    static State s;
    return s;
}

GLuint Compile(GLenum kind, const std::string& source) {
    GLuint sh = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(sh, 1, &text, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(sh, sizeof log, nullptr, log);
        LogError("a shader did not compile: {}", log);
    }
    return sh;
}

const Program& ProgramFor(std::string_view shader, const std::set<std::string>* keywords, bool mask) {
    // Asked once a batch: the defines are written into memory kept for it, and an existing variant is found by them.
    static std::string defines;
    defines.clear();
    if (shader == "Unlit/Color")
        defines += "#define PLAIN_COLOR\n";
    else if (shader == "Sprites/Level")
        defines += "#define LEVEL\n";
    if (mask)
        defines += "#define MASK\n";
    if (keywords)
        for (const std::string& k : *keywords)
            defines.append("#define ").append(k).append("\n");
    if (auto it = S().programs.find(std::string_view(defines)); it != S().programs.end())
        return it->second;
    Program& p = S().programs[defines];
    p.id = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, defines + FragmentSource);
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glBindAttribLocation(p.id, 0, "aPos");
    glBindAttribLocation(p.id, 1, "aUv");
    glBindAttribLocation(p.id, 2, "aColor");
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    p.view = glGetUniformLocation(p.id, "uView");
    p.perspective = glGetUniformLocation(p.id, "uPerspective");
    p.tex = glGetUniformLocation(p.id, "uTex");
    p.color = glGetUniformLocation(p.id, "uColor");
    p.cutoff = glGetUniformLocation(p.id, "uCutoff");
    p.level = glGetUniformLocation(p.id, "uLevel");
    p.rect = glGetUniformLocation(p.id, "uRect");
    p.texSize = glGetUniformLocation(p.id, "uTexSize");
    p.angle = glGetUniformLocation(p.id, "uAngle");
    p.radian = glGetUniformLocation(p.id, "uRadian");
    return p;
}

// What a batch drawn with the material takes of it, worked out again only when the material changed or the context is
// another: the values every batch starts from, as looking each up in its values gives them, and its program, found
// when first asked for (a mask's stencil is drawn with a program of its own). The working out lies apart from the
// drawing's loop, which mostly finds them standing.
[[gnu::noinline, gnu::cold]] void WorkOutDrawn(const Material& m, std::uint32_t context, Material::Drawn& d) {
    d = {};
    if (const MaterialValues& v = m.Values(); !v.IsEmpty()) {
        d.tint = v.GetColor(MaterialProperties::Color, d.tint);
        d.level = v.GetFloat(MaterialProperties::Level, d.level);
        d.rect = v.GetVector(MaterialProperties::LocalRectangle, d.rect);
        d.angle = v.GetFloat(MaterialProperties::Angle, d.angle);
        d.radian = v.GetFloat(MaterialProperties::Radian, d.radian);
        d.hasMainTex = v.HasTexture(MaterialProperties::MainTex);
        if (d.hasMainTex)
            d.mainTex = v.GetTexture(MaterialProperties::MainTex);
    }
    d.changes = m.Changes();
    d.context = context;
}

inline Material::Drawn& DrawnOf(const Material& m, std::uint32_t context) {
    Material::Drawn& d = m.DrawnKept();
    if (d.changes != m.Changes() || d.context != context) [[unlikely]]
        WorkOutDrawn(m, context, d);
    return d;
}

// What a renderer's own values override of its material's.
[[gnu::noinline]] void Override(const MaterialValues& o, Color& tint, float& level, Vec4& rect, float& angle,
                                float& radian, const Texture*& texture) {
    tint = o.GetColor(MaterialProperties::Color, tint);
    level = o.GetFloat(MaterialProperties::Level, level);
    rect = o.GetVector(MaterialProperties::LocalRectangle, rect);
    angle = o.GetFloat(MaterialProperties::Angle, angle);
    radian = o.GetFloat(MaterialProperties::Radian, radian);
    if (Ref<Texture> t = o.GetTexture(MaterialProperties::MainTex))
        texture = t.Get();
}

// Puts data into the bound buffer, keeping its storage while the data fits: new storage each frame would cost the
// driver an allocation a frame. It grows by half again, so a list that grows a little does not grow it each time.
void Fill(GLenum kind, std::size_t& capacity, const void* data, std::size_t bytes) {
    const DriverCall call;
    if (bytes > capacity) {
        capacity = std::max<std::size_t>(bytes + bytes / 2, 64 * 1024);
        glBufferData(kind, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(kind, 0, static_cast<GLsizeiptr>(bytes), data);
}

void FreeReleased() {
    for (const Texture::ReleasedHandle& h : Texture::TakeReleasedHandles()) {
        GLuint t = h.handle;
        if (h.context == S().generation) {
            glDeleteTextures(1, &t);
            if (known.texture == t) // the binding went with it
                known.texture.reset();
        }
    }
}

// A texture's picture handed to the driver, when it was not yet or changed since, or its handle is of a context gone.
[[gnu::noinline, gnu::cold]] GLuint UploadNow(const Texture* t, bool sameContext) {
    // A handle of a context that went away names nothing, or another texture, in this one.
    GLuint id = sameContext ? t->GpuHandle() : 0;
    {
        const DriverCall call;
        if (!id)
            glGenTextures(1, &id);
        BindTexture(id);
        const GLint filter = t->Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = t->Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    const std::span<const Color32> pixels = t->UploadPixels(S().unpacked);
    if (!pixels.empty() || !sameContext) {
        const DriverCall call;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->Width(), t->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
    }
    t->SetGpuHandle(id, t->Version(), S().generation);
    t->Uploaded();
    return id;
}

GLuint Upload(const Texture* t, const State& s) {
    if (!t)
        return s.white;
    const bool sameContext = t->GpuContext() == s.generation;
    if (!t->NeedsUpload() && sameContext) [[likely]]
        return t->GpuHandle();
    return UploadNow(t, sameContext);
}

// Without a display SDL's off-screen driver gives a real GL context (Mesa's software driver). Its pictures are small
// and drawn now and then, so the software driver draws them on the calling thread instead of starting a thread per
// core that would idle to the end of the process. It reads its thread count from the environment, which is given it
// here, while the program loads: the environment may be written only while no other thread can be reading it, and by
// the first drawing workers are drawing pictures, whose first call into SDL reads it (a variable added then moves the
// list of variables, and a thread walking the old list reads freed memory). Only a process that cannot open a window
// is given the count, so that a window's driver keeps its own. Whoever sets the count keeps it.
const bool offscreenDriverThreads = [] {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    const bool noWindow =
        forced ? std::string_view(forced) == "offscreen" : !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    return noWindow && setenv("LP_NUM_THREADS", "0", 0) == 0;
}();

bool MakeOffscreen() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            LogError("no drawing context: {}", SDL_GetError());
            return false;
        }
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    S().window = SDL_CreateWindow("Mirrowen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!S().window) {
        LogError("no drawing context: {}", SDL_GetError());
        return false;
    }
    S().context = SDL_GL_CreateContext(S().window);
    if (!S().context) {
        LogError("no drawing context: {}", SDL_GetError());
        SDL_DestroyWindow(S().window);
        S().window = nullptr;
        return false;
    }
    S().ownWindow = true;
    return true;
}

void SetUp() {
    static std::uint32_t contexts = 0;
    S().generation = ++contexts;
    known = {};
    for (State::Stream& stream : S().streams) {
        stream = {};
        glGenBuffers(1, &stream.vbo);
        glGenBuffers(1, &stream.ibo);
    }
    glGenTextures(1, &S().white);
    BindTexture(S().white);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

} // namespace

bool EnsureContext() {
    State& s = S();
    if (s.ok) {
        const DriverCall call;
        SDL_GL_MakeCurrent(s.window, s.context);
        return true;
    }
    if (s.tried)
        return false;
    s.tried = true;
    if (!MakeOffscreen())
        return false;
    SetUp();
    s.ok = true;
    return true;
}

void AdoptWindowContext(SDL_Window* window, SDL_GLContext context) {
    State& s = S();
    if (s.ok && s.ownWindow) {
        // Uploads of the off-screen context do not carry over: start afresh in the window's.
        SDL_GL_DeleteContext(s.context);
        SDL_DestroyWindow(s.window);
        s.programs.clear();
        s.maskProgram = nullptr;
        s.framebuffers.clear();
    }
    s.window = window;
    s.context = context;
    s.ownWindow = false;
    s.tried = s.ok = true;
    SDL_GL_MakeCurrent(window, context);
    SetUp();
}

void ForgetWindowContext() {
    State& s = S();
    s = State{};
    known = {};
}

unsigned FramebufferOf(const RenderTarget& target) {
    State& s = S();
    // The target holds its own, for the context it was made in; one of an earlier context names nothing in this one,
    // or another target's.
    if (const unsigned fb = target.GpuFramebuffer(s.generation))
        return fb;
    GLuint tex = 0, fb = 0, stencil = 0;
    glGenTextures(1, &tex);
    BindTexture(tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.Width(), target.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.Width(), target.Height());
    glGenFramebuffers(1, &fb);
    BindFramebuffer(fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("a render target of {} x {} could not be made", target.Width(), target.Height());
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    target.SetGpu(tex, fb, s.generation);
    s.framebuffers[tex] = {fb, stencil};
    return fb;
}

namespace {
// Whether a batch of a flat view can touch the part of the target its framebuffer holds: its corners, taken to the
// target's pixels, reach within a pixel of it. Shaders only take pixels away from what the corners span.
[[gnu::noinline]] bool Reaches(const DrawList& list, const DrawBatch& b, const Target& target, const int viewport[4]) {
    if (b.count == 0 || list.world.width == 0 || list.world.height == 0)
        return false;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (std::uint32_t i = b.first; i < b.first + b.count && i < list.indices.size(); ++i) {
        const Vertex& v = list.vertices[list.indices[i]];
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    const float sx = static_cast<float>(viewport[2]) / list.world.width,
                sy = static_cast<float>(viewport[3]) / list.world.height;
    float left = viewport[0] + (x0 - list.world.x) * sx, right = viewport[0] + (x1 - list.world.x) * sx;
    float bottom = viewport[1] + (y0 - list.world.y) * sy, top = viewport[1] + (y1 - list.world.y) * sy;
    if (left > right)
        std::swap(left, right);
    if (bottom > top)
        std::swap(bottom, top);
    return right >= target.x - 1.f && left <= target.x + target.partWidth + 1.f && top >= target.y - 1.f &&
           bottom <= target.y + target.partHeight + 1.f;
}
} // namespace

void Execute(const DrawList& list, const Target& target, const int viewport[4], const Color* clear, bool blend) {
    State& s = S();
    FreeReleased();
    // The calls are worked out into memory kept for the next list, so that a frame's drawing needs none of its own; a
    // list executed while another is worked out (none is, today) would work in its own.
    static std::vector<DriverOp> keptOps;
    static bool opsTaken = false;
    std::vector<DriverOp> ownOps;
    std::vector<DriverOp>& ops = opsTaken ? ownOps : keptOps;
    struct Taking {
        bool& taken;
        bool was;
        ~Taking() { taken = was; }
    } taking{opsTaken, opsTaken};
    opsTaken = true;
    ops.clear();
    // Where a batch differs from the one before, its texture and material are read: the drawing of a room finds few
    // of them in the caches, and asked for some batches ahead, they are not waited for one by one. The driver is
    // handed nothing while they are read, which would push them out again.
    constexpr std::size_t FetchAheadBatches = 8;
    const auto fetchBatch = [&list](std::size_t i) {
        if (i >= list.batches.size())
            return;
        const DrawBatch& b = list.batches[i];
        if (const auto* t = reinterpret_cast<const char*>(b.texture))
            for (std::size_t offset = 0; offset < std::min<std::size_t>(sizeof(Texture), 256); offset += 64)
                __builtin_prefetch(t + offset);
        if (b.material)
            __builtin_prefetch(&b.material->DrawnKept());
    };
    for (std::size_t i = 0; i < FetchAheadBatches; ++i)
        fetchBatch(i);
    // State is set only where a batch differs from the one before: the program and its uniforms here, the texture and
    // how the stencil and colour are written as the draws are handed over. A texture not uploaded yet is uploaded as it
    // is met, before any of the list is drawn; each draw binds its own texture whatever the uploads left bound.
    const Program* current = nullptr;
    // Consecutive batches mostly share a material, which no batch changes.
    const Material* lastMaterial = nullptr;
    Material::Drawn* lastDrawn = nullptr;
    const DrawBatch* before = nullptr; // the last batch drawn
    for (const DrawBatch& b : list.batches) {
        fetchBatch(static_cast<std::size_t>(&b - list.batches.data()) + FetchAheadBatches);
        if (b.kind == DrawBatch::Kind::ClearStencil) {
            Push(ops, Call::ClearStencil);
            continue;
        }
        if (!target.Whole() && !list.perspective && !Reaches(list, b, target, viewport))
            continue;
        const bool mask = b.kind == DrawBatch::Kind::WriteStencil;
        const Writes now = mask                               ? Writes::Stencil
                           : b.stencil == StencilTest::Off    ? Writes::Colour
                           : b.stencil == StencilTest::Inside ? Writes::Inside
                                                              : Writes::Outside;
        // Drawn as the batch before but for its picture, stencil and indices: the same material and kind, so the same
        // program, at the same cutoff, neither overriding anything, with no uniform that follows the picture's size.
        // Every uniform holds its value already.
        if (before && b.material == before->material && b.kind == before->kind && !b.overrides && !before->overrides &&
            b.alphaCutoff == before->alphaCutoff && current->rect < 0) [[likely]] {
            const Texture* texture = b.texture;
            if (lastDrawn && lastDrawn->hasMainTex)
                if (Ref<Texture> t = lastDrawn->mainTex)
                    texture = t.Get();
            PushDraw(ops, b.picture ? b.picture : Upload(texture, s), now, b.count, b.first);
            before = &b;
            continue;
        }
        before = &b;
        const Program* program = nullptr;
        if (b.material != lastMaterial) {
            lastMaterial = b.material;
            lastDrawn = b.material ? &DrawnOf(*b.material, s.generation) : nullptr;
        }
        Material::Drawn* drawn = lastDrawn;
        if (mask) {
            if (!s.maskProgram)
                s.maskProgram = &ProgramFor("Sprites/Default", nullptr, true);
            program = s.maskProgram;
        } else {
            if (!drawn->program)
                drawn->program = &ProgramFor(b.material->Shader(), &b.material->Keywords(), false);
            program = static_cast<const Program*>(drawn->program);
        }
        const Program& p = *program;
        Program::Uniforms& held = p.set;
        Color tint = Color::White();
        const Texture* texture = b.texture;
        float level = 1, angle = 0, radian = 0;
        Vec4 rect{0, 0, 1, 1};
        if (drawn) {
            tint = drawn->tint;
            level = drawn->level;
            rect = drawn->rect;
            angle = drawn->angle;
            radian = drawn->radian;
            if (drawn->hasMainTex)
                if (Ref<Texture> t = drawn->mainTex)
                    texture = t.Get();
        }
        if (b.overrides)
            Override(*b.overrides, tint, level, rect, angle, radian, texture);
        const bool sized = !b.picture && texture && texture->Width() > 0 && texture->Height() > 0;
        const std::array<float, 2> texSize{sized ? static_cast<float>(texture->Width()) : 1.f,
                                           sized ? static_cast<float>(texture->Height()) : 1.f};
        const GLuint picture = b.picture ? b.picture : Upload(texture, s);
        if (&p != current) {
            Push(ops, Call::UseProgram, p.id);
            current = &p;
        }
        SetUniform(ops, p.view, held.view, {list.world.x, list.world.y, list.world.width, list.world.height});
        SetUniform(ops, p.perspective, held.perspective, list.perspective ? 1.f : 0.f);
        if (!held.texUnit) {
            Push(ops, Call::Sampler, static_cast<std::uint32_t>(p.tex));
            held.texUnit = true;
        }
        SetUniform(ops, p.color, held.color,
                   {std::clamp(tint.r, 0.f, 1.f), std::clamp(tint.g, 0.f, 1.f), std::clamp(tint.b, 0.f, 1.f),
                    std::clamp(tint.a, 0.f, 1.f)});
        SetUniform(ops, p.cutoff, held.cutoff, b.alphaCutoff);
        SetUniform(ops, p.level, held.level, level);
        if (p.rect >= 0) {
            SetUniform(ops, p.rect, held.rect, {rect.x, rect.y, rect.z, rect.w});
            SetUniform(ops, p.texSize, held.texSize, texSize);
            SetUniform(ops, p.angle, held.angle, angle);
            SetUniform(ops, p.radian, held.radian, std::clamp(radian, -80.f, 80.f));
        }
        PushDraw(ops, picture, now, b.count, b.first);
    }
    // Room for a few more calls, as the lists keep for their batches: a carried thing that cuts batches in two asks
    // for more calls than any list before, and the frame it does so needs none.
    DrawList::RoomAhead(ops, 64);
    // The hand-over, in one stretch: the target and its state, the list's vertices and indices, and the calls above.
    const DriverCall handOver;
    BindFramebuffer(target.framebuffer);
    Viewport({viewport[0] - target.x, viewport[1] - target.y, viewport[2], viewport[3]});
    // Clearing a part of the target needs the scissor; the whole of it is quicker without.
    const bool part =
        viewport[0] != 0 || viewport[1] != 0 || viewport[2] != target.width || viewport[3] != target.height;
    Switch(GL_SCISSOR_TEST, known.scissor, part);
    if (part)
        glScissor(viewport[0] - target.x, viewport[1] - target.y, viewport[2], viewport[3]);
    StencilMask(0xFF);
    if (clear) {
        glClearColor(std::clamp(clear->r, 0.f, 1.f), std::clamp(clear->g, 0.f, 1.f), std::clamp(clear->b, 0.f, 1.f),
                     std::clamp(clear->a, 0.f, 1.f));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The stencil is cleared where masks begin (a ClearStencil batch), not for every view.
    if (!known.fixed) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glActiveTexture(GL_TEXTURE0);
        known.fixed = true;
    }
    Switch(GL_BLEND, known.blend, blend);
    if (list.batches.empty()) {
        Switch(GL_SCISSOR_TEST, known.scissor, false);
        return;
    }
    State::Stream& stream = s.streams[s.nextStream++ % s.streams.size()];
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    Fill(GL_ARRAY_BUFFER, stream.vboBytes, list.vertices.data(), list.vertices.size() * sizeof(Vertex));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.ibo);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stream.iboBytes, list.indices.data(), list.indices.size() * sizeof(std::uint32_t));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    Hand(ops, s.drawCalls);
    ColourWrites(true);
    Switch(GL_STENCIL_TEST, known.stencilTest, false);
    Switch(GL_SCISSOR_TEST, known.scissor, false);
}

int TakeDrawCalls() {
    const int n = S().drawCalls;
    S().drawCalls = 0;
    return n;
}

} // namespace Mirrowen::Engine::Gl

namespace Mirrowen::Engine {

namespace {

// What a drawing keeps for the next, so that a frame's drawing needs no memory of its own. The drawing under way works
// in it where it lies; a drawing made from one of its cameras' handlers finds it taken, and works in memory of its own
// that goes with it.
template <class T>
struct KeptForNext {
    T value;
    bool taken = false;
};

template <class T>
class Taken {
public:
    explicit Taken(KeptForNext<T>& kept) : kept_(kept.taken ? nullptr : &kept) {
        if (kept_)
            kept_->taken = true;
        else
            own_.emplace();
    }
    ~Taken() {
        if (kept_)
            kept_->taken = false;
    }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;
    T& operator*() { return kept_ ? kept_->value : *own_; }
    T* operator->() { return &**this; }

private:
    KeptForNext<T>* kept_;
    std::optional<T> own_;
};

// What a camera's drawing hands the driver: its list, where on the target, and the colour it clears to first.
struct CameraDraw {
    const DrawList* list = nullptr;
    int viewport[4] = {};
    bool clears = false;
    Color clear;
};

// Builds a camera's list for the target (its size set for the target's already).
CameraDraw BuildCameraInto(Camera& camera, const Gl::Target& target, LiveRenderers& live) {
    CameraDraw out;
    out.viewport[0] = static_cast<int>(std::lround(camera.rect.x * target.width));
    out.viewport[1] = static_cast<int>(std::lround(camera.rect.y * target.height));
    out.viewport[2] = camera.PixelWidth();
    out.viewport[3] = camera.PixelHeight();
    static KeptForNext<std::vector<Renderer*>> keptMasks;
    Taken<std::vector<Renderer*>> masks(keptMasks);
    live.CollectIfChanged(); // a handler before this one may have switched renderers on or off
    VisibleTo(camera, live.masks, *masks);
    DrawList& list = BuildCameraList(camera, live, *masks);
    if (!camera.orthographic)
        ProjectForPerspective(camera, list);
    out.list = &list;
    out.clears = camera.clearFlags == CameraClear::SolidColor;
    out.clear = camera.backgroundColor;
    return out;
}

void Hand(const CameraDraw& d, const Gl::Target& target) {
    Gl::Execute(*d.list, target, d.viewport, d.clears ? &d.clear : nullptr);
}

// A camera with handlers is drawn whole, its list built and handed over between them.
void DrawCameraInto(Camera& camera, const Gl::Target& target, LiveRenderers& live) {
    const int vp[4] = {static_cast<int>(std::lround(camera.rect.x * target.width)),
                       static_cast<int>(std::lround(camera.rect.y * target.height)), camera.PixelWidth(),
                       camera.PixelHeight()};
    CameraImage image(target.framebuffer, target.width, target.height, vp, target.x, target.y, target.Whole());
    struct Drawing { // the image is the camera's for this draw only, however it ends
        Camera& camera;
        ~Drawing() { camera.SetDrawingImage(nullptr); }
    } drawing{camera};
    camera.SetDrawingImage(&image);
    if (camera.OnBeforeDrawing.Size() > 0)
        camera.OnBeforeDrawing.Raise(&camera);
    Hand(BuildCameraInto(camera, target, live), target);
    if (camera.OnImageDone.Size() > 0)
        camera.OnImageDone.Raise(&camera);
}
} // namespace

// Used by the window's file as well.
// Overlay canvases are laid out for the target's size and drawn over the cameras' picture.
// When no camera has handlers, which may draw or read pictures between the lists, every list is built before any is
// handed over, in the same order: the driver, which transforms and bins each list's triangles as it is handed over,
// would otherwise fill the caches between one list's building and the next, and each camera's walk over the same
// kept records would find them afresh.
void DrawCamerasOnto(const Gl::Target& target, std::span<Camera* const> cameras) {
    FeedCanvasScreen(target.width, target.height);
    static KeptForNext<LiveRenderers> kept;
    Taken<LiveRenderers> live(kept);
    const bool handlers = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        return c->OnBeforeDrawing.Size() > 0 || c->OnImageDone.Size() > 0;
    });
    const Rect pixels{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
    const int whole[4] = {0, 0, target.width, target.height};
    // At most as many cameras as views are kept: each camera's list stays where it lies until it is handed over.
    if (!handlers && cameras.size() <= LiveRenderers::MostViews) {
        static KeptForNext<std::vector<CameraDraw>> keptDraws;
        Taken<std::vector<CameraDraw>> draws(keptDraws);
        draws->clear();
        live->views.reserve(LiveRenderers::MostViews);
        for (Camera* c : cameras) {
            c->SetTargetSizeOverride(target.width, target.height);
            draws->push_back(BuildCameraInto(*c, target, *live));
            c->SetTargetSizeOverride(0, 0);
        }
        live->CollectIfChanged();
        const DrawList* overlay = BuildOverlayList(*live, pixels);
        for (const CameraDraw& d : *draws)
            Hand(d, target);
        if (overlay)
            Gl::Execute(*overlay, target, whole, nullptr);
    } else {
        for (Camera* c : cameras) {
            c->SetTargetSizeOverride(target.width, target.height);
            DrawCameraInto(*c, target, *live);
            c->SetTargetSizeOverride(0, 0);
        }
        live->CollectIfChanged();
        if (const DrawList* overlay = BuildOverlayList(*live, pixels))
            Gl::Execute(*overlay, target, whole, nullptr);
    }
    if (target.width != Screen::Width() || target.height != Screen::Height())
        FeedCanvasScreen(Screen::Width(), Screen::Height());
}

bool Graphics::Available() {
    return Gl::EnsureContext();
}

void Graphics::RenderCamera(Camera& camera, RenderTarget& target) {
    if (!Gl::EnsureContext())
        return;
    const Gl::Target t{Gl::FramebufferOf(target), target.Width(), target.Height()};
    camera.SetTargetSizeOverride(target.Width(), target.Height());
    static KeptForNext<LiveRenderers> kept; // as for every camera's drawing
    DrawCameraInto(camera, t, *Taken<LiveRenderers>(kept));
    camera.SetTargetSizeOverride(0, 0);
}

void Graphics::RenderAllCameras(RenderTarget& target) {
    if (!Gl::EnsureContext())
        return;
    const Gl::Target t{Gl::FramebufferOf(target), target.Width(), target.Height()};
    static std::vector<Camera*> cameras; // kept, so that a frame's drawing needs no memory of its own
    Camera::AllEnabled(cameras);
    DrawCamerasOnto(t, cameras);
}

void Graphics::RenderAllCamerasPart(RenderTarget& target, int width, int height, int x, int y) {
    if (!Gl::EnsureContext())
        return;
    const Gl::Target t{Gl::FramebufferOf(target), width, height, x, y, target.Width(), target.Height()};
    static std::vector<Camera*> cameras;
    Camera::AllEnabled(cameras);
    DrawCamerasOnto(t, cameras);
}

void Graphics::DrawRenderers(std::span<Renderer* const> inOrder, Rect world, RenderTarget& target) {
    if (!Gl::EnsureContext())
        return;
    std::vector<Renderer*> masks;
    for (Renderer* r : Renderer::Live())
        if (r->IsMask())
            masks.push_back(r);
    DrawList list;
    BuildDrawList(inOrder, masks, world, list);
    const Gl::Target t{Gl::FramebufferOf(target), target.Width(), target.Height()};
    const int vp[4] = {0, 0, target.Width(), target.Height()};
    const Color clear = Color::Clear();
    Gl::Execute(list, t, vp, &clear);
}

void Graphics::Finish() {
    if (Gl::EnsureContext())
        glFinish();
}

int Graphics::TakeDrawCallCount() {
    return Gl::TakeDrawCalls();
}

void Graphics::TimeDriver(bool on) {
    Gl::timingDriver = on;
}

double Graphics::TakeDriverSeconds() {
    const double seconds = std::chrono::duration<double>(Gl::driverTime).count();
    Gl::driverTime = {};
    return seconds;
}

RenderTarget::RenderTarget(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

RenderTarget::~RenderTarget() {
    if (framebuffer_ && context_ == Gl::S().generation && Gl::EnsureContext()) {
        auto& fbs = Gl::S().framebuffers;
        if (auto it = fbs.find(gpu_); it != fbs.end()) {
            GLuint tex = gpu_;
            glDeleteFramebuffers(1, &it->second.id);
            glDeleteRenderbuffers(1, &it->second.stencil);
            glDeleteTextures(1, &tex);
            // A binding of either goes with it.
            if (Gl::known.framebuffer == it->second.id)
                Gl::known.framebuffer.reset();
            if (Gl::known.texture == tex)
                Gl::known.texture.reset();
            fbs.erase(it);
        }
    }
}

RenderTarget* RenderTarget::Create(int width, int height) {
    return new RenderTarget(width, height);
}

void RenderTarget::Clear(Color color) {
    if (!Gl::EnsureContext())
        return;
    Gl::BindFramebuffer(Gl::FramebufferOf(*this));
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::DrawQuad(Rect px, Color color, bool blended) {
    DrawShape({Vec2{px.x, px.y}, Vec2{px.x + px.width, px.y}, Vec2{px.x + px.width, px.y + px.height},
               Vec2{px.x, px.y + px.height}},
              color, blended);
}

void RenderTarget::DrawShape(const std::array<Vec2, 4>& corners, Color color, bool blended) {
    if (!Gl::EnsureContext())
        return;
    static DrawList list; // kept, so that a drawing's many strokes reuse its memory
    list.Clear();
    list.world = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Color32 c = ClampedColor32(color);
    constexpr Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        list.vertices.push_back({corners[i].x, corners[i].y, 0, uv[i].x, uv[i].y, c});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        list.indices.push_back(i);
    static Ref<Material> plain;
    if (!plain)
        plain = Material::Create("Unlit/Color");
    list.batches.push_back({DrawBatch::Kind::Draw, nullptr, plain.Get(), nullptr, StencilTest::Off, 0, 0, 6});
    const int vp[4] = {0, 0, width_, height_};
    // Unblended, the colour replaces what is there, alpha included.
    Gl::Execute(list, {Gl::FramebufferOf(*this), width_, height_}, vp, nullptr, blended);
}

CameraImage::CameraImage(unsigned framebuffer, int targetWidth, int targetHeight, const int viewport[4], int originX,
                         int originY, bool whole)
    : framebuffer_(framebuffer),
      targetWidth_(targetWidth),
      targetHeight_(targetHeight),
      originX_(originX),
      originY_(originY),
      whole_(whole) {
    std::copy(viewport, viewport + 4, viewport_);
}

void CameraImage::Clear(Color color) {
    if (!Gl::EnsureContext())
        return;
    static const DrawList nothing;
    Gl::Execute(nothing, {framebuffer_, targetWidth_, targetHeight_, originX_, originY_}, viewport_, &color);
}

void CameraImage::CopyTo(RenderTarget& target) const {
    if (!whole_ || !Gl::EnsureContext())
        return;
    Gl::FramebufferOf(target); // makes its texture when it was never drawn
    Gl::BindFramebuffer(framebuffer_);
    Gl::BindTexture(target.GpuHandle());
    const int w = std::min(Width(), target.Width()), h = std::min(Height(), target.Height());
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (alphaBits > 0) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport_[0], viewport_[1], w, h);
        return;
    }
    // A texture with alpha cannot be copied from a picture without (a window may have none): read and upload.
    std::vector<Color32> px(static_cast<std::size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport_[0], viewport_[1], w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
}

void CameraImage::DrawPicture(const RenderTarget& picture, const Material& material,
                              const std::array<Vec2, 4>& corners) {
    if (!Gl::EnsureContext())
        return;
    Gl::FramebufferOf(picture);
    static DrawList list; // kept, so that an effect's frames reuse its memory
    list.Clear();
    list.world = {0, 0, 1, 1};
    constexpr Color32 white{255, 255, 255, 255};
    constexpr Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        list.vertices.push_back({corners[i].x, corners[i].y, 0, uv[i].x, uv[i].y, white});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        list.indices.push_back(i);
    list.batches.push_back(
        {DrawBatch::Kind::Draw, nullptr, &material, nullptr, StencilTest::Off, 0, 0, 6, picture.GpuHandle()});
    Gl::Execute(list, {framebuffer_, targetWidth_, targetHeight_, originX_, originY_}, viewport_, nullptr);
}

std::vector<Color32> RenderTarget::ReadPixels() const {
    std::vector<Color32> out(static_cast<std::size_t>(width_) * height_);
    if (!Gl::EnsureContext())
        return out;
    Gl::BindFramebuffer(Gl::FramebufferOf(*this));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

void RenderTarget::CopyTo(Texture& texture) const {
    const std::vector<Color32> px = ReadPixels();
    texture.Reinitialize(width_, height_);
    texture.SetPixels(px);
    texture.Apply();
}

} // namespace Mirrowen::Engine
