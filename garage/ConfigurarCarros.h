#pragma once
// The garage controller, on the garage's camera rig: the sub-menus and where the camera
// looks for each, the snapshot of the current car's committed equipment (so an unpaid
// preview can be undone), the three car upgrades, the bumper finish, play, and the repair
// clock and displays. The current car is the one selected in the car browser.
#include "garage/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/ui/BackKey.h"

#include "estado/Garaje.h"
#include "estado/ModoJuego.h"
#include "estado/registroCarro.h"
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class Label;
class carro;

class ConfigurarCarros : public Component, public BackHandler {
public:
    // Where play leads while the game has no level or zone selection screen (scene data):
    // called with the game mode.
    static inline std::function<void(ModoJuego)> sinSeleccion;

    // The three repeating displays; each is skipped when its label is missing.
    Label* DuracionReparacionTotalText = nullptr;
    Label* TiempoProximaReparacion = nullptr;
    Label* VidaCarroActual = nullptr;
    // How long a camera move takes.
    float duracionCamara = 0.45f;

    void awake() override;
    void update() override;
    // Leaving the garage takes any unpaid preview off the car.
    void onDestroy() override;

    void m_principal() {}
    void m_estadisticas();
    void m_estadisticas_cuenta();
    void m_pintura();
    void m_rines();
    void m_parachoques();
    void m_nitro();
    void m_reparacion();
    void reiniciarCamara();
    void salir_a_menu_principal();
    void jugar();
    void subirMateria();
    void bajarMaterial();
    void mejorarResistencia();
    void mejorarVelocidad();
    void mejorarManejo();
    void noEquipar() { garaje.MensajeConfirma = 0; }
    void ActualizarReloj();
    void CalcularVidaCarroActual();
    void TiempoTotalReparaTodo();
    void ProcentajeDeReparacionRapida();
    // The back key and the back button: a sub-menu or the purchase message first, then
    // the main menu.
    void atras();
    bool alPulsarAtras() override {
        atras();
        return false;
    }

    static void expose(Operations<ConfigurarCarros>& ops) {
        ops.add("m_principal", &ConfigurarCarros::m_principal)
            .add("m_estadisticas", &ConfigurarCarros::m_estadisticas)
            .add("m_estadisticas_cuenta", &ConfigurarCarros::m_estadisticas_cuenta)
            .add("m_pintura", &ConfigurarCarros::m_pintura)
            .add("m_rines", &ConfigurarCarros::m_rines)
            .add("m_parachoques", &ConfigurarCarros::m_parachoques)
            .add("m_nitro", &ConfigurarCarros::m_nitro)
            .add("m_reparacion", &ConfigurarCarros::m_reparacion)
            .add("reiniciarCamara", &ConfigurarCarros::reiniciarCamara)
            .add("salir_a_menu_principal", &ConfigurarCarros::salir_a_menu_principal)
            .add("jugar", &ConfigurarCarros::jugar)
            .add("subirMateria", &ConfigurarCarros::subirMateria)
            .add("bajarMaterial", &ConfigurarCarros::bajarMaterial)
            .add("mejorarResistencia", &ConfigurarCarros::mejorarResistencia)
            .add("mejorarVelocidad", &ConfigurarCarros::mejorarVelocidad)
            .add("mejorarManejo", &ConfigurarCarros::mejorarManejo)
            .add("noEquipar", &ConfigurarCarros::noEquipar)
            .add(mensajes::ActualizarReloj, &ConfigurarCarros::ActualizarReloj)
            .add(mensajes::CalcularVidaCarroActual, &ConfigurarCarros::CalcularVidaCarroActual)
            .add(mensajes::TiempoTotalReparaTodo, &ConfigurarCarros::TiempoTotalReparaTodo)
            .add(mensajes::ProcentajeDeReparacionRapida, &ConfigurarCarros::ProcentajeDeReparacionRapida)
            .add("atras", &ConfigurarCarros::atras);
    }

    // Where the camera is going (it eases there).
    Vec3 destinoCamara() const { return destino_; }

    // The current car, owned or not; nullptr when the browser has none.
    static registroCarro* carroActual();
    static bool carroPropio();
    // The price of the bumper and finish the car shows against the snapshot.
    static void precioParachoques();
    // The price of the next level of an upgrade (0 resistance, 1 speed, 2 handling) for
    // the current car; -1 at the top level or with no car.
    static int precioMejora(int cual);
    // Whether the upgrade would be sold now.
    static bool puedeMejorar(int cual);
    static int& nivelMejora(registroCarro& c, int cual);
    // The displays' texts.
    static std::string textoVida(const registroCarro& c);
    static std::string textoReparacionRapida();
    static std::string textoTiempoTotal();

private:
    void moverCamara(Vec3 destino);
    bool subMenu(int modo, const Vec3* camara);
    void mejorar(int cual);
    void cambiarMaterial(int paso);

    Vec3 origen_{0, 0, -6}, destino_{0, 0, -6};
    float inicioMovimiento_ = -1;
};
