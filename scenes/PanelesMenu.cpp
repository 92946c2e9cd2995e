#include "scenes/PanelesMenu.h"

#include "components/barraProgresoConImagenes.h"
#include "estado/NivelEnCurso.h"
#include "estado/Textos.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "menus/BotonBasico.h"
#include "menus/PantallaCarga.h"
#include "menus/manejadorMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/Vitrinas.h"

#include <cmath>

using namespace estilo;

namespace paneles {

menuManager& controlador(Scene& s, const std::string& atras) {
    GameObject* o = s.create("manejadorMenu");
    o->addComponent<manejadorMenu>().atras = atras;
    o->addComponent<BotonBasico>();
    return o->addComponent<menuManager>();
}

menu* panelDe(GameObject* o) {
    return o ? o->getComponent<menu>() : nullptr;
}

GameObject* panelCarga(Scene& s, GameObject* canvas, std::function<void()> alContinuar,
                       std::function<Zona()> zona) {
    GameObject* panel = panelMenu(s, canvas, "PanelCarga", false);
    GameObject* c = caja(s, panel, {820, 470});
    textoVivo(etiquetaResaltada(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {760, 56}), "Texto", "",
                                letraSubtitulo),
              [] { return textos.cargando; });
    // Where the race goes, as its own road looks, and a tip beside it.
    GameObject* foto = elemento(s, c, "Imagen", arribaIzq, arribaIzq, {32, 92}, {400, 225});
    auto& imagenZona = imagen(foto, vitrinas::miniatura(Zona::Autopista), {1, 1, 1, 1});
    imagenZona.raycastTarget = false;
    imagenZona.cropToFill = true;
    if (zona) regla(foto, [&imagenZona, zona] { imagenZona.picture = vitrinas::miniatura(zona()); });
    GameObject* consejo = elemento(s, c, "Consejo", arribaDer, arribaDer, {-32, 92}, {340, 225});
    imagen(consejo, "panel", {1, 1, 1, 0.06f}).raycastTarget = false;
    GameObject* cabecera = elemento(s, consejo, "Cabecera", arriba, arriba, {0, 12}, {316, 40});
    icono(s, cabecera, "icono_nivel", 30, 4);
    palabra(etiqueta(s, elemento(s, cabecera, "Palabra", izq, izq, {42, 0}, {270, 40}), "Texto", "",
                     letraTexto, TextAnchor::MiddleLeft, acentoNaranja),
            "consejo");
    Label& tip = etiqueta(s, elemento(s, consejo, "Texto", arriba, arriba, {0, 64}, {300, 150}), "Texto", "",
                          letraTexto, TextAnchor::UpperLeft, textoSuave);
    tip.wrap = true;
    // The tip changes with the race chosen, so two races in a row rarely share one.
    textoVivo(tip, [zona] {
        const int z = zona ? static_cast<int>(zona()) : 0;
        return textosMenu::texto("consejo" + std::to_string((z + nivelEnCurso.nivelID) % 5));
    });

    GameObject* fondo = elemento(s, c, "FondoBarra", arriba, arriba, {-50, 346}, {620, 30});
    imagen(fondo, "barra", {0.2f, 0.2f, 0.22f, 1});
    GameObject* barra = cubrir(s, fondo, "Barra");
    auto& relleno = imagen(barra, "barra", acentoVerde);
    relleno.type = Image::Type::Filled;
    relleno.fillMethod = Image::FillMethod::Horizontal;
    // Ten lights under the bar count the tenths as it fills.
    GameObject* luces = elemento(s, c, "LucesCarga", arriba, arriba, {-50, 386}, {620, 14});
    auto& progreso = luces->addComponent<barraProgresoConImagenes>();
    for (int i = 1; i <= 10; ++i) {
        GameObject* luz =
            elemento(s, luces, "Luz" + std::to_string(i), izq, izq, {(i - 1) * 62.0f + 4, 0}, {54, 10});
        imagen(luz, "panel", acentoVerde).raycastTarget = false;
        luz->addComponent<controladorImagenConId>().id = i;
    }
    regla(luces, [&progreso, &relleno] {
        progreso.actualizarBarra(static_cast<int>(std::lround(relleno.fillAmount() * 10)));
    });
    auto& pantalla = panel->addComponent<PantallaCarga>();
    pantalla.CargandoImage = &relleno;
    pantalla.PorcentajeText = &etiqueta(
        s, elemento(s, c, "Porcentaje", arriba, arriba, {330, 340}, {100, 40}), "Texto", "00%", letraBoton);
    Button& continuar = boton(s, c, "ButtonContinuar", abajo, abajo, {0, -20}, {320, 72}, acentoVerde, "x",
                              [&pantalla, alContinuar = std::move(alContinuar)] {
                                  pantalla.OnClickContinuar();
                                  if (alContinuar) alContinuar();
                              });
    rotular(continuar, [] { return textosMenu::texto("continuar"); });
    pantalla.ContinuarButton = &continuar;
    return panel;
}

// `panel` must not be null: panelDe accepts null, but the lookup after it does not.
void mostrarCarga(menuManager& m, GameObject* panel) {
    m.ShowMenu(panelDe(panel));
    if (auto* p = panel->getComponent<PantallaCarga>()) p->MostrarCarga();
}

GameObject* panelProximamente(Scene& s, GameObject* canvas, std::function<void()> alCerrar) {
    GameObject* panel = panelMenu(s, canvas, "PanelProximamente", false);
    GameObject* c = caja(s, panel, {640, 340});
    palabra(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 24}, {560, 56}), "Texto", "", 40),
            "proximamente");
    Label& texto = etiqueta(s, elemento(s, c, "Mensaje", centro, centro, {0, -10}, {560, 120}), "Texto", "",
                            28, TextAnchor::MiddleCenter, textoSuave);
    texto.wrap = true;
    palabra(texto, "proximamenteTexto");
    // The back key closes it as Cerrar does.
    if (menu* m = panelDe(panel)) m->alAtras = alCerrar;
    // This moves `alCerrar` into the button, so the back key's copy has to be taken before it.
    rotular(
        boton(s, c, "ButtonCerrar", abajo, abajo, {0, -24}, {280, 80}, acentoAzul, "x", std::move(alCerrar)),
        [] { return textosMenu::texto("cerrar"); });
    return panel;
}

} // namespace paneles
