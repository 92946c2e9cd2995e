#include "platform/render/GlRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GlLoader.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>

bool gl::load(const char** missing) {
#define CARRIL_GL_LOAD(type, name)                                                                           \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (!name) {                                                                                             \
        if (missing) *missing = "gl" #name;                                                                  \
        return false;                                                                                        \
    }
    CARRIL_GL_FUNCTIONS(CARRIL_GL_LOAD)
#undef CARRIL_GL_LOAD
    return true;
}

namespace {

// Column-major, as GL reads it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }
    Vec3 point(Vec3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
};

// Rotation columns are the rotated axes; `s` scales each column.
Mat4 trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    const Vec3 ax[3] = {q * Vec3{s.x, 0, 0}, q * Vec3{0, s.y, 0}, q * Vec3{0, 0, s.z}};
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = ax[c].x;
        r.at(1, c) = ax[c].y;
        r.at(2, c) = ax[c].z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

float safeInverse(float v) {
    return std::abs(v) > 1e-8f ? 1.0f / v : 0.0f;
}

// The engine looks along +z; GL's eye space looks along -z, hence the flipped third row.
Mat4 viewMatrix(const Transform& cam) {
    const Quat inv = cam.rotation().inverse();
    const Vec3 p = cam.position();
    Mat4 v;
    const Vec3 ax[3] = {inv * Vec3{1, 0, 0}, inv * Vec3{0, 1, 0}, inv * Vec3{0, 0, 1}};
    for (int c = 0; c < 3; ++c) {
        v.at(0, c) = ax[c].x;
        v.at(1, c) = ax[c].y;
        v.at(2, c) = -ax[c].z;
    }
    const Vec3 t = inv * (-p);
    v.at(0, 3) = t.x;
    v.at(1, 3) = t.y;
    v.at(2, 3) = -t.z;
    return v;
}

Mat4 perspective(float fovDeg, float aspect, float zn, float zf) {
    const float f = 1.0f / std::tan(fovDeg * 3.14159265f / 360.0f);
    Mat4 p;
    p.m.fill(0);
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    p.at(2, 2) = (zf + zn) / (zn - zf);
    p.at(2, 3) = 2 * zf * zn / (zn - zf);
    p.at(3, 2) = -1;
    return p;
}

// Meshes wind their triangles clockwise as seen from outside on screen (the engine's
// axes are left-handed: the normal cross(b - a, c - a) points out), so the front is CW.
constexpr GLenum normalFront = GL_CW, mirroredFront = GL_CCW;

// Lighting is worked out per vertex: every mesh is made of flat faces whose vertices share
// the face's normal, so per pixel it would only cost the software rasteriser time.
const char* const meshVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMat;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vec3 n = normalize((uNormalMat * vec4(aNormal, 0.0)).xyz);
    vNormal = n;
    vec4 base = aColor * uColor;
    vColor = vec4(base.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0)), base.a);
    gl_Position = uViewProj * w;
}
)";

const char* const fogFunction = R"(
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCamPos;
vec3 applyFog(vec3 c, vec3 world) {
    if (uFogMode == 0) return c;
    float d = length(world - uCamPos);
    float f;
    if (uFogMode == 1) f = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.0001), 0.0, 1.0);
    else if (uFogMode == 2) f = exp(-uFogParams.x * d);
    else f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
    return mix(uFogColor, c, f);
}
)";

const char* const meshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform int uUseTex;
uniform float uTexScale;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uUseTex == 1) {
        vec3 a = abs(vNormal);
        vec2 uv = a.x > a.y && a.x > a.z ? vWorld.zy : (a.y > a.z ? vWorld.xz : vWorld.xy);
        c *= texture(uTex, uv * uTexScale);
    }
    fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// Sprites: particles, glyphs, UI quads. uMode 0: plain colour, 1: RGBA texture,
