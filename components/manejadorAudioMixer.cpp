#include "components/manejadorAudioMixer.h"

#include "estado/Sonido.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

float manejadorAudioMixer::decibelesMaster(float volumen) {
    return volumen * 50 - 40;
}

std::optional<float> manejadorAudioMixer::decibelesMusica(int modo) {
    if (modo == 0 || modo == 2) return 0.0f;
    if (modo == 1 || modo == 3) return -80.0f;
    return std::nullopt;
}

std::optional<float> manejadorAudioMixer::decibelesSFX(int modo) {
    if (modo == 0 || modo == 1) return 0.0f;
    if (modo == 2 || modo == 3) return -80.0f;
    return std::nullopt;
}

int manejadorAudioMixer::modoTrasMusica(int modo, bool on) {
    if (on) return modo == 1 ? 0 : modo == 3 ? 2 : modo;
    return modo == 0 ? 1 : modo == 2 ? 3 : modo;
}

int manejadorAudioMixer::modoTrasSFX(int modo, bool on) {
    if (on) return modo == 2 ? 0 : modo == 3 ? 1 : modo;
    return modo == 0 ? 2 : modo == 1 ? 3 : modo;
}

std::optional<manejadorAudioMixer::Ajuste> manejadorAudioMixer::leer(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const char* a = text.data();
    const char* m = a + bar + 1;
    const char* fin = a + text.size();
    float volumen = 0;
    int modo = 0;
    const auto [pv, ev] = std::from_chars(a, m - 1, volumen);
    const auto [pm, em] = std::from_chars(m, fin, modo);
    if (ev != std::errc() || pv != m - 1 || !std::isfinite(volumen)) return std::nullopt;
    if (em != std::errc() || pm != fin || modo < 0 || modo > 3) return std::nullopt;
    return Ajuste{std::clamp(volumen, 0.0f, 1.0f), modo};
}

std::string manejadorAudioMixer::escribir(float volumen, int modo) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, volumen);
    return std::string(texto, r.ptr) + "|" + std::to_string(modo);
}

void manejadorAudioMixer::aplicar(float volumen, int modo) {
    Audio::setMixerFloat("volumenMaster", decibelesMaster(volumen));
    if (auto db = decibelesMusica(modo)) Audio::setMixerFloat("volumenMusica", *db);
    if (auto db = decibelesSFX(modo)) Audio::setMixerFloat("volumenSFX", *db);
}

void manejadorAudioMixer::aplicarGuardado() {
    if (!ajustesSonido.leido) {
        ajustesSonido.leido = true;
        if (Prefs::hasKey(clave)) {
            const std::string texto = Prefs::getString(clave);
            if (auto a = leer(texto)) {
                ajustesSonido.volumen = a->volumen;
                ajustesSonido.modo = a->modo;
            } else {
                Log::warn("audio", "the stored sound settings '" + texto + "' are not settings; using " +
                                       escribir(volumenInicial, 0));
            }
        } else if (Prefs::hasKey(claveAntigua)) {
            ajustesSonido.modo = Prefs::getInt(claveAntigua, 1) == 0 ? 3 : 0;
            Prefs::setString(clave, escribir(ajustesSonido.volumen, ajustesSonido.modo));
            Prefs::deleteKey(claveAntigua);
        }
    }
    aplicar(ajustesSonido.volumen, ajustesSonido.modo);
}

void manejadorAudioMixer::guardar(float volumen, int modo) {
    ajustesSonido.leido = true;
    const bool cambio = volumen != ajustesSonido.volumen || modo != ajustesSonido.modo;
    ajustesSonido.volumen = volumen;
    ajustesSonido.modo = modo;
    aplicar(volumen, modo);
    if (cambio) Prefs::setString(clave, escribir(volumen, modo));
}

bool manejadorAudioMixer::sonidoActivado() {
    aplicarGuardado();
    return ajustesSonido.modo != 3;
}

void manejadorAudioMixer::alternarSonido() {
    guardar(ajustesSonido.volumen, sonidoActivado() ? 3 : 0);
    // A panel on the same screen shows the change.
    for (GameObject* o : Engine::objects())
        if (auto* m = o->getComponent<manejadorAudioMixer>()) {
            m->v_modo = ajustesSonido.modo;
            m->setConfiguracion(ajustesSonido.volumen);
        }
}

void manejadorAudioMixer::awake() {
    aplicarGuardado();
    v_volumen = ajustesSonido.volumen;
    v_modo = ajustesSonido.modo;
}

void manejadorAudioMixer::start() {
    GameObject* o = gameObject();
    auto yo = [o] { return o->getComponent<manejadorAudioMixer>(); };
    if (v_SliderVolumen)
        v_SliderVolumen->onValueChanged.push_back([yo](float v) {
            if (auto* m = yo()) m->volumenCheckValue(v);
        });
    if (v_toggleMusica)
        v_toggleMusica->onValueChanged.push_back([yo](bool on) {
            if (auto* m = yo()) m->clickToggleMusica(on);
        });
    if (v_toggleSFX)
        v_toggleSFX->onValueChanged.push_back([yo](bool on) {
            if (auto* m = yo()) m->clickToggleSFX(on);
        });
    // The player's kept volume, not a fixed starting one.
    setConfiguracion(v_volumen);
    actualizarAudioMixer();
}

void manejadorAudioMixer::setConfiguracion(float volumen) {
    v_volumen = volumen;
    if (v_SliderVolumen) v_SliderVolumen->setValue(volumen);
    if (v_modo >= 0 && v_modo <= 3) {
        if (v_toggleMusica) v_toggleMusica->setIsOn(musicaActiva(v_modo));
        if (v_toggleSFX) v_toggleSFX->setIsOn(sfxActivo(v_modo));
    }
}

void manejadorAudioMixer::actualizarAudioMixer() {
    if (v_modo >= 0 && v_modo <= 3)
        guardar(v_volumen, v_modo);
    else
        Audio::setMixerFloat("volumenMaster", decibelesMaster(v_volumen));
}

void manejadorAudioMixer::volumenCheckValue(float value) {
    v_volumen = value;
    actualizarAudioMixer();
}

void manejadorAudioMixer::clickToggleMusica(bool on) {
    v_modo = modoTrasMusica(v_modo, on);
    actualizarAudioMixer();
}

void manejadorAudioMixer::clickToggleSFX(bool on) {
    v_modo = modoTrasSFX(v_modo, on);
    actualizarAudioMixer();
}

std::string manejadorAudioMixer::toString() const {
    return escribir(v_volumen, v_modo);
}

bool manejadorAudioMixer::fromString(const std::string& text) {
    if (auto a = leer(text)) {
        v_volumen = a->volumen;
        v_modo = a->modo;
        return true;
    }
    Log::warn("audio", "'" + text + "' is not a sound setting; using " + escribir(volumenInicial, 0));
    v_volumen = volumenInicial;
    v_modo = 0;
    return false;
}
