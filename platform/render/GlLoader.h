/*
 * Keeps one table of OpenGL entry points and expands it into a set of function pointers in
 * namespace gl. The pointers start out null, and load fills them from the current context, so it
 * has to succeed before any of them is called. Since the variables are inline, each source file
 * that includes this header shares the same set, and one load serves the whole program. When load
 * returns false, the optional argument tells the caller which function was missing.
 */
#pragma once
// The OpenGL functions the renderer uses, fetched from the driver at run time through SDL,
// so one binary runs on desktop GL 3.3 and on GLES 3.0 (every entry point here exists in
// both). Call gl::load() once a context is current.
#include <GL/glcorearb.h>

// Each row pairs a pointer type from glcorearb.h with the function's name minus its gl prefix,
// which the namespace supplies again: the row for Clear becomes gl::Clear. X is whatever
// two-argument macro the user passes in, so the same rows can declare the pointers and be walked
// again for another purpose without a second list to keep in step. The type and the name on a row
// must belong together, because the list itself checks neither against the other. Rows are joined
// by trailing backslashes, so a row added at the end needs one put on the row before it.
#define CARRIL_GL_FUNCTIONS(X)                                                                               \
    X(PFNGLGETERRORPROC, GetError)                                                                           \
    X(PFNGLGETSTRINGPROC, GetString)                                                                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                     \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                           \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                       \
    X(PFNGLCLEARPROC, Clear)                                                                                 \
    X(PFNGLENABLEPROC, Enable)                                                                               \
    X(PFNGLDISABLEPROC, Disable)                                                                             \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                                                         \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                                         \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                         \
    X(PFNGLCULLFACEPROC, CullFace)                                                                           \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                       \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                     \
    X(PFNGLFINISHPROC, Finish)                                                                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                       \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                       \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                       \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                     \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                                   \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                           \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                 \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                         \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                       \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                         \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                         \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                                         \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                           \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                               \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                 \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                       \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)

namespace gl {
// The variables are inline rather than static on purpose: a static pointer in a header would give
// each source file its own copy, and a load that filled one copy would leave the others null.
// Calling through a pointer that is still null is undefined behaviour and usually crashes.
#define CARRIL_GL_DECLARE(type, name) inline type name = nullptr;
// Expands to one declaration per row, such as inline PFNGLCLEARPROC Clear = nullptr for the Clear
// row. The helper macro is undefined right afterwards because macros ignore namespaces and would
// otherwise leak into each file that includes this one; the table itself stays defined, so it can
// be expanded elsewhere.
CARRIL_GL_FUNCTIONS(CARRIL_GL_DECLARE)
#undef CARRIL_GL_DECLARE

// Fetches every function above from the current context; false (naming the first one that
// is missing in `missing`) if the driver lacks any.
bool load(const char** missing = nullptr);
} // namespace gl