// 2: glyph coverage in the red channel, 3: a soft round particle.
const char* const spriteVertex = R"(
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const spriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform int uMode;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTex, vUv);
    else if (uMode == 2) c.a *= texture(uTex, vUv).r;
    else if (uMode == 3) {
        vec2 d = vUv * 2.0 - 1.0;
        c.a *= clamp(1.0 - dot(d, d), 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

struct SpriteVertex {
    float x, y, z, u, v, r, g, b, a;
};

struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1, size = 1;
    Color color;
};

struct ParticleState {
    std::vector<Particle> particles;
    float pending = 0;
    bool seen = false;
};

struct MeshEntry {
    std::weak_ptr<Mesh> mesh;
    uint64_t revision = ~0ull;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    bool seen = false;
};

struct TextureEntry {
    GLuint id = 0;
    uint64_t revision = 0;
};

// Lays out UTF-8 text: pen from (0, 0) going right (+x) and down (+y) in raster pixels,
// lines of rasterHeight. Calls quad(glyph, x, y) per visible glyph; returns the box.
template <class F> Vec2 layoutText(std::string_view text, F&& quad) {
    auto& atlas = GlyphAtlas::instance();
    float x = 0, y = 0, w = 0;
    for (char32_t cp : GlyphAtlas::decode(text)) {
        if (cp == U'\n') {
            x = 0;
            y += GlyphAtlas::rasterHeight;
            continue;
        }
        const GlyphAtlas::Glyph g = atlas.glyph(cp);
        if (g.w > 0) quad(g, x, y);
        x += g.advance;
        w = std::max(w, x);
    }
    return {w, y + GlyphAtlas::rasterHeight};
}

Vec2 anchorOffset(TextAnchor a, Vec2 box) {
    const int i = static_cast<int>(a);
    return {box.x * 0.5f * static_cast<float>(i % 3), box.y * 0.5f * static_cast<float>(i / 3)};
}

uint32_t nextRandom(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
float random01(uint32_t& s) {
    return static_cast<float>(nextRandom(s) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Color materialColor(const Material& m) {
    const bool base = m.hasProperty("_BaseColor"), tint = m.hasProperty("_Color");
    Color c = base ? m.getColor("_BaseColor") : tint ? m.getColor("_Color") : Color{1, 1, 1, 1};
    if (base && tint) c.a = std::min(c.a, m.getColor("_Color").a);
    return c;
}

} // namespace

struct GlRenderer::Impl {
    bool gles = false;
    GLuint meshProgram = 0, spriteProgram = 0;
    GLuint spriteVao = 0, spriteVbo = 0;
    GLuint whiteTexture = 0, glyphTexture = 0;
    uint64_t glyphRevision = ~0ull;
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<TextureId, TextureEntry> textures;
    std::unordered_map<const ParticleSystem*, ParticleState> particles;
    uint32_t seed = 0x9E3779B9u;

    // Uniform locations.
    struct {
        GLint model, normalMat, viewProj, color, lightDir, lightColor, ambient, useTex, texScale, tex;
        GLint fogMode, fogColor, fogParams, camPos;
    } mu{};
    struct {
        GLint viewProj, mode, tex, fogMode, fogColor, fogParams, camPos;
    } su{};

    std::vector<SpriteVertex> batch;

    GLuint compile(GLenum type, const std::string& body) const {
        const std::string header =
            gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
        const std::string src = header + (type == GL_FRAGMENT_SHADER ? std::string(fogFunction) : "") + body;
        GLuint s = gl::CreateShader(type);
        const char* p = src.c_str();
        gl::ShaderSource(s, 1, &p, nullptr);
        gl::CompileShader(s);
        GLint ok = 0;
        gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
            gl::DeleteShader(s);
            throw std::runtime_error(std::string("shader does not compile: ") + log);
        }
        return s;
    }

    GLuint link(const char* vs, const char* fs, std::initializer_list<const char*> attributes) const {
        GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
        GLuint p = gl::CreateProgram();
        gl::AttachShader(p, v);
        gl::AttachShader(p, f);
        GLuint i = 0;
        for (const char* a : attributes) gl::BindAttribLocation(p, i++, a);
        gl::LinkProgram(p);
        gl::DeleteShader(v);
        gl::DeleteShader(f);
        GLint ok = 0;
        gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
            gl::DeleteProgram(p);
            throw std::runtime_error(std::string("shaders do not link: ") + log);
        }
        return p;
    }

    static GLuint makeTexture(int w, int h, GLenum internal, GLenum format, const void* pixels) {
        GLuint t = 0;
        gl::GenTextures(1, &t);
        gl::BindTexture(GL_TEXTURE_2D, t);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE,
                       pixels);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return t;
    }

    GLuint texture(TextureId id) {
        const Textures::Image* img = Textures::get(id);
        if (!img || img->width <= 0 || img->height <= 0) return 0;
        TextureEntry& e = textures[id];
        if (e.id == 0 || e.revision != img->revision) {
            if (e.id) gl::DeleteTextures(1, &e.id);
            e.id = makeTexture(img->width, img->height, GL_RGBA8, GL_RGBA, img->rgba.data());
            e.revision = img->revision;
            if (uploads) ++*uploads;
        }
        return e.id;
    }

    GLuint glyphs() {
        auto& atlas = GlyphAtlas::instance();
        if (glyphTexture == 0 || glyphRevision != atlas.revision()) {
            if (glyphTexture) gl::DeleteTextures(1, &glyphTexture);
            glyphTexture = makeTexture(GlyphAtlas::atlasSize, GlyphAtlas::atlasSize, GL_R8, GL_RED,
                                       atlas.pixels().data());
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glyphRevision = atlas.revision();
            if (uploads) ++*uploads;
        }
        return glyphTexture;
    }

    MeshEntry* mesh(const std::shared_ptr<Mesh>& m) {
        if (!m || m->indices.empty() || m->vertices.empty()) return nullptr;
        MeshEntry& e = meshes[m.get()];
        e.seen = true;
        if (e.mesh.lock() != m) {
            release(e);
            e.mesh = m;
        }
        if (e.vao == 0) {
            gl::GenVertexArrays(1, &e.vao);
            gl::GenBuffers(1, &e.vbo);
            gl::GenBuffers(1, &e.ibo);
            gl::BindVertexArray(e.vao);
            gl::BindBuffer(GL_ARRAY_BUFFER, e.vbo);
            gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
            const auto stride = static_cast<GLsizei>(sizeof(Vertex));
            gl::EnableVertexAttribArray(0);
            gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<void*>(offsetof(Vertex, position)));
            gl::EnableVertexAttribArray(1);
            gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<void*>(offsetof(Vertex, normal)));
            gl::EnableVertexAttribArray(2);
            gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<void*>(offsetof(Vertex, color)));
            e.revision = ~0ull;
        }
        if (e.revision != m->revision) {
            gl::BindVertexArray(e.vao);
            gl::BindBuffer(GL_ARRAY_BUFFER, e.vbo);
            gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->vertices.size() * sizeof(Vertex)),
                           m->vertices.data(), GL_STATIC_DRAW);
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                           static_cast<GLsizeiptr>(m->indices.size() * sizeof(uint32_t)), m->indices.data(),
                           GL_STATIC_DRAW);
            e.count = static_cast<GLsizei>(m->indices.size());
            e.revision = m->revision;
            if (uploads) ++*uploads;
        }
        return &e;
    }

    static void release(MeshEntry& e) {
        if (e.vao) gl::DeleteVertexArrays(1, &e.vao);
        if (e.vbo) gl::DeleteBuffers(1, &e.vbo);
        if (e.ibo) gl::DeleteBuffers(1, &e.ibo);
        e.vao = e.vbo = e.ibo = 0;
    }

    void setFog(GLint mode, GLint color, GLint params, GLint camPos, Vec3 cam) const {
        int m = 0;
        if (RenderSettings::fog)
            m = RenderSettings::fogMode == FogMode::Linear        ? 1
                : RenderSettings::fogMode == FogMode::Exponential ? 2
                                                                  : 3;
        gl::Uniform1i(mode, m);
        const Color& c = RenderSettings::fogColor;
        gl::Uniform3f(color, c.r, c.g, c.b);
        gl::Uniform3f(params, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                      RenderSettings::fogEndDistance);
        gl::Uniform3f(camPos, cam.x, cam.y, cam.z);
    }

    // Sprite batches: one texture and mode at a time.
    GLuint batchTexture = 0;
    int batchMode = -1;
    int* drawCalls = nullptr;
    int* uploads = nullptr;

    static void bindTexture(GLuint t, GLint wrap) {
        gl::ActiveTexture(GL_TEXTURE0);
        gl::BindTexture(GL_TEXTURE_2D, t);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    void flushSprites() {
        if (batch.empty()) return;
        gl::Uniform1i(su.mode, batchMode);
        // Images and glyphs end at their edges; only faces of 3D objects repeat textures.
        bindTexture(batchTexture ? batchTexture : whiteTexture, GL_CLAMP_TO_EDGE);
        gl::BindVertexArray(spriteVao);
        gl::BindBuffer(GL_ARRAY_BUFFER, spriteVbo);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(SpriteVertex)),
                       batch.data(), GL_STREAM_DRAW);
        gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
        if (drawCalls) ++*drawCalls;
        batch.clear();
    }

    void sprite(GLuint tex, int mode, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv, Color col) {
        if (tex != batchTexture || mode != batchMode) {
            flushSprites();
            batchTexture = tex;
            batchMode = mode;
        }
        // a b c d: top left, top right, bottom right, bottom left.
        const SpriteVertex va{a.x, a.y, a.z, uv.x, uv.y, col.r, col.g, col.b, col.a};
        const SpriteVertex vb{b.x, b.y, b.z, uv.x + uv.w, uv.y, col.r, col.g, col.b, col.a};
        const SpriteVertex vc{c.x, c.y, c.z, uv.x + uv.w, uv.y + uv.h, col.r, col.g, col.b, col.a};
        const SpriteVertex vd{d.x, d.y, d.z, uv.x, uv.y + uv.h, col.r, col.g, col.b, col.a};
        batch.insert(batch.end(), {va, vb, vc, va, vc, vd});
    }

    void triangle(GLuint tex, int mode, const Vec2 (&p)[3], const Vec2 (&uv)[3], Color col) {
        if (tex != batchTexture || mode != batchMode) {
            flushSprites();
            batchTexture = tex;
            batchMode = mode;
        }
        for (int i = 0; i < 3; ++i)
            batch.push_back({p[i].x, p[i].y, 0, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
    }

    void simulate(ParticleSystem& ps, ParticleState& st) {
        const float dt = Time::deltaTime;
        for (auto& p : st.particles) {
            p.age += dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(st.particles, [](const Particle& p) { return p.age >= p.life; });
        int births = ps.takeBurst();
        if (ps.isPlaying()) {
            st.pending += std::max(ps.emissionRate, 0.0f) * dt;
            births += static_cast<int>(st.pending);
            st.pending -= std::floor(st.pending);
        }
        births = std::min(births, 2000 - static_cast<int>(st.particles.size()));
        const Transform& t = ps.transform();
        const Vec3 origin = t.position(), fwd = t.forward(), right = t.right(), up = t.up();
        for (int i = 0; i < births; ++i) {
            // A cone of about 25 degrees around the object's forward axis.
            const float ang = random01(seed) * 6.2831853f, spread = 0.45f * std::sqrt(random01(seed));
            const Vec3 dir = (fwd + (right * std::cos(ang) + up * std::sin(ang)) * spread).normalized();
            Particle p;
            p.position = origin;
            p.velocity = dir * ps.startSpeed;
            p.life = std::max(ps.startLifetime, 0.01f);
            p.size = ps.startSize;
            p.color = ps.startColor;
            st.particles.push_back(p);
        }
    }
};

GlRenderer::GlRenderer(bool gles) : impl_(std::make_unique<Impl>()) {
    const char* missing = nullptr;
    if (!gl::load(&missing)) throw std::runtime_error(std::string("the GL driver lacks ") + missing);
    Impl& r = *impl_;
    r.gles = gles;
    r.meshProgram = r.link(meshVertex, meshFragment, {"aPos", "aNormal", "aColor"});
    r.spriteProgram = r.link(spriteVertex, spriteFragment, {"aPos", "aUv", "aColor"});
    auto mloc = [&](const char* n) { return gl::GetUniformLocation(r.meshProgram, n); };
    r.mu = {mloc("uModel"),      mloc("uNormalMat"), mloc("uViewProj"),  mloc("uColor"),    mloc("uLightDir"),
            mloc("uLightColor"), mloc("uAmbient"),   mloc("uUseTex"),    mloc("uTexScale"), mloc("uTex"),
            mloc("uFogMode"),    mloc("uFogColor"),  mloc("uFogParams"), mloc("uCamPos")};
    auto sloc = [&](const char* n) { return gl::GetUniformLocation(r.spriteProgram, n); };
    r.su = {sloc("uViewProj"), sloc("uMode"),      sloc("uTex"),   sloc("uFogMode"),
            sloc("uFogColor"), sloc("uFogParams"), sloc("uCamPos")};

    gl::GenVertexArrays(1, &r.spriteVao);
    gl::GenBuffers(1, &r.spriteVbo);
    gl::BindVertexArray(r.spriteVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, r.spriteVbo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    const uint8_t white[4] = {255, 255, 255, 255};
    r.whiteTexture = Impl::makeTexture(1, 1, GL_RGBA8, GL_RGBA, white);
}

GlRenderer::~GlRenderer() {
    Impl& r = *impl_;
    for (auto& [k, e] : r.meshes) Impl::release(e);
    for (auto& [k, e] : r.textures) gl::DeleteTextures(1, &e.id);
    if (r.glyphTexture) gl::DeleteTextures(1, &r.glyphTexture);
    gl::DeleteTextures(1, &r.whiteTexture);
    gl::DeleteBuffers(1, &r.spriteVbo);
    gl::DeleteVertexArrays(1, &r.spriteVao);
    gl::DeleteProgram(r.meshProgram);
    gl::DeleteProgram(r.spriteProgram);
}

void GlRenderer::drawScene(int width, int height) {
    Impl& r = *impl_;
    stats_ = {};
    r.drawCalls = &stats_.drawCalls;
    r.uploads = &stats_.uploads;
    gl::Viewport(0, 0, width, height);
    gl::DepthMask(GL_TRUE);
    Camera* cam = Camera::main();
    const Color bg = cam ? cam->backgroundColor : RenderSettings::clearColor;
    gl::ClearColor(bg.r, bg.g, bg.b, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (auto& [k, e] : r.meshes) e.seen = false;
    for (auto& [k, st] : r.particles) st.seen = false;

    if (cam && width > 0 && height > 0) {
        const Transform& ct = cam->transform();
        const Vec3 camPos = ct.position();
        const Mat4 viewProj =
            perspective(cam->fieldOfView, static_cast<float>(width) / static_cast<float>(height),
                        cam->nearClipPlane, cam->farClipPlane) *
            viewMatrix(ct);

        Vec3 lightDir{0.3f, -1, 0.4f};
        Color lightColor{0, 0, 0, 1};
        bool haveLight = false;
        struct Item {
            MeshRenderer* renderer = nullptr;
            ParticleSystem* particles = nullptr;
            TextMesh* text = nullptr;
            float distance = 0;
        };
        std::vector<Item> opaque, clear;
        for (GameObject* o : Engine::objects()) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            o->forEachComponent([&](Component* c) {
                if (!c->enabled) return;
                if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                    if (!mr->mesh) return;
                    const float d = (o->transform().position() - camPos).length();
                    const Color col =
                        mr->materials.empty() ? Color{1, 1, 1, 1} : materialColor(mr->materials.front());
                    (col.a < 0.999f ? clear : opaque).push_back({mr, nullptr, nullptr, d});
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                    ParticleState& st = r.particles[ps];
                    st.seen = true;
                    r.simulate(*ps, st);
                    if (!st.particles.empty())
                        clear.push_back(
                            {nullptr, ps, nullptr, (o->transform().position() - camPos).length()});
                } else if (auto* tm = dynamic_cast<TextMesh*>(c)) {
                    if (!tm->text.empty())
                        clear.push_back(
                            {nullptr, nullptr, tm, (o->transform().position() - camPos).length()});
                } else if (auto* l = dynamic_cast<Light*>(c)) {
                    if (!haveLight && l->type == LightType::Directional) {
                        haveLight = true;
                        lightDir = l->transform().forward();
                        lightColor = {l->color.r * l->intensity, l->color.g * l->intensity,
                                      l->color.b * l->intensity, 1};
                    }
                }
            });
        }
        std::sort(clear.begin(), clear.end(),
                  [](const Item& a, const Item& b) { return a.distance > b.distance; });
        // Near to far, so the depth test throws away hidden pixels before they are shaded.
        std::sort(opaque.begin(), opaque.end(),
                  [](const Item& a, const Item& b) { return a.distance < b.distance; });

        gl::Enable(GL_DEPTH_TEST);
        gl::DepthFunc(GL_LEQUAL);
        gl::Disable(GL_CULL_FACE);

        auto useMeshProgram = [&] {
            gl::UseProgram(r.meshProgram);
            gl::UniformMatrix4fv(r.mu.viewProj, 1, GL_FALSE, viewProj.m.data());
            const Vec3 ld = lightDir.normalized();
            gl::Uniform3f(r.mu.lightDir, ld.x, ld.y, ld.z);
            gl::Uniform3f(r.mu.lightColor, lightColor.r, lightColor.g, lightColor.b);
            const Color& a = RenderSettings::ambientLight;
            const float ai = RenderSettings::ambientIntensity;
            gl::Uniform3f(r.mu.ambient, a.r * ai, a.g * ai, a.b * ai);
            gl::Uniform1i(r.mu.tex, 0);
            r.setFog(r.mu.fogMode, r.mu.fogColor, r.mu.fogParams, r.mu.camPos, camPos);
        };
        auto useSpriteProgram = [&] {
            gl::UseProgram(r.spriteProgram);
            gl::UniformMatrix4fv(r.su.viewProj, 1, GL_FALSE, viewProj.m.data());
            gl::Uniform1i(r.su.tex, 0);
            r.setFog(r.su.fogMode, r.su.fogColor, r.su.fogParams, r.su.camPos, camPos);
            r.batchMode = -1;
        };
        auto drawMesh = [&](MeshRenderer& mr) {
            MeshEntry* e = r.mesh(mr.mesh);
            if (!e) return;
            const Transform& t = mr.transform();
            const Quat q = t.rotation();
            const Vec3 s = t.lossyScale();
            const Mat4 model = trs(t.position(), q, s);
            const Mat4 normal = trs({}, q, {safeInverse(s.x), safeInverse(s.y), safeInverse(s.z)});
            // A mirroring scale turns the winding inside out.
            gl::FrontFace(s.x * s.y * s.z < 0 ? mirroredFront : normalFront);
            gl::UniformMatrix4fv(r.mu.model, 1, GL_FALSE, model.m.data());
            gl::UniformMatrix4fv(r.mu.normalMat, 1, GL_FALSE, normal.m.data());
            const Material* mat = mr.materials.empty() ? nullptr : &mr.materials.front();
            const Color c = mat ? materialColor(*mat) : Color{1, 1, 1, 1};
            gl::Uniform4f(r.mu.color, c.r, c.g, c.b, c.a);
            GLuint tex = 0;
            if (mat && mat->hasProperty("_MainTex"))
                tex = r.texture(Textures::find(mat->getTexture("_MainTex")));
            gl::Uniform1i(r.mu.useTex, tex ? 1 : 0);
            if (tex) {
                const float scale =
                    mat->hasProperty("_MainTex_Scale") ? mat->getFloat("_MainTex_Scale") : 1.0f;
                gl::Uniform1f(r.mu.texScale, scale);
                Impl::bindTexture(tex, GL_REPEAT);
            }
            gl::BindVertexArray(e->vao);
            gl::DrawElements(GL_TRIANGLES, e->count, GL_UNSIGNED_INT, nullptr);
            ++stats_.drawCalls;
            stats_.triangles += e->count / 3;
        };

        gl::Disable(GL_BLEND);
        useMeshProgram();
        gl::Enable(GL_CULL_FACE);
        gl::CullFace(GL_BACK);
        for (const Item& it : opaque) drawMesh(*it.renderer);

        gl::Enable(GL_BLEND);
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl::DepthMask(GL_FALSE);
        const Vec3 camRight = ct.right(), camUp = ct.up(), camFwd = ct.forward();
        bool spriteMode = false;
        for (const Item& it : clear) {
            if (it.renderer) {
                if (spriteMode) {
                    r.flushSprites();
                    useMeshProgram();
                    gl::Enable(GL_CULL_FACE);
                    spriteMode = false;
                }
                drawMesh(*it.renderer);
                continue;
            }
            if (!spriteMode) {
                useSpriteProgram();
                spriteMode = true;
                gl::Disable(GL_CULL_FACE);
            }
            if (it.particles) {
                auto& list = r.particles[it.particles].particles;
                std::vector<std::pair<float, const Particle*>> order;
                order.reserve(list.size());
                for (const auto& p : list) order.emplace_back(Vec3::dot(p.position - camPos, camFwd), &p);
                std::sort(order.begin(), order.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
                for (const auto& [depth, p] : order) {
                    const float h = p->size * 0.5f;
                    Color c = p->color;
                    c.a *= 1.0f - p->age / p->life;
                    const Vec3 rx = camRight * h, uy = camUp * h;
                    r.sprite(0, 3, p->position - rx + uy, p->position + rx + uy, p->position + rx - uy,
                             p->position - rx - uy, {0, 0, 1, 1}, c);
                }
                stats_.particles += static_cast<int>(list.size());
            } else if (it.text) {
                const TextMesh& tm = *it.text;
                const Transform& t = tm.transform();
                const Mat4 model = trs(t.position(), t.rotation(), t.lossyScale());
                // World units per raster pixel: a line is characterSize * fontSize / 10 tall.
                const float line =
                    tm.characterSize * static_cast<float>(tm.fontSize > 0 ? tm.fontSize : 13) * 0.1f;
                const float k = line / GlyphAtlas::rasterHeight;
                const Vec2 box = layoutText(tm.text, [](const GlyphAtlas::Glyph&, float, float) {});
                const Vec2 off = anchorOffset(tm.anchor, box);
                const GLuint atlas = r.glyphs();
                const float inv = 1.0f / GlyphAtlas::atlasSize;
                layoutText(tm.text, [&](const GlyphAtlas::Glyph& g, float x, float y) {
                    const float x0 = (x - off.x) * k, x1 = (x - off.x + static_cast<float>(g.w)) * k;
                    const float y0 = -(y - off.y) * k, y1 = -(y - off.y + static_cast<float>(g.h)) * k;
                    r.sprite(atlas, 2, model.point({x0, y0, 0}), model.point({x1, y0, 0}),
                             model.point({x1, y1, 0}), model.point({x0, y1, 0}),
                             {static_cast<float>(g.x) * inv, static_cast<float>(g.y) * inv,
                              static_cast<float>(g.w) * inv, static_cast<float>(g.h) * inv},
                             tm.color);
                });
            }
        }
        r.flushSprites();
        gl::DepthMask(GL_TRUE);
        gl::Disable(GL_CULL_FACE);
    }

    // Let go of what nobody draws any more.
    for (auto it = r.meshes.begin(); it != r.meshes.end();) {
        if (!it->second.seen && it->second.mesh.expired()) {
            Impl::release(it->second);
            it = r.meshes.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(r.particles, [](const auto& kv) { return !kv.second.seen; });
}

void GlRenderer::drawOverlay(int width, int height) {
    Impl& r = *impl_;
    r.drawCalls = &stats_.drawCalls;
    const std::vector<Draw2D::Command> commands = Draw2D::take();
    if (commands.empty() || width <= 0 || height <= 0) return;
    const Vec2 screen = Draw2D::screenSize();
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::UseProgram(r.spriteProgram);
    Mat4 ortho;
    ortho.at(0, 0) = 2.0f / screen.x;
    ortho.at(0, 3) = -1;
    ortho.at(1, 1) = -2.0f / screen.y;
    ortho.at(1, 3) = 1;
    gl::UniformMatrix4fv(r.su.viewProj, 1, GL_FALSE, ortho.m.data());
    gl::Uniform1i(r.su.tex, 0);
    gl::Uniform1i(r.su.fogMode, 0);
    r.batchMode = -1;
    const float inv = 1.0f / GlyphAtlas::atlasSize;
    for (const auto& c : commands) {
        if (c.kind == Draw2D::Kind::Fan) {
            const GLuint tex = c.texture ? r.texture(c.texture) : 0;
            for (std::size_t i = 1; i + 1 < c.points.size(); ++i)
                r.triangle(tex, tex ? 1 : 0, {c.points[0], c.points[i], c.points[i + 1]},
                           {c.uvs[0], c.uvs[i], c.uvs[i + 1]}, c.color);
            continue;
        }
        if (c.kind == Draw2D::Kind::Quad) {
            const GLuint tex = c.texture ? r.texture(c.texture) : 0;
            const Rect q = c.rect;
            r.sprite(tex, tex ? 1 : 0, {q.x, q.y, 0}, {q.x + q.w, q.y, 0}, {q.x + q.w, q.y + q.h, 0},
                     {q.x, q.y + q.h, 0}, c.uv, c.color);
            continue;
        }
        const float k = c.size / GlyphAtlas::rasterHeight;
        const Vec2 box = layoutText(c.text, [](const GlyphAtlas::Glyph&, float, float) {});
        const Vec2 off = anchorOffset(c.anchor, box);
        const GLuint atlas = r.glyphs();
        layoutText(c.text, [&](const GlyphAtlas::Glyph& g, float x, float y) {
            const float x0 = c.rect.x + (x - off.x) * k, y0 = c.rect.y + (y - off.y) * k;
            const float x1 = x0 + static_cast<float>(g.w) * k, y1 = y0 + static_cast<float>(g.h) * k;
            r.sprite(atlas, 2, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0},
                     {static_cast<float>(g.x) * inv, static_cast<float>(g.y) * inv,
                      static_cast<float>(g.w) * inv, static_cast<float>(g.h) * inv},
                     c.color);
        });
    }
    r.flushSprites();
    gl::Enable(GL_DEPTH_TEST);
}

void GlRenderer::finish() const {
    gl::Finish();
}

std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (width <= 0 || height <= 0) return pixels;
    gl::Finish();
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + y * stride;
        uint8_t* b = pixels.data() + (height - 1 - y) * stride;
        std::copy(a, a + stride, row.begin());
        std::copy(b, b + stride, a);
        std::copy(row.begin(), row.end(), b);
    }
    return pixels;
}

Ray screenPointToRay(const Camera& camera, Vec2 pixel, Vec2 screen) {
    const Transform& t = camera.transform();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float tanHalf = std::tan(camera.fieldOfView * 3.14159265f / 360.0f);
    const float nx = (pixel.x / std::max(screen.x, 1.0f)) * 2 - 1;
    const float ny = 1 - (pixel.y / std::max(screen.y, 1.0f)) * 2;
    const Vec3 dir = t.forward() + t.right() * (nx * tanHalf * aspect) + t.up() * (ny * tanHalf);
    return {t.position(), dir.normalized()};
}

GameObject* objectAtScreenPoint(Vec2 pixel) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = screenPointToRay(*cam, pixel, Draw2D::screenSize());
    auto hit = Physics::raycast(ray.origin, ray.direction, cam->farClipPlane, true);
    return hit ? hit->gameObject() : nullptr;
}
