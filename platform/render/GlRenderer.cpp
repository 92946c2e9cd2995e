#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Particles.h"
#include "platform/render/Pictures.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Column-major, as GL reads it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Row 1, column 3 is m[13], so a translation sits in m[12] to m[14], where glUniformMatrix4fv
    // looks for it with transposing off.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    // In a * b, b is applied to a point first, so the projection goes on the left of the view.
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
    // Takes w as 1 and ignores the bottom row, so it suits matrices from trs but not a projection,
    // which would need a divide by w.
    Vec3 point(Vec3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
};

// Rotation columns are the rotated axes; `s` scales each column.
Mat4 trs(Vec3 t, Quat q, Vec3 s) {
    // Starts as the identity, which leaves the bottom row at 0 0 0 1. With t (5, 0, 0), no
    // rotation and scale (2, 1, 1), the point (1, 0, 0) lands on (7, 0, 0).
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

// Gives 0 for an axis scaled to almost nothing, where a plain division would put an infinity in
// the normal matrix. A scale of 2 gives 0.5, and a scale of 0 gives 0.
float safeInverse(float v) {
    return std::abs(v) > 1e-8f ? 1.0f / v : 0.0f;
}

// The engine looks along +z; GL's eye space looks along -z, hence the flipped third row.
Mat4 viewMatrix(const Transform& cam) {
    // The view undoes the camera's own placement, so it needs the inverse rotation and, further
    // down, the negated position turned by that rotation.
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
    // Negated like the rest of the third row. For an unrotated camera at (0, 0, -10), t.z is 10
    // and this entry is -10, so the world origin lies at z -10 in eye space, which is in front for
    // GL.
    v.at(2, 3) = -t.z;
    return v;
}

// fovDeg is the full vertical angle; dividing by 360 rather than 180 halves it on the way to
// radians. At 90 degrees f is 1, and an aspect of 16:9 then gives 0.5625 for x. The near plane
// maps to depth -1 and the far plane to 1, so zn and zf must differ and the aspect must not be 0.
Mat4 perspective(float fovDeg, float aspect, float zn, float zf) {
    const float f = 1.0f / std::tan(fovDeg * 3.14159265f / 360.0f);
    Mat4 p;
    p.m.fill(0);
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    p.at(2, 2) = (zf + zn) / (zn - zf);
    p.at(2, 3) = 2 * zf * zn / (zn - zf);
    // Makes the clip-space w the distance in front of the camera (-z), which is what the
    // perspective divide uses.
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
uniform vec3 uGroundAmbient;
uniform float uUnlit;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vec3 n = normalize((uNormalMat * vec4(aNormal, 0.0)).xyz);
    vNormal = n;
    vec4 base = aColor * uColor;
    // Sky light from above, bounced ground light from below, then the sun.
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * max(dot(n, -uLightDir), 0.0));
    vColor = vec4(mix(lit, base.rgb, uUnlit), base.a);
    gl_Position = uViewProj * w;
}
)";

// Each fragment program is built once per fog mode (and per texture use or sprite mode), so
// a pixel runs only the lines its draw needs: the software rasteriser runs every branch of
// a shader for every pixel, taken or not.
const char* const fogFunction = R"(
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCamPos;
vec3 applyFog(vec3 c, vec3 world) {
#if FOG_MODE == 0
    return c;
#else
    vec3 v = world - uCamPos;
#if FOG_MODE == 1
    float d = length(v);
    float f = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.0001), 0.0, 1.0);
#elif FOG_MODE == 2
    float f = exp(-uFogParams.x * length(v));
#else
    // exp(-(density * distance)^2), with no square root.
    float f = exp(-(uFogParams.x * uFogParams.x) * dot(v, v));
#endif
    return mix(uFogColor, c, f);
#endif
}
)";

// Meshes carry no texture coordinates, so the picture is projected along the axis the normal leans
// to most: a floor with normal (0, 1, 0) takes its coordinates from world x and z. With uTexScale
// 0.5 the picture repeats every 2 world units. As the coordinates come from the world position,
// the picture stays put in the world when the object moves.
const char* const meshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform float uTexScale;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#if TEXTURED
    vec3 a = abs(vNormal);
    vec2 uv = a.x > a.y && a.x > a.z ? vWorld.zy : (a.y > a.z ? vWorld.xz : vWorld.xy);
    c *= texture(uTex, uv * uTexScale);
