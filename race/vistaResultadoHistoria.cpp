#include "race/vistaResultadoHistoria.h"

#include "estado/Carrera.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "platform/core/Numeric.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

#include <algorithm>

namespace {
std::string n(long long v) {
    return std::to_string(v);
}
std::string conValor(const std::string& plantilla, const std::string& valor) {
    std::string s = plantilla;
    if (const auto i = s.find("{a}"); i != std::string::npos) s.replace(i, 3, valor);
    return s;
}
} // namespace

std::vector<vistaResultadoHistoria::Linea> vistaResultadoHistoria::lineasObjetivos() {
    std::vector<Linea> lineas;
    const long long distancia = nivelEnCurso.distanciaEstatica;
    const long long recorrido = std::clamp<long long>(truncToInt(carrera.recorrido), 0, distancia);
    lineas.push_back(
        {textos.distancia + " " + n(recorrido) + " / " + n(distancia) + textos.mts, recorrido >= distancia});
    // A minimum is met at its figure; a maximum only below it, as the level is judged.
    auto minimo = [&](const std::string& nombre, int valor, int umbral) {
        if (umbral != -1) lineas.push_back({nombre + " " + n(valor) + " / " + n(umbral), valor >= umbral});
    };
    auto maximo = [&](const std::string& nombre, int valor, int umbral) {
        if (umbral != -1)
            lineas.push_back({nombre + " " + n(valor) + " (< " + n(umbral) + ")", valor < umbral});
    };
    minimo(textos.creditos, carrera.creditosPartida, nivelEnCurso.objetivoMinMonedas);
    minimo(textos.toques, carrera.toquesPartida, nivelEnCurso.objetivoMinToques);
    maximo(textos.toques, carrera.toquesPartida, nivelEnCurso.objetivoMaxToques);
    minimo(textos.habilidades, carrera.poderesPartida, nivelEnCurso.objetivoMinPoderes);
    maximo(textos.habilidades, carrera.poderesPartida, nivelEnCurso.objetivoMaxPoderes);
    if (!carrera.recompensaNueva.empty())
        lineas.push_back({conValor(textosMenu::texto("nuevo"), carrera.recompensaNueva), true});
    if (carrera.nivelDesbloqueado >= 0)
        lineas.push_back(
            {conValor(textosMenu::texto("nivelDesbloqueado"), n(carrera.nivelDesbloqueado)), true});
    return lineas;
}

void vistaResultadoHistoria::showMenu() {
    update();
}

void vistaResultadoHistoria::update() {
    const bool vivo = carrera.vida > 0;
    auto mostrar = [&](const char* nombre, bool visible, bool puede = true) {
        Transform* t = transform().find(std::string("Caja/") + nombre);
        if (!t) return;
        t->gameObject()->setActive(visible);
        if (auto* b = t->gameObject()->getComponent<Button>()) b->interactable = puede;
    };
    mostrar("ButtonHistoriaSiguienteNivel", vivo, juego::haySiguienteNivel());
    mostrar("ButtonRepetirNivelHistoria", vivo);
    mostrar("ReparacionRapida", !vivo, perfil.reparacionRapida > 0.99f);
    mostrar("PagarReparacion", !vivo, perfil.alcanzaPara(precios.costoReparar));
    mostrar("buttonContinuarConOtroCarro", !vivo);
    // A finish with the car damaged: the repeat would start with what is left.
    const bool danado = vivo && carrera.finJuego && carrera.vida < carrera.vidaBase;
    if (Transform* t = transform().find("Danos")) {
        t->gameObject()->setActive(danado);
        auto puede = [t](const char* nombre, bool si) {
            if (Transform* b = t->find(nombre))
                if (auto* btn = b->gameObject()->getComponent<Button>()) btn->interactable = si;
        };
        puede("ReparacionRapidaRepetir", perfil.reparacionRapida > 0.99f);
        puede("PagarReparacionRepetir", perfil.alcanzaPara(precios.costoReparar));
        if (Transform* a = t->find("Aviso/Texto"))
            if (auto* l = a->gameObject()->getComponent<Label>()) {
                std::string aviso = textosMenu::texto("avisoDanos");
                for (const auto& [marca, valor] :
                     {std::pair{"{a}", std::to_string(std::max(carrera.vida, 0))},
                      {"{b}", std::to_string(carrera.vidaBase)}})
                    if (const auto i = aviso.find(marca); i != std::string::npos) aviso.replace(i, 3, valor);
                l->text = aviso;
            }
    }
    if (Transform* t = transform().find("Caja/PagarReparacion/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text = textosMenu::texto("reparar") + " (" + std::to_string(precios.costoReparar) + " C)";
    if (Transform* t = transform().find("Caja/ReparacionRapida/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text =
                textos.reparacionRapida + " (" + std::to_string(truncToInt(perfil.reparacionRapida)) + ")";
    const std::vector<Linea> lineas = lineasObjetivos();
    // The unlocks come after the objectives, in gold.
    const std::size_t objetivos =
        lineas.size() - (carrera.recompensaNueva.empty() ? 0 : 1) - (carrera.nivelDesbloqueado >= 0 ? 1 : 0);
    for (int i = 0; i < maximoLineas; ++i) {
        Transform* t = transform().find("Objetivos/Linea" + std::to_string(i) + "/Texto");
        auto* l = t ? t->gameObject()->getComponent<Label>() : nullptr;
        if (!l) continue;
        const auto k = static_cast<std::size_t>(i);
        if (k >= lineas.size()) {
            l->text.clear();
            continue;
        }
        const bool desbloqueo = k >= objetivos;
        l->text = (desbloqueo ? "★ " : lineas[k].cumplido ? "✓ " : "✗ ") + lineas[k].texto;
        l->color = desbloqueo           ? Color{1, 0.82f, 0.25f, 1}
                   : lineas[k].cumplido ? Color{0.45f, 0.95f, 0.45f, 1}
                                        : Color{1, 0.45f, 0.4f, 1};
    }
    if (Transform* t = transform().find("Caja/Titulo/Texto"))
        if (auto* l = t->gameObject()->getComponent<Label>())
            l->text = textosMenu::texto(!vivo                        ? "carroDestruido"
                                        : carrera.ObjetivoCompletado ? "nivelCompleto"
                                                                     : "objetivoNoCumplido");
}
