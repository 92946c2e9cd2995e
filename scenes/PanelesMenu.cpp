#include "scenes/PanelesMenu.h"

#include "components/barraProgresoConImagenes.h"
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

GameObject* panelCarga(Scene& s, GameObject* canvas, std::function<void()> alContinuar) {
    GameObject* panel = panelMenu(s, canvas, "PanelCarga", false);
    GameObject* c = caja(s, panel, {640, 300});
    textoVivo(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 24}, {560, 56}), "Texto", "", 40),
              [] { return textos.cargando; });
    GameObject* fondo = elemento(s, c, "FondoBarra", centro, centro, {-40, 0}, {440, 36});
    imagen(fondo, "barra", {0.2f, 0.2f, 0.22f, 1});
    GameObject* barra = cubrir(s, fondo, "Barra");
    auto& relleno = imagen(barra, "barra", acentoVerde);
    relleno.type = Image::Type::Filled;
    relleno.fillMethod = Image::FillMethod::Horizontal;
    // Ten lights under the bar count the tenths as it fills.
    GameObject* luces = elemento(s, c, "LucesCarga", centro, centro, {-40, 44}, {440, 18});
    auto& progreso = luces->addComponent<barraProgresoConImagenes>();
    for (int i = 1; i <= 10; ++i) {
        GameObject* luz =
            elemento(s, luces, "Luz" + std::to_string(i), izq, izq, {(i - 1) * 44.0f + 4, 0}, {36, 12});
        imagen(luz, "panel", acentoVerde).raycastTarget = false;
        luz->addComponent<controladorImagenConId>().id = i;
    }
    regla(luces, [&progreso, &relleno] {
        progreso.actualizarBarra(static_cast<int>(std::lround(relleno.fillAmount() * 10)));
    });
    auto& pantalla = panel->addComponent<PantallaCarga>();
    pantalla.CargandoImage = &relleno;
    pantalla.PorcentajeText =
        &etiqueta(s, elemento(s, c, "Porcentaje", centro, centro, {250, 0}, {100, 40}), "Texto", "00%", 32);
    Button& continuar = boton(s, c, "ButtonContinuar", abajo, abajo, {0, -24}, {320, 80}, acentoVerde, "x",
                              [&pantalla, alContinuar = std::move(alContinuar)] {
                                  pantalla.OnClickContinuar();
                                  if (alContinuar) alContinuar();
                              });
    rotular(continuar, [] { return textosMenu::texto("continuar"); });
    pantalla.ContinuarButton = &continuar;
    return panel;
}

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
    rotular(
        boton(s, c, "ButtonCerrar", abajo, abajo, {0, -24}, {280, 80}, acentoAzul, "x", std::move(alCerrar)),
        [] { return textosMenu::texto("cerrar"); });
    return panel;
}

} // namespace paneles