#endif
    fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// Sprites: particles, glyphs, UI quads. SPRITE_MODE 0: plain colour, 1: RGBA texture,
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

// In mode 3 the coordinates are remapped to -1..1 around the centre, and the alpha factor is one
// minus the squared distance: 1 in the middle, 0.75 halfway out and 0 from the rim onwards, which
// rounds off the quad's corners. Pixels that end up almost fully transparent are discarded before
// they reach blending.
const char* const spriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#if SPRITE_MODE == 1
    c *= texture(uTex, vUv);
#elif SPRITE_MODE == 2
    c.a *= texture(uTex, vUv).r;
#elif SPRITE_MODE == 3
    vec2 d = vUv * 2.0 - 1.0;
    c.a *= clamp(1.0 - dot(d, d), 0.0, 1.0);
#endif
    if (c.a <= 0.002) discard;
    fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// These size the program tables and take part in their index arithmetic, so a new fog or sprite
// mode in the shaders needs the matching count raised as well.
constexpr int fogModes = 4, spriteModes = 4;

int currentFogMode() {
    if (!RenderSettings::fog) return 0;
    return RenderSettings::fogMode == FogMode::Linear        ? 1
           : RenderSettings::fogMode == FogMode::Exponential ? 2
                                                             : 3;
}

// Nine packed floats, 36 bytes. The constructor describes this layout to GL with byte offsets 0,
// 12 and 20, so the field order and those offsets have to change together.
struct SpriteVertex {
    float x, y, z, u, v, r, g, b, a;
};

// GPU copy of one mesh. The weak pointer does not keep the mesh alive; it lets the renderer notice
// that the mesh has died, or that its address now belongs to another one. The all-ones revision
// stands for nothing uploaded yet, and seen records whether the mesh was drawn this frame.
struct MeshEntry {
    std::weak_ptr<Mesh> mesh;
    uint64_t revision = ~0ull;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    bool seen = false;
};

// An id of 0 means nothing has been uploaded, whatever the revision says.
struct TextureEntry {
    GLuint id = 0;
    uint64_t revision = 0;
};

// Lays out UTF-8 text: pen from (0, 0) going right (+x) and down (+y) in raster pixels,
// lines of rasterHeight. Calls quad(glyph, x, y) per visible glyph; returns the box.
template <class F> Vec2 layoutText(std::string_view text, F&& quad) {
    // Callers run this twice over the same text: once with an empty callback to get the box for
    // the anchor, then again to emit the glyphs.
    auto& atlas = GlyphAtlas::instance();
    float x = 0, y = 0, w = 0;
    for (char32_t cp : GlyphAtlas::decode(text)) {
        // A line break moves the pen without asking the atlas for a glyph, and adds nothing to the
        // width.
        if (cp == U'\n') {
            x = 0;
            y += GlyphAtlas::rasterHeight;
            continue;
        }
        const GlyphAtlas::Glyph g = atlas.glyph(cp);
        // A glyph with no pixels still advances the pen below, but gives no quad.
        if (g.w > 0) quad(g, x, y);
        x += g.advance;
        // The width is the furthest the pen got on any line, so trailing spaces count towards it.
        w = std::max(w, x);
    }
    // The last line's height is added here, so even an empty text has a box one line tall and 0
    // wide.
    return {w, y + GlyphAtlas::rasterHeight};
}

// Relies on TextAnchor counting 0 to 8 across three rows of three: the remainder picks the column
// and the quotient the row. Value 5 with a box of 100 by 40 gives (100, 20), the middle of the
// right edge. Callers subtract the result from each pen position.
Vec2 anchorOffset(TextAnchor a, Vec2 box) {
    const int i = static_cast<int>(a);
    return {box.x * 0.5f * static_cast<float>(i % 3), box.y * 0.5f * static_cast<float>(i / 3)};
}

} // namespace

struct GlRenderer::Impl {
    bool gles = false;

