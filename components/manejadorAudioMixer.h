#pragma once
// The sound settings panel: a volume slider and music and effects switches, driving the
// mixer's "volumenMaster", "volumenMusica" and "volumenSFX" (decibels). Every panel shares
// one setting, kept in the preference store, so a change outlives the screen and the run.
#include "platform/core/Component.h"

#include <optional>
#include <string>

class Scrollbar;
class Toggle;

enum class modoAudioMixer { todo = 0, sinMusica = 1, sinSFX = 2, nada = 3 };

class manejadorAudioMixer : public Component {
public:
    static constexpr const char* clave = "configuracionAudio";
    // The store's old on/off switch, read once into the settings and then dropped.
    static constexpr const char* claveAntigua = "sonido";
    static constexpr float volumenInicial = 0.8f;

    Scrollbar* v_SliderVolumen = nullptr;
    Toggle* v_toggleMusica = nullptr;
    Toggle* v_toggleSFX = nullptr;
    int v_modo = 0;
    float v_volumen = volumenInicial;

    void awake() override;
    void start() override;

    void setConfiguracion(float volumen);
    void actualizarAudioMixer();
    void volumenCheckValue(float value);
    void clickToggleMusica(bool on);
    void clickToggleSFX(bool on);
    std::string toString() const;
    // False (and the defaults, with one log line) for a text that is not a setting.
    bool fromString(const std::string& text);

    // The mixer rules, for any controller and for the tests.
    static float decibelesMaster(float volumen);
    // nullopt where the mode leaves the parameter alone (a mode number outside 0-3).
    static std::optional<float> decibelesMusica(int modo);
    static std::optional<float> decibelesSFX(int modo);
    static int modoTrasMusica(int modo, bool on);
    static int modoTrasSFX(int modo, bool on);
    static bool musicaActiva(int modo) { return modo == 0 || modo == 2; }
    static bool sfxActivo(int modo) { return modo == 0 || modo == 1; }
    // The setting's text, or nullopt for one that is not (a volume outside 0-1 is clamped).
    struct Ajuste {
        float volumen;
        int modo;
    };
    static std::optional<Ajuste> leer(const std::string& text);
    static std::string escribir(float volumen, int modo);

    // The stored settings, read once per run, applied to the mixer (the start-up screen calls
    // it, so the first sound of the run is already at the player's level).
    static void aplicarGuardado();
    // Sets and stores the run's settings and applies them.
    static void guardar(float volumen, int modo);
    // The main menu's quick switch: anything on turns everything off, and back.
    static bool sonidoActivado();
    static void alternarSonido();

private:
    static void aplicar(float volumen, int modo);
};
