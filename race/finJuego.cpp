#include "race/finJuego.h"

#include "platform/Scene.h"

const std::vector<std::string>& finJuego::etiquetas() {
    static const std::vector<std::string> textos = {"Fin nivel ", "Estado: ", "Credito: "};
    return textos;
}

const std::vector<std::string>& finJuego::botones() {
    static const std::vector<std::string> nombres = {"Salir", "Repetir", "Continuar"};
    return nombres;
}

void finJuego::Salir() {
    Scenes::load("MenuPrincipal");
}

void finJuego::Repetir() {
    Scenes::load("pruebas");
}

void finJuego::Continuar() {
    Scenes::load("pruebas");
}
