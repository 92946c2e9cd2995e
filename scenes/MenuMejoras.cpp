// The skills screen: thirty skill buttons, the profile level and its bar, and the skill
// message with the selected skill's picture, description, price and buy control.
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "platform/core/Scene.h"
#include "profile/iconoMejora.h"
#include "profile/mejoraPerfil.h"
#include "profile/nivelPerfilJugador.h"
#include "race/barraDinamica.h"
#include "scenes/PanelesMenu.h"
#include "scenes/PantallaPerfil.h"
#include "scenes/Vitrinas.h"

using namespace pantallaPerfil;

namespace {

constexpr int kColumnas = 10;
// Only the skills that do something are offered.
constexpr int kMejoras = mejoraPerfil::conEfecto;
constexpr float kLado = 100, kPaso = 112;

void construirNivel(Scene& s, GameObject* canvas) {
    GameObject* caja = elemento(s, canvas, "NivelPerfil", arriba, arriba, {0, 100}, {520, 70});
    imagen(caja, "panel", panelOscuro);
    GameObject* texto = elemento(s, caja, "Nivel", izq, izq, {18, 0}, {170, 50});
    Label& l = texto->addComponent<Label>();
    l.fontSize = 30;
    l.alignment = TextAnchor::MiddleLeft;
    texto->addComponent<nivelPerfilJugador>();
    GameObject* fondo = elemento(s, caja, "FondoBarra", der, der, {-18, 0}, {300, 22});
    imagen(fondo, "barra", {0.2f, 0.2f, 0.22f, 1});
    GameObject* barra = elemento(s, fondo, "BarraPerfil", izq, izq, {0, 0}, {300, 22});
    imagen(barra, "barra", acentoAzul);
    barra->addComponent<barraDinamica>().modoBarra = "ExperienciaPerfil";
}

void construirRejilla(Scene& s, GameObject* canvas) {
    const float ancho = kColumnas * kPaso - (kPaso - kLado);
    GameObject* rejilla = elemento(s, canvas, "Mejoras", arriba, arriba, {0, 200}, {ancho, 3 * kPaso});
    for (int k = 0; k < kMejoras; ++k) {
        const float x = static_cast<float>(k % kColumnas) * kPaso,
                    y = static_cast<float>(k / kColumnas) * kPaso;
        GameObject* fondo =
            elemento(s, rejilla, "Marco" + std::to_string(k), arribaIzq, arribaIzq, {x, y}, {kLado, kLado});
        imagen(fondo, "panel", panelOscuro).raycastTarget = false;
        GameObject* o = elemento(s, fondo, "Mejora" + std::to_string(k), centro, centro, {0, 0},
                                 {kLado - 12, kLado - 12});
        imagen(o, iconoMejora::nombreIcono(k), {1, 1, 1, 1});
        auto& m = o->addComponent<mejoraPerfil>();
        m.idMejora = k;
        auto& b = o->addComponent<Button>();
        b.addListener([&m] { m.seleccionar(); });
        // A tick in the corner says "bought" even to a player who cannot tell the greys apart.
        GameObject* tick = elemento(s, fondo, "Comprada", arribaDer, arribaDer, {-4, 4}, {30, 30});
        imagen(tick, "tick", acentoVerde).raycastTarget = false;
        regla(tick, [tick, k] {
            if (auto* i = tick->getComponent<Image>()) i->color.a = mejoraPerfil::comprada(k) ? 1.0f : 0.0f;
        });
    }
}

std::string descripcion(int k) {
    if (k < 0 || k >= static_cast<int>(textos.textoMejora.size())) return "";
    return textos.textoMejora[static_cast<size_t>(k)];
}

// The skill message is a panel of its own, open exactly while a skill button asks for it.
void construirMensaje(Scene& s, GameObject* canvas) {
    GameObject* velo = panelMenu(s, canvas, "MensajeMejora", false);
    imagen(velo, "", {0, 0, 0, 0.6f}); // takes the taps meant for the grid below
    auto& gestor = s.create("menuManager")->addComponent<menuManager>();
    gestor.mensajeMejora = velo->getComponent<menu>();
    GameObject* panel = elemento(s, velo, "Panel", centro, centro, {0, 0}, {720, 380});
    imagen(panel, "panel", panelOscuro);
    GameObject* marco = elemento(s, panel, "Marco", arribaIzq, arribaIzq, {30, 30}, {180, 180});
    imagen(marco, "panel", {0.16f, 0.17f, 0.22f, 1});
    GameObject* icono = elemento(s, marco, "Icono", centro, centro, {0, 0}, {160, 160});
    imagen(icono, "", {1, 1, 1, 1}).raycastTarget = false;
    icono->addComponent<iconoMejora>().iconos = iconoMejora::iconosDeMejoras();

    GameObject* texto = elemento(s, panel, "Descripcion", arribaIzq, arribaIzq, {240, 30}, {450, 180});
    Label& d = texto->addComponent<Label>();
    d.fontSize = 30;
    d.wrap = true;
    d.alignment = TextAnchor::UpperLeft;
    textoVivo(d, [] { return descripcion(perfil.idIcono); });

    GameObject* precio = elemento(s, panel, "Precio", abajoIzq, abajoIzq, {30, -30}, {300, 64});
    GameObject* moneda = elemento(s, precio, "Moneda", izq, izq, {0, 0}, {44, 44});
    imagen(moneda, "moneda", {1, 1, 1, 1}).raycastTarget = false;
    Label& p = etiqueta(s, precio, "Valor", "", 34, TextAnchor::MiddleLeft);
    p.gameObject()->getComponent<RectTransform>()->anchoredPosition = {56, 0};
    // The selected skill's price, red while the credits do not cover it.
    clave(p, "costoEquiparBlanco");

    Button& comprar = boton(s, panel, "Comprar", abajoDer, abajoDer, {-210, -30}, {180, 64}, acentoVerde, "",
                            [] { mejoraPerfil::comprarMejora(); });
    Label& c = etiqueta(s, comprar.gameObject(), "Texto", "", 28);
    textoVivo(c, [] {
        return mejoraPerfil::comprada(perfil.idIcono) ? textos.desbloqueado : textos.habilidades + " +";
    });
    Button& cerrar = boton(s, panel, "Cerrar", abajoDer, abajoDer, {-20, -30}, {170, 64}, acentoGris, "",
                           [&gestor] { gestor.HideMensaje(); });
    // The back key closes the message before it leaves the screen.
    gestor.mensajeMejora->alAtras = [&gestor] { gestor.HideMensaje(); };
    palabra(etiqueta(s, cerrar.gameObject(), "Texto", "", 28), "cerrar");

    // Bought, or too dear for the credits: the buy control shows that it would do nothing.
    Button* b = &comprar;
    regla(panel, [b] {
        const int k = perfil.idIcono;
        b->interactable = mejoraPerfil::valida(k) && !mejoraPerfil::comprada(k) &&
                          perfil.alcanzaPara(precios.mejoraPerfil[static_cast<size_t>(k)]);
    });
}

} // namespace

void construirMenuMejoras(Scene& escena) {
    globales(escena);
    perfil.mensajeMejora = 0;
    perfil.idIcono = -1;
    // Over the live road, veiled so the dense panels stay legible.
    vitrinas::fondoVivo(escena, Zona::Ciudad);
    GameObject* canvas = lienzo(escena, {0.06f, 0.07f, 0.1f, 0.62f});
    titulo(escena, canvas, &textos.mejoraPerfil);
    creditos(escena, canvas);
    volver(escena, canvas);
    construirNivel(escena, canvas);
    construirRejilla(escena, canvas);
    construirMensaje(escena, canvas);
}