    // One program of a family, built on first use, with the uniforms it reads.
    struct Program {
        GLuint id = 0;
        GLint model = -1, normalMat = -1, viewProj = -1, color = -1, lightDir = -1, lightColor = -1,
              ambient = -1, groundAmbient = -1, unlit = -1, texScale = -1, tex = -1, fogColor = -1,
              fogParams = -1, camPos = -1;
        // The pass whose shared uniforms it holds.
        uint64_t pass = 0;
    };
    // Indexed by fog mode first, then by variant, so the variants of one fog mode sit side by
    // side.
    std::array<Program, fogModes * 2> meshPrograms{};
    std::array<Program, fogModes * spriteModes> spritePrograms{};
    // Mirrors what glUseProgram was last given, to skip redundant switches. A glUseProgram call
    // that bypasses use would leave this stale.
    GLuint currentProgram = 0;

    // What every program of a pass (the scene, the overlay) shares.
    struct Pass {
        // Starts at 0, the same as a new Program's pass, but beginPass raises it before anything
        // is drawn, so a freshly linked program still counts as lacking its uniforms.
        uint64_t id = 0;
        Mat4 viewProj;
        Vec3 camPos;
        int fog = 0;
        Vec3 lightDir;
        Color lightColor;
    } pass;

    GLuint spriteVao = 0, spriteVbo = 0;
    GLuint whiteTexture = 0, glyphTexture = 0;
    uint64_t glyphRevision = ~0ull;
    // Keyed by address without owning the mesh, so an entry must be checked against its weak
    // pointer before it is trusted.
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<TextureId, TextureEntry> textures;
    ParticleSimulation particles;
    DrawList::GroundMeshes ground;

    // The scene drawn at a fraction of the window's pixels, then stretched over it.
    float renderScale = 1;
    GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0;
    // The scene was drawn at a reduced scale and waits to be stretched over the window as the
    // overlay pass's first quad: one pass over the window's pixels instead of a blit and then
    // the overlay.
    bool upscalePending = false;

    std::vector<SpriteVertex> batch;

    // Assembles the source in a fixed order: the version line has to come first, and the defines
    // must precede the #if lines that test them. The fog function goes into fragment shaders only.
    // A compile failure deletes the shader and throws with up to 2047 characters of the driver's
    // log.
    GLuint compile(GLenum type, const std::string& defines, const char* body) const {
        const std::string header =
            gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
        const std::string src =
            header + defines + (type == GL_FRAGMENT_SHADER ? std::string(fogFunction) : "") + body;
        GLuint s = glCreateShader(type);
        const char* p = src.c_str();
        glShaderSource(s, 1, &p, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            glDeleteShader(s);
            throw std::runtime_error(std::string("shader does not compile: ") + log);
        }
        return s;
    }

