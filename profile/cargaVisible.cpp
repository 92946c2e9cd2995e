#include "profile/cargaVisible.h"

#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Transporte.h"
#include "platform/render/Render.h"

namespace {
constexpr int kTipos = 6;
} // namespace

std::string cargaVisible::nombreIcono(int k) {
    return "carga" + std::to_string(k);
}

std::vector<std::string> cargaVisible::iconosDeCarga() {
    std::vector<std::string> v;
    for (int k = 0; k < kTipos; ++k) v.push_back(nombreIcono(k));
    return v;
}

std::vector<std::string> cargaVisible::texturasDeCaja() {
    std::vector<std::string> v;
    for (int k = 0; k < kTipos; ++k) v.push_back("cajaCarga" + std::to_string(k));
    return v;
}

void cargaVisible::awake() {
    if (!mesh) mesh = getComponent<MeshRenderer>();
    if (!mesh) return;
    const bool mostrar =
        perfil.juegoActivo && nivelEnCurso.nivelID == nivelTransporte && idCaja < transporte.numeroDeCajas;
    mesh->enabled = mostrar;
    if (!mostrar || perfil.idCarga < 0 || perfil.idCarga >= static_cast<int>(tipoDeCarga.size())) return;
    for (Material& m : mesh->materials)
        if (m.name.find("materialcarga") != std::string::npos)
            m.setTexture("_MainTex", tipoDeCarga[static_cast<size_t>(perfil.idCarga)]);
}
