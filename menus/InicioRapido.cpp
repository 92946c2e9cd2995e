#include "menus/InicioRapido.h"

#include "levels/Nivel.h"
#include "levels/mnivel.h"
#include "localisation/idioma.h"
#include "platform/core/Scene.h"
#include "profile/PerfilJugador.h"
#include "race/variablesGolbales.h"

int InicioRapido::nivelHistoria() {
    for (int id = static_cast<int>(PerfilJugador::MiNivel.size()) - 1; id > 0; --id)
        if (Nivel::existeNivel(id) && !Nivel::esZonaArcade(id) && !PerfilJugador::MiNivel[id].bloqueado &&
            Scenes::has(mnivel::escenaParaIniciar(id)))
            return id;
    return 0;
}

void InicioRapido::correr(int modo, int nivel, const std::string& escena) {
    variablesGolbales::modoJuego = modo;
    if (mnivel::elegirNivel(nivel) && Scenes::has(escena)) Scenes::load(escena);
}

void InicioRapido::onGui() {
    const Vec2 pantalla = Draw2D::screenSize();
    const Rect area{pantalla.x * 0.3f, pantalla.y * 0.22f, pantalla.x * 0.4f, pantalla.y * 0.56f};
    box(area);
    beginArea({area.x + 16, area.y + 16, area.w - 32, area.h - 32});
    label("Carril");
    label(idioma::creditos + ": " + std::to_string(PerfilJugador::credito));
    const int nivel = nivelHistoria();
    if (button(idioma::nivel + " " + std::to_string(nivel)))
        correr(1, nivel, mnivel::escenaParaIniciar(nivel));
    else if (button(idioma::arcade + ": " + idioma::zonaAutoPista))
        correr(2, Nivel::idZonaArcade("autopista"), "autopista");
    // The skills and transport screens, until the menus lead to them.
    else if (button(idioma::mejoraPerfil) && Scenes::has("MenuMejoras"))
        Scenes::load("MenuMejoras");
    else if (button(idioma::transporte) && Scenes::has("MenuTransporte")) {
        // A delivery pays only in story mode, which is where the menus open this screen.
        variablesGolbales::modoJuego = 1;
        Scenes::load("MenuTransporte");
    }
    endArea();
    if (!Scenes::has("MenuCarro")) return;
    // The garage, under the panel; its play goes on to a story race.
    beginArea({area.x, area.y + area.h + 8, area.w, lineHeight + 8});
    if (button(idioma::garaje)) {
        variablesGolbales::modoJuego = 1;
        Scenes::load("MenuCarro");
    }
    endArea();
}