    Program link(const char* vs, const char* fs, const std::string& defines,
                 std::initializer_list<const char*> attributes) const {
        GLuint v = compile(GL_VERTEX_SHADER, defines, vs), f = compile(GL_FRAGMENT_SHADER, defines, fs);
        GLuint p = glCreateProgram();
        glAttachShader(p, v);
        glAttachShader(p, f);
        GLuint i = 0;
        for (const char* a : attributes) glBindAttribLocation(p, i++, a);
        glLinkProgram(p);
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            glDeleteProgram(p);
            throw std::runtime_error(std::string("shaders do not link: ") + log);
        }
        Program r;
        r.id = p;
        auto loc = [&](const char* n) { return glGetUniformLocation(p, n); };
        r.model = loc("uModel");
        r.normalMat = loc("uNormalMat");
        r.viewProj = loc("uViewProj");
        r.color = loc("uColor");
        r.lightDir = loc("uLightDir");
        r.lightColor = loc("uLightColor");
        r.ambient = loc("uAmbient");
        r.groundAmbient = loc("uGroundAmbient");
        r.unlit = loc("uUnlit");
        r.texScale = loc("uTexScale");
        r.tex = loc("uTex");
        r.fogColor = loc("uFogColor");
        r.fogParams = loc("uFogParams");
        r.camPos = loc("uCamPos");
        return r;
    }

    // Raising the id makes each program's uniforms out of date at once; use refreshes a program
    // when it is next needed. Fog and ambient settings are not copied here but read at that
    // moment, so changing them in mid-pass would reach only the programs not yet used in it.
    void beginPass(const Mat4& viewProj, Vec3 camPos, int fog, Vec3 lightDir = {}, Color lightColor = {}) {
        pass = {pass.id + 1, viewProj, camPos, fog, lightDir, lightColor};
    }

    // Makes `p` current and gives it the pass's shared uniforms if it does not have them yet.
    void use(Program& p) {
        if (currentProgram != p.id) {
            glUseProgram(p.id);
            currentProgram = p.id;
        }
        if (p.pass == pass.id) return;
        p.pass = pass.id;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, pass.viewProj.m.data());
        glUniform1i(p.tex, 0);
        const Color& c = RenderSettings::fogColor;
        glUniform3f(p.fogColor, c.r, c.g, c.b);
        glUniform3f(p.fogParams, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                    RenderSettings::fogEndDistance);
        glUniform3f(p.camPos, pass.camPos.x, pass.camPos.y, pass.camPos.z);
        if (p.lightDir >= 0) {
            const Vec3 ld = pass.lightDir.normalized();
            glUniform3f(p.lightDir, ld.x, ld.y, ld.z);
            glUniform3f(p.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
            const Color& a = RenderSettings::ambientLight;
            const float ai = RenderSettings::ambientIntensity;
            glUniform3f(p.ambient, a.r * ai, a.g * ai, a.b * ai);
            // A ground light never set (alpha 0) is the sky's, so the ambient stays flat.
            const Color& g =
                RenderSettings::groundAmbientLight.a > 0 ? RenderSettings::groundAmbientLight : a;
            glUniform3f(p.groundAmbient, g.r * ai, g.g * ai, g.b * ai);
        }
    }

    // Without fog the program of fog mode 0 draws it, which runs no fog lines at all.
    Program& meshProgram(bool textured, bool fog = true) {
        const int modo = fog ? pass.fog : 0;
        Program& p = meshPrograms[static_cast<std::size_t>(modo * 2 + (textured ? 1 : 0))];
        if (!p.id)
            p = link(meshVertex, meshFragment,
                     "#define FOG_MODE " + std::to_string(modo) + "\n#define TEXTURED " +
                         (textured ? "1" : "0") + "\n",
                     {"aPos", "aNormal", "aColor"});
        use(p);
        return p;
    }

    // Works as meshProgram does, with four sprite modes per fog mode: fog 3 with mode 3 is entry
    // 15 of 0 to 15.
    Program& spriteProgram(int mode) {
        Program& p = spritePrograms[static_cast<std::size_t>(pass.fog * spriteModes + mode)];
        if (!p.id)
            p = link(spriteVertex, spriteFragment,
                     "#define FOG_MODE " + std::to_string(pass.fog) + "\n#define SPRITE_MODE " +
                         std::to_string(mode) + "\n",
                     {"aPos", "aUv", "aColor"});
        use(p);
        return p;
    }

    static GLuint makeTexture(int w, int h, GLenum internal, GLenum format, const void* pixels) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return t;
    }

    // Returns 0 for an unknown id or an image with no area, and callers then draw the plain
    // colour. An image registered again keeps its id but has a new revision, so its old GL texture
    // is deleted and a new one is made, which also copes with a changed size.
    GLuint texture(TextureId id) {
        const Textures::Image* img = Textures::get(id);
        if (!img || img->width <= 0 || img->height <= 0) return 0;
        TextureEntry& e = textures[id];
        if (e.id == 0 || e.revision != img->revision) {
            if (e.id) glDeleteTextures(1, &e.id);
            e.id = makeTexture(img->width, img->height, GL_RGBA8, GL_RGBA, img->rgba.data());
            e.revision = img->revision;
            if (uploads) ++*uploads;
        }
        return e.id;
    }

    // Uploads the whole atlas again whenever its revision has moved. Callers measure their text
    // before calling this, so the glyphs they need have already been requested when the revisions
    // are compared.
    GLuint glyphs() {
        auto& atlas = GlyphAtlas::instance();
        if (glyphTexture == 0 || glyphRevision != atlas.revision()) {
            if (glyphTexture) glDeleteTextures(1, &glyphTexture);
            glyphTexture = makeTexture(GlyphAtlas::atlasSize, GlyphAtlas::atlasSize, GL_R8, GL_RED,
                                       atlas.pixels().data());
            // The atlas must not repeat, or filtering at one border would pick up pixels from the
            // opposite one.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
            glGenVertexArrays(1, &e.vao);
            glGenBuffers(1, &e.vbo);
            glGenBuffers(1, &e.ibo);
            glBindVertexArray(e.vao);
            glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
            const auto stride = static_cast<GLsizei>(sizeof(Vertex));
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, color)));
            e.revision = ~0ull;
        }
        if (e.revision != m->revision) {
            glBindVertexArray(e.vao);
            glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->vertices.size() * sizeof(Vertex)),
                         m->vertices.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(m->indices.size() * sizeof(uint32_t)), m->indices.data(),
                         GL_STATIC_DRAW);
            e.count = static_cast<GLsizei>(m->indices.size());
            e.revision = m->revision;
            if (uploads) ++*uploads;
        }
        return &e;
    }

    // Zeroing the names lets mesh see that the entry has to be rebuilt, and makes a second release
    // harmless.
    static void release(MeshEntry& e) {
        if (e.vao) glDeleteVertexArrays(1, &e.vao);
        if (e.vbo) glDeleteBuffers(1, &e.vbo);
        if (e.ibo) glDeleteBuffers(1, &e.ibo);
        e.vao = e.vbo = e.ibo = 0;
    }

    // Sprite batches: one texture and mode at a time.
    GLuint batchTexture = 0;
    // -1 matches no sprite mode, so the first sprite after a reset records its own texture and
    // mode.
    int batchMode = -1;
    // Both point into the owning renderer's stats and stay null until drawScene sets them, so
    // programs and textures made in the constructor are not counted.
    int* drawCalls = nullptr;
    int* uploads = nullptr;

    // Wrapping is stored in the texture object, and one texture may serve both a mesh, which
    // repeats it, and a 2D quad, which clamps it. It is therefore set again on each bind.
    static void bindTexture(GLuint t, GLint wrap) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    // Draws all batched triangles in one call, in the order they were added, and empties the
    // batch. Call it before drawing anything that must appear over them and before changing blend
    // or depth state. It leaves face culling off, which is why drawMesh switches it back on.
    void flushSprites() {
        if (batch.empty()) return;
        spriteProgram(batchMode);
        glDisable(GL_CULL_FACE);
        // Images and glyphs end at their edges; only faces of 3D objects repeat textures.
        bindTexture(batchTexture ? batchTexture : whiteTexture, GL_CLAMP_TO_EDGE);
        glBindVertexArray(spriteVao);
        // The array buffer binding is not part of the vertex array's state, and glBufferData
        // writes to whichever buffer is bound.
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(SpriteVertex)),
                     batch.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
        if (drawCalls) ++*drawCalls;
        batch.clear();
    }

    // Adds a rectangle to the batch. A change of texture or mode first draws what has gathered, so
    // the order of calls is also the order on screen; runs that share both cost a single draw
    // call.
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
        // Two triangles that share the diagonal from a to c. There is no index buffer, so both
        // corners on it are stored twice, six vertices per rectangle.
        batch.insert(batch.end(), {va, vb, vc, va, vc, vd});
    }

    // Follows the same flush rule as sprite, for one flat triangle at z 0.
    void triangle(GLuint tex, int mode, const Vec2 (&p)[3], const Vec2 (&uv)[3], Color col) {
        if (tex != batchTexture || mode != batchMode) {
            flushSprites();
            batchTexture = tex;
            batchMode = mode;
        }
        for (int i = 0; i < 3; ++i)
            batch.push_back({p[i].x, p[i].y, 0, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
    }

    void drawMesh(MeshRenderer& mr, GlRenderer::Stats& stats) {
        MeshEntry* e = mesh(mr.mesh);
        if (!e) return;
        const Material* mat = mr.materials.empty() ? nullptr : &mr.materials.front();
        GLuint tex = 0;
        // A texture named for one of the game's own pictures is drawn on first use, as images are.
        if (mat && mat->hasProperty("_MainTex"))
            tex = texture(Pictures::texture(mat->getTexture("_MainTex")));
        const Program& p = meshProgram(tex != 0, !(mat && mat->getFloat("_NoFog") > 0));
        glEnable(GL_CULL_FACE);
        const Transform& t = mr.transform();
        const Quat q = t.rotation();
        const Vec3 s = t.lossyScale();
        const Mat4 model = trs(t.position(), q, s);
        const Mat4 normal = trs({}, q, {safeInverse(s.x), safeInverse(s.y), safeInverse(s.z)});
        // A mirroring scale turns the winding inside out.
        glFrontFace(s.x * s.y * s.z < 0 ? mirroredFront : normalFront);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, model.m.data());
        glUniformMatrix4fv(p.normalMat, 1, GL_FALSE, normal.m.data());
        const Color c = mat ? materialColor(*mat) : Color{1, 1, 1, 1};
        glUniform4f(p.color, c.r, c.g, c.b, c.a);
        // Lamps and the sky keep their own colour.
        glUniform1f(p.unlit, mat && mat->hasProperty("_Unlit") ? mat->getFloat("_Unlit") : 0.0f);
        if (tex) {
            const float scale = mat->hasProperty("_MainTex_Scale") ? mat->getFloat("_MainTex_Scale") : 1.0f;
            glUniform1f(p.texScale, scale);
            bindTexture(tex, GL_REPEAT);
        }
        glBindVertexArray(e->vao);
        glDrawElements(GL_TRIANGLES, e->count, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += e->count / 3;
    }

    void drawParticles(const ParticleSystem& ps, Vec3 camPos, Vec3 camRight, Vec3 camUp, Vec3 camFwd,
                       GlRenderer::Stats& stats) {
        const auto& list = particles.particles(&ps);
        std::vector<std::pair<float, const Particle*>> order;
        order.reserve(list.size());
        for (const auto& p : list) order.emplace_back(Vec3::dot(p.position - camPos, camFwd), &p);
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, p] : order) {
            const float h = p->size * 0.5f;
            Color c = p->color;
            c.a *= 1.0f - p->age / p->life;
            const Vec3 rx = camRight * h, uy = camUp * h;
            sprite(0, 3, p->position - rx + uy, p->position + rx + uy, p->position + rx - uy,
                   p->position - rx - uy, {0, 0, 1, 1}, c);
        }
        stats.particles += static_cast<int>(list.size());
    }

    void drawText(const TextMesh& tm) {
        const Transform& t = tm.transform();
        const Mat4 model = trs(t.position(), t.rotation(), t.lossyScale());
        // World units per raster pixel: a line is characterSize * fontSize / 10 tall.
        const float line = tm.characterSize * static_cast<float>(tm.fontSize > 0 ? tm.fontSize : 13) * 0.1f;
        const float k = line / GlyphAtlas::rasterHeight;
        const Vec2 box = layoutText(tm.text, [](const GlyphAtlas::Glyph&, float, float) {});
        const Vec2 off = anchorOffset(tm.anchor, box);
        const GLuint atlas = glyphs();
        const float inv = 1.0f / GlyphAtlas::atlasSize;
        layoutText(tm.text, [&](const GlyphAtlas::Glyph& g, float x, float y) {
            const float x0 = (x - off.x) * k, x1 = (x - off.x + static_cast<float>(g.w)) * k;
            const float y0 = -(y - off.y) * k, y1 = -(y - off.y + static_cast<float>(g.h)) * k;
            sprite(atlas, 2, model.point({x0, y0, 0}), model.point({x1, y0, 0}), model.point({x1, y1, 0}),
                   model.point({x0, y1, 0}),
                   {static_cast<float>(g.x) * inv, static_cast<float>(g.y) * inv,
                    static_cast<float>(g.w) * inv, static_cast<float>(g.h) * inv},
                   tm.color);
        });
    }

    // Where the scene is drawn this frame: the window's framebuffer, or at a reduced scale
    // a framebuffer of our own of that many pixels. Returns its size.
    std::pair<int, int> sceneTarget(int width, int height) {
        if (renderScale >= 1) return {width, height};
        const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * renderScale)));
        const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * renderScale)));
        if (!sceneFramebuffer) {
            glGenFramebuffers(1, &sceneFramebuffer);
            glGenRenderbuffers(1, &sceneDepth);
        }
        if (w != sceneWidth || h != sceneHeight) {
            if (sceneColor) glDeleteTextures(1, &sceneColor);
            sceneColor = makeTexture(w, h, GL_RGBA8, GL_RGBA, nullptr);
            glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
            sceneWidth = w;
            sceneHeight = h;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        return {w, h};
    }

    void releaseSceneTarget() {
        if (sceneFramebuffer) glDeleteFramebuffers(1, &sceneFramebuffer);
        if (sceneColor) glDeleteTextures(1, &sceneColor);
        if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
        sceneFramebuffer = sceneColor = sceneDepth = 0;
        sceneWidth = sceneHeight = 0;
    }
};

