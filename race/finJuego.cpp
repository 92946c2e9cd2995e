#include "race/finJuego.h"

#include "platform/core/Scene.h"
#include "estado/Pantallas.h"

const std::vector<std::string>& finJuego::etiquetas() {
    static const std::vector<std::string> textos = {"Fin nivel ", "Estado: ", "Credito: "};
    return textos;
}

const std::vector<std::string>& finJuego::botones() {
    // onGui spells these names out itself, so a change here has to be made there too.
    static const std::vector<std::string> nombres = {"Salir", "Repetir", "Continuar"};
    return nombres;
}

void finJuego::onGui() {
    const Vec2 pantalla = Draw2D::screenSize();
    box({0, 0, pantalla.x, pantalla.y});
    beginArea({pantalla.x * 0.25f, pantalla.y * 0.2f, pantalla.x * 0.5f, pantalla.y * 0.6f});
    for (const std::string& e : etiquetas()) label(e);
    // Reading the buttons in order keeps one tap to one action even if they overlapped.
    if (button("Salir"))
        Salir();
    else if (button("Repetir"))
        Repetir();
    else if (button("Continuar"))
        Continuar();
    // Reached after a press too, so the area opened above is closed in that frame.
    endArea();
}

void finJuego::Salir() {
    Scenes::load(pantallas::menuPrincipal);
}

void finJuego::Repetir() {
    Scenes::load(pantallas::pruebas);
}

void finJuego::Continuar() {
    Scenes::load(pantallas::pruebas);
}
