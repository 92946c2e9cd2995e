#include "components/ocultarMeshRenderYSkinedMesh.h"

#include "platform/services/Log.h"

void ocultarMeshRenderYSkinedMesh::awake() {
    v_renderers = getComponentsInChildren<MeshRenderer>(true);
    reset();
}

void ocultarMeshRenderYSkinedMesh::reset() {
    Log::debug("efectos", "reset ocultar");
    if (v_esVisiblePorDefecto)
        mostrar();
    else
        ocultar();
}

void ocultarMeshRenderYSkinedMesh::mostrar() {
    // Models added since are shown too.
    v_renderers = getComponentsInChildren<MeshRenderer>(true);
    for (MeshRenderer* r : v_renderers) r->enabled = true;
    v_esVisible = true;
}

void ocultarMeshRenderYSkinedMesh::ocultar() {
    for (MeshRenderer* r : v_renderers) r->enabled = false;
    v_esVisible = false;
}
