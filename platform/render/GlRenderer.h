#pragma once
// Draws the engine's render state with OpenGL 3.3 core or OpenGL ES 3.0, in the context that
// is current when it is created (the SDL backend makes one). Each frame, from the scene:
//   - the main camera (perspective, its field of view and clip planes, its background);
//   - every visible MeshRenderer: one lit shader (the first directional light plus the
//     scene's ambient light, vertex colour times the material colour, the scene's fog);
//     meshes are uploaded again when their revision changes;
//   - particle systems as camera-facing soft billboards (Particles.h animates them, once a
//     frame before they are drawn);
//   - TextMesh as glyph quads in the object's x-y plane, readable from behind the object
//     (looking along its forward axis);
//   - then the Draw2D commands of the frame, over everything.
// Opaque things are drawn first, then the see-through ones (alpha below 1, particles, text)
// from the farthest to the nearest; DrawList.h gathers them from the scene, and this file
// only makes the GL calls. At a render scale below 1 the 3D scene is drawn at that fraction
// of the window's width and height and stretched over the window; the overlay always draws
// at the window's own pixels, so text and icons stay sharp.
//
// The material colour is "_BaseColor" when set, else "_Color", else white; its alpha is the
// lower of the two alphas, so a script fading "_Color" fades a painted body too. A
// "_MainTex" naming a registered texture (Draw2D.h) is projected on each face along its
// dominant axis, one repeat per world unit times "_MainTex_Scale" (1 when unset).
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Picking.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class GlRenderer {
public:
    // Compiles the shaders; `gles` picks the GLSL ES dialect. Throws std::runtime_error if
    // the context lacks a function or a shader does not build.
    explicit GlRenderer(bool gles);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The 3D scene into the current framebuffer of `width` x `height` pixels.
    void drawScene(int width, int height);
    // The share of the window's width and height the 3D scene is drawn at, from
    // minRenderScale to 1 (every pixel, the default).
    static constexpr float minRenderScale = 0.25f;
    void setRenderScale(float scale);
    float renderScale() const;
    // This frame's Draw2D commands over it.
    void drawOverlay(int width, int height);
    // Waits until everything drawn so far is on the framebuffer (timing, read-backs).
    void finish() const;
    // The framebuffer as RGBA8 rows from the top.
    std::vector<uint8_t> readPixels(int width, int height) const;

    // Draw calls and triangles of the last frame.
    struct Stats {
        int drawCalls = 0;
        long long triangles = 0;
        int particles = 0;
        // Meshes and textures sent to the GPU this frame.
        int uploads = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Stats stats_;
};
