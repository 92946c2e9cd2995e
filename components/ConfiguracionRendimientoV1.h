#pragma once
// The frame-rate governor of the menu screens: full speed for a while after any input or
// while anything on screen moves (scenery marked `decorado` aside), a low rate once the screen
// has been still and untouched,
// which saves the battery. A race never slows: the race screens carry none, and a running
// race keeps full speed wherever one is. The counter label, when the scene gives one, shows
// this frame's rate and the frames of the last whole second.
#include "components/Mensajes.h"
#include "platform/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Label;

class ConfiguracionRendimientoV1 : public Component {
public:
    static constexpr int fpsMaximo = 60;
    static constexpr int fpsMinimo = 14;
    // Seconds of stillness that buy the low rate.
    static constexpr float esperaReposo = 5;

    Label* fps = nullptr;
    int cont = 0;
    int cont2 = 0;

    void awake() override;
    void update() override;
    void onDestroy() override;
    void MinFPS();
    void MaxFPS();
    void fpsUpdate();
    // The rate this frame asks for.
    int objetivo() const;
    bool enReposo() const { return reposo_; }
    // "##": the rounded number, nothing for zero.
    static std::string formato(float valor);

    static void expose(Operations<ConfiguracionRendimientoV1>& ops) {
        ops.add(mensajes::MinFPS, &ConfiguracionRendimientoV1::MinFPS)
            .add(mensajes::MaxFPS, &ConfiguracionRendimientoV1::MaxFPS)
            .add(mensajes::fpsUpdate, &ConfiguracionRendimientoV1::fpsUpdate);
    }

private:
    bool huboEntrada();
    bool pantallaSeMueve();
    void aplicar() const;

    bool reposo_ = false;
    // Unscaled times: the race pause stops scaled time, and the menus must still sleep.
    float reposoEn_ = 0;
    float cuentaEn_ = 0;
    static constexpr int framesEntreMiradas = 5;
    int sinMirar_ = 0;
    uint64_t firma_ = 0;
    bool primeraFirma_ = true;
    std::array<bool, 16> mando_{};
    Vec3 inclinacion_{};
};
