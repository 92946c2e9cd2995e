#pragma once
// Writes down a run as the input saw it (keys, taps, pointers, tilt, gamepad, the actions
// drivers inject), in the input-script format, so `--input` of the file plays it again frame
// for frame. Each event is written at the time guionEntrada would have to give it to reach
// the same frame.
#include "platform/core/Component.h"
#include "tools/guionEntrada.h"

#include <string>
#include <vector>

class grabacionCarrera : public Component {
public:
    guionEntrada::Cabecera cabecera;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // The script so far, its top lines first.
    std::string texto() const;
    bool guardar(const std::string& ruta, std::string& error) const;
    bool vacia() const { return lineas.empty(); }

    // The one recording now, or nullptr.
    static grabacionCarrera* actual();

private:
    void anotar(float tiempo, const std::string& tipo, const std::string& argumento);
    float ahora() const;

    float inicio = 0;
    // The script's clock at the end of the last frame: input seen in this frame's input
    // phase was given by a script in that frame's update.
    float ultimo = 0;
    bool grabando = false;
    std::vector<std::string> lineas;
};
