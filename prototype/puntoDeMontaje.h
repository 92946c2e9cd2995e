#pragma once
// A place on the track that holds one object from a catalogue, chosen by numeric id and
// restricted to a list of valid ids; it may mount at another object's place instead of its own.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class contenedorDeObjetos;

class puntoDeMontaje : public Component {
public:
    // Selects the built-in list of valid ids.
    int id = 1;
    bool usarObjetosValidosManual = false;
    std::vector<int> objetosValidos;
    bool usarPuntoDeMontajeExterno = false;
    std::string nombrePuntoMontajeExterno;
    ObjectRef puntoDeMontajeExterno;
    ObjectRef objetoEquipable;
    contenedorDeObjetos* datos = nullptr;
    bool v_DestruirAlMontar = true;

    void montar(int idObjMontable);
    // The object montar built, or nullptr when the id was refused or has no template.
    GameObject* montarObjeto(int idObjMontable);
    void desmontar();
    void setNuevoPuntoDeMontaje(Transform* t);
    static std::vector<int> listaObjetosValidos(int id);
    bool esValido(int idObjMontable) const;

    void awake() override;

    static void expose(Operations<puntoDeMontaje>& ops) {
        ops.add(mensajes::montar, &puntoDeMontaje::montar).add("desmontar", &puntoDeMontaje::desmontar);
    }
};