GlRenderer::GlRenderer(bool gles) : impl_(std::make_unique<Impl>()) {
    // The context must give what both dialects share: GL 3.3 or GLES 3.0.
    const int version = epoxy_gl_version();
    if (epoxy_is_desktop_gl() ? version < 33 : version < 30)
        throw std::runtime_error("the GL driver offers version " + std::to_string(version / 10) + "." +
                                 std::to_string(version % 10) + ", too old to draw with");
    Impl& r = *impl_;
    r.gles = gles;
    // The scene's usual programs now, so the first race frame does not build them.
    r.beginPass({}, {}, 3);
    r.meshProgram(false);
    r.spriteProgram(0);
    r.beginPass({}, {}, 0);
    r.meshProgram(false);
    r.spriteProgram(0);
    r.spriteProgram(1);
    r.spriteProgram(2);

    glGenVertexArrays(1, &r.spriteVao);
    glGenBuffers(1, &r.spriteVbo);
    glBindVertexArray(r.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, r.spriteVbo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    const uint8_t white[4] = {255, 255, 255, 255};
    r.whiteTexture = Impl::makeTexture(1, 1, GL_RGBA8, GL_RGBA, white);
}

// Deletes the GL objects, so the context has to outlive the renderer. The meshes themselves may
// already be gone, as release touches only the GL names.
GlRenderer::~GlRenderer() {
    Impl& r = *impl_;
    for (auto& [k, e] : r.meshes) Impl::release(e);
    for (auto& [k, e] : r.textures) glDeleteTextures(1, &e.id);
    if (r.glyphTexture) glDeleteTextures(1, &r.glyphTexture);
    glDeleteTextures(1, &r.whiteTexture);
    glDeleteBuffers(1, &r.spriteVbo);
    glDeleteVertexArrays(1, &r.spriteVao);
    for (auto& p : r.meshPrograms)
        if (p.id) glDeleteProgram(p.id);
    for (auto& p : r.spritePrograms)
        if (p.id) glDeleteProgram(p.id);
    r.releaseSceneTarget();
}

// Going back to full scale frees the reduced buffers straight away, so that call also needs the
// context to be current.
void GlRenderer::setRenderScale(float scale) {
    impl_->renderScale = std::clamp(scale, minRenderScale, 1.0f);
    if (impl_->renderScale >= 1) impl_->releaseSceneTarget();
}

float GlRenderer::renderScale() const {
    return impl_->renderScale;
}

void GlRenderer::drawScene(int width, int height) {
    Impl& r = *impl_;
    stats_ = {};
    r.drawCalls = &stats_.drawCalls;
    r.uploads = &stats_.uploads;
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    const auto [sceneW, sceneH] =
        width > 0 && height > 0 ? r.sceneTarget(width, height) : std::pair{width, height};
    glViewport(0, 0, sceneW, sceneH);
    glDepthMask(GL_TRUE);

    DrawList list = width > 0 && height > 0 ? DrawList::gather() : DrawList{};
    r.particles.step(Time::deltaTime, list.particleSystems);
    list.order(r.particles, r.ground);

    Camera* cam = list.camera;
    const Color bg = cam ? cam->backgroundColor : RenderSettings::clearColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (auto& [k, e] : r.meshes) e.seen = false;

    if (cam) {
        const Transform& ct = cam->transform();
        const Vec3 camPos = list.cameraPosition;
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const Mat4 viewProj =
            perspective(std::clamp(cam->fieldOfViewFor(aspect) + cam->fieldOfViewBoost, 1.0f, 170.0f), aspect,
                        cam->nearClipPlane, cam->farClipPlane) *
            viewMatrix(ct);
        r.beginPass(viewProj, camPos, currentFogMode(), list.lightDirection, list.lightColor);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glCullFace(GL_BACK);
        for (const DrawList::Item& it : list.opaque) r.drawMesh(*it.renderer, stats_);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        const Vec3 camRight = ct.right(), camUp = ct.up(), camFwd = ct.forward();
        r.batchMode = -1;
        for (const DrawList::Item& it : list.clear) {
            if (it.renderer) {
                // Sprites batched so far go first, so the far-to-near order holds.
                r.flushSprites();
                r.drawMesh(*it.renderer, stats_);
            } else if (it.particles) {
                r.drawParticles(*it.particles, camPos, camRight, camUp, camFwd, stats_);
            } else if (it.text) {
                r.drawText(*it.text);
            }
        }
        r.flushSprites();
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
    }

    r.upscalePending = sceneW != width || sceneH != height;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));

    // Let go of what nobody draws any more.
    r.ground.prune();
    for (auto it = r.meshes.begin(); it != r.meshes.end();) {
        if (!it->second.seen && it->second.mesh.expired()) {
            Impl::release(it->second);
            it = r.meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::drawOverlay(int width, int height) {
    Impl& r = *impl_;
    r.drawCalls = &stats_.drawCalls;
    const std::vector<Draw2D::Command> commands = Draw2D::take();
    const bool upscale = std::exchange(r.upscalePending, false) && r.sceneColor;
    if ((commands.empty() && !upscale) || width <= 0 || height <= 0) return;
    const Vec2 screen = Draw2D::screenSize();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Mat4 ortho;
    ortho.at(0, 0) = 2.0f / screen.x;
    ortho.at(0, 3) = -1;
    ortho.at(1, 1) = -2.0f / screen.y;
    ortho.at(1, 3) = 1;
    r.beginPass(ortho, {}, 0);
    r.batchMode = -1;
    if (upscale) {
        // The scene's texture has its first row at the bottom; it replaces what is there.
        glDisable(GL_BLEND);
        r.sprite(r.sceneColor, 1, {0, 0, 0}, {screen.x, 0, 0}, {screen.x, screen.y, 0}, {0, screen.y, 0},
                 {0, 1, 1, -1}, {1, 1, 1, 1});
        r.flushSprites();
        glEnable(GL_BLEND);
    }
    const float inv = 1.0f / GlyphAtlas::atlasSize;
    // Every glyph of the frame goes into the atlas first, so a frame of new words uploads
    // the atlas once rather than once for each label.
    for (const auto& c : commands)
        if (c.kind == Draw2D::Kind::Text) layoutText(c.text, [](const GlyphAtlas::Glyph&, float, float) {});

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
    glEnable(GL_DEPTH_TEST);
}

// Blocks until the GPU has carried out all commands issued so far.
void GlRenderer::finish() const {
    glFinish();
}

// Reads from the framebuffer bound for reading and returns RGBA8 rows from the top down, the same
// layout Textures::add takes. A width or height of 0 gives an empty result.
std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (width <= 0 || height <= 0) return pixels;
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in. With 5 rows it swaps 0 with 4 and 1 with 3, and row 2 is
    // already in place.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + y * stride;
        uint8_t* b = pixels.data() + (height - 1 - y) * stride;
        std::copy(a, a + stride, row.begin());
        std::copy(b, b + stride, a);
        std::copy(row.begin(), row.end(), b);
    }
    return pixels;
}
