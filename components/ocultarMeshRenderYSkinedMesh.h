#pragma once
// Hides and shows every model drawn by an object and its children.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

#include <vector>

class ocultarMeshRenderYSkinedMesh : public Component {
public:
    bool v_esVisiblePorDefecto = true;
    bool v_esVisible = true;
    std::vector<MeshRenderer*> v_renderers;

    void awake() override;
    void reset();
    void mostrar();
    void ocultar();

    static void expose(Operations<ocultarMeshRenderYSkinedMesh>& ops) {
        ops.add(mensajes::reset, &ocultarMeshRenderYSkinedMesh::reset)
            .add(mensajes::mostrar, &ocultarMeshRenderYSkinedMesh::mostrar)
            .add(mensajes::ocultar, &ocultarMeshRenderYSkinedMesh::ocultar);
    }
};
