#pragma once
// The engine's note: two loops of the same engine, a low-revs and a high-revs one, played
// at a speed that follows the revs and blended by them, with the nitro's hiss on top. Its
// owner says every frame what the engine does; a gear change and the clutch are heard as
// they happen, and at the red line the limiter cuts in and out.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <functional>
#include <memory>

class sonidoMotor : public Component {
public:
    struct Lectura {
        // 0 at idle, 1 at the red line.
        float revoluciones = 0;
        bool nitro = false;
        int marcha = 0;
        bool embrague = false;
        // False while the race is not running (paused, over, not started).
        bool encendido = true;
    };
    std::function<Lectura()> leer;

    std::shared_ptr<AudioClip> bajo, alto, soplido, cambio, embrague;
    std::string grupo = "volumenMaster/volumenSFX";
    // Loop speed at idle and at the red line.
    float tonoMinimo = 0.5f, tonoMaximo = 2.2f;
    float volumen = 0.35f;

    void start() override;
    void update() override;

    // The loops' speed for a revs figure (clamped to 0-1).
    float tonoPara(float revoluciones) const;
    float tono() const { return tono_; }

private:
    AudioSource* fuenteBajo_ = nullptr;
    AudioSource* fuenteAlto_ = nullptr;
    AudioSource* fuenteSoplido_ = nullptr;
    AudioSource* fuenteGolpes_ = nullptr;
    float tono_ = 0;
    int marcha_ = -1;
    bool embrague_ = false;
};
