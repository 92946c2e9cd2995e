// The game's sound: the settings and their mixer, the sound components, the music and the
// engine, heard through the final mix as the speakers would play it.
#include "components/botonConSonidoV1.h"
#include "components/contenedorDeAudio.h"
#include "components/efectoSonidoV1.h"
#include "components/manejadorAudioMixer.h"
#include "components/musicaFondo.h"
#include "components/musicaFondoV1.h"
#include "components/sonidoMotor.h"
#include "contenido/Sonidos.h"
#include "estado/Carrera.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Sonido.h"
#include "platform/audio/Mixdown.h"
#include "platform/audio/Synth.h"
#include "platform/backends/Headless.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"
#include "scenes/Escenas.h"
#include "scenes/SonidoEscena.h"
#include "support.h"
#include "tools/pilotoAutomatico.h"
#include "tools/pilotoPiques.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>

namespace {

const std::string grupoMusica = contenedorDeAudio{}.audioGroupMusicaFondo;
const std::string grupoEfectos = contenedorDeAudio{}.audioGroupSfxEfectos;

float mayor(const std::vector<float>& v) {
    return v.empty() ? 0.0f : *std::max_element(v.begin(), v.end());
}

int lineasDeLog(const std::string& parte) {
    return static_cast<int>(
        std::count_if(Log::captured().begin(), Log::captured().end(),
                      [&](const std::string& l) { return l.find(parte) != std::string::npos; }));
}

// ---------------------------------------------------------------- the mixer's rules

TEST(SonidoMezclador, SliderAndModesGiveTheirDecibels) {
    struct Caso {
        float volumen;
        float master;
    } volumenes[] = {{0.8f, 0}, {0, -40}, {1, 10}, {0.5f, -15}};
    for (auto c : volumenes)
        EXPECT_FLOAT_EQ(manejadorAudioMixer::decibelesMaster(c.volumen), c.master) << c.volumen;

    struct Modo {
        int modo;
        std::optional<float> musica, sfx;
    } modos[] = {{0, 0.0f, 0.0f},
                 {1, -80.0f, 0.0f},
                 {2, 0.0f, -80.0f},
                 {3, -80.0f, -80.0f},
                 {4, std::nullopt, std::nullopt},
                 {-1, std::nullopt, std::nullopt}};
    for (auto m : modos) {
        EXPECT_EQ(manejadorAudioMixer::decibelesMusica(m.modo), m.musica) << m.modo;
        EXPECT_EQ(manejadorAudioMixer::decibelesSFX(m.modo), m.sfx) << m.modo;
    }
}

TEST(SonidoMezclador, TogglesMoveBetweenTheFourModes) {
    struct Caso {
        int desde;
        bool musica; // else the effects toggle
        bool on;
        int hasta;
    } casos[] = {
        {0, true, false, 1}, {2, true, false, 3}, {1, true, true, 0},   {3, true, true, 2},
        {0, true, true, 0},  {1, true, false, 1}, {0, false, false, 2}, {1, false, false, 3},
        {2, false, true, 0}, {3, false, true, 1}, {2, false, false, 2}, {7, true, false, 7},
    };
    for (auto c : casos) {
        const int m = c.musica ? manejadorAudioMixer::modoTrasMusica(c.desde, c.on)
                               : manejadorAudioMixer::modoTrasSFX(c.desde, c.on);
        EXPECT_EQ(m, c.hasta) << c.desde << (c.musica ? " music " : " effects ") << c.on;
    }
}

TEST(SonidoMezclador, StoredTextReadsOrFallsBackToTheDefault) {
    struct Caso {
        const char* texto;
        bool valido;
        float volumen;
        int modo;
    } casos[] = {{"0.8|1", true, 0.8f, 1},   {"0|3", true, 0, 3},     {"1.5|2", true, 1, 2},
                 {"-2|0", true, 0, 0},       {"abc", false, 0.8f, 0}, {"0.8|", false, 0.8f, 0},
                 {"nan|1", false, 0.8f, 0},  {"5|9", false, 0.8f, 0}, {"", false, 0.8f, 0},
                 {"0.5|1|2", false, 0.8f, 0}};
    Log::startCapture();
    for (auto c : casos) {
        manejadorAudioMixer m;
        m.v_volumen = 0.3f;
        m.v_modo = 2;
        const int antes = lineasDeLog("not a sound setting");
        EXPECT_EQ(m.fromString(c.texto), c.valido) << c.texto;
        EXPECT_FLOAT_EQ(m.v_volumen, c.volumen) << c.texto;
        EXPECT_EQ(m.v_modo, c.modo) << c.texto;
        EXPECT_EQ(lineasDeLog("not a sound setting") - antes, c.valido ? 0 : 1) << c.texto;
    }
    Log::stopCapture();
    manejadorAudioMixer m;
    m.v_volumen = 0.8f;
    m.v_modo = 1;
    manejadorAudioMixer otro;
    ASSERT_TRUE(otro.fromString(m.toString())) << m.toString();
    EXPECT_EQ(otro.v_volumen, 0.8f);
    EXPECT_EQ(otro.v_modo, 1);
    EXPECT_EQ(m.toString(), "0.8|1");
}

// ---------------------------------------------------------------- the components

class SonidoComponentes : public ::testing::Test {
protected:
    FreshGame juego;
    MixdownOutput mezcla;
    Scene* escena = nullptr;
    SonidoComponentes() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
        Audio::setOutput(&mezcla);
        Scenes::add("prueba", [this](Scene& s) { construir(s); });
    }
    ~SonidoComponentes() override {
        Engine::reset();
        Audio::setOutput(nullptr);
    }
    std::function<void(Scene&)> construir = [](Scene&) {};
    void abrir(std::function<void(Scene&)> f) {
        construir = std::move(f);
        Scenes::load("prueba");
        Engine::runFrames(1);
    }
    static std::shared_ptr<AudioClip> clip(const std::string& nombre, float segundos) {
        auto c = AudioClip::make(nombre, segundos);
        c->samples.assign(static_cast<std::size_t>(segundos * 44100), 0.25f);
        return c;
    }
    static contenedorDeAudio& datos(Scene& s, std::vector<std::shared_ptr<AudioClip>> clics,
                                    std::vector<std::shared_ptr<AudioClip>> musica) {
        GameObject* o = s.create("datosAudio");
        auto& c = s.create("Contenedor", &o->transform())->addComponent<contenedorDeAudio>();
        c.clipBoton = std::move(clics);
        c.clipMusicaFondo = std::move(musica);
        return c;
    }
};

TEST_F(SonidoComponentes, EffectsAnswerTheirIdAndANonInterruptibleOneFinishes) {
    efectoSonidoV1 *tres = nullptr, *todos = nullptr, *largo = nullptr;
    abrir([&](Scene& s) {
        datos(s, {clip("clic", 0.1f)}, {});
        auto* a = s.create("tres");
        tres = &a->addComponent<efectoSonidoV1>();
        tres->v_ID = 3;
        tres->buscaSonidoAutomatico = true;
        todos = &s.create("todos")->addComponent<efectoSonidoV1>();
        todos->v_audioClip = clip("todos", 0.1f);
        largo = &s.create("largo")->addComponent<efectoSonidoV1>();
        largo->v_audioClip = clip("largo", 2);
        largo->sePuedeIntrrumpir = false;
    });
    EXPECT_EQ(tres->v_audioClip->name, "clic") << "the container's first clip";
    EXPECT_EQ(tres->v_audioSource->mixerGroup, grupoEfectos);
    tres->gameObject()->sendMessage(mensajes::sensorImpulsoID, 2);
    EXPECT_EQ(Audio::playedCount("clic"), 0);
    tres->gameObject()->sendMessage(mensajes::sensorImpulsoID, 3);
    EXPECT_EQ(Audio::playedCount("clic"), 1);
    for (int id : {-1, 0, 7}) todos->gameObject()->sendMessage(mensajes::activarEfecto, id);
    EXPECT_EQ(Audio::playedCount("todos"), 3);

    largo->gameObject()->sendMessage(mensajes::activarEfecto);
    Engine::runFrames(6);
    largo->gameObject()->sendMessage(mensajes::activarEfecto);
    largo->gameObject()->sendMessage(mensajes::desActivarEfecto);
    EXPECT_EQ(Audio::playedCount("largo"), 1) << "not restarted while it plays";
    EXPECT_TRUE(largo->v_audioSource->isPlaying()) << "and not stopped";
}

TEST_F(SonidoComponentes, MissingContainerEmptyListsAndBadMusicIdsAreQuiet) {
    efectoSonidoV1* huerfano = nullptr;
    abrir([&](Scene& s) {
        huerfano = &s.create("huerfano")->addComponent<efectoSonidoV1>();
        huerfano->buscaSonidoAutomatico = true;
    });
    EXPECT_EQ(lineasDeLog("no encuentro 'datosAudio'"), 1);
    huerfano->activarEfecto();
    EXPECT_TRUE(Audio::log().empty());

    musicaFondoV1* musica = nullptr;
    musicaFondo* lista = nullptr;
    abrir([&](Scene& s) {
        datos(s, {}, {clip("pieza0", 1), clip("pieza1", 1)});
        s.create("Boton")->addComponent<botonConSonidoV1>();
        GameObject* m = s.create("Musica");
        m->addComponent<efectoSonidoV1>();
        musica = &m->addComponent<musicaFondoV1>();
        GameObject* l = s.create("Lista");
        l->addComponent<AudioSource>().playOnAwake = false;
        lista = &l->addComponent<musicaFondo>();
    });
    EXPECT_EQ(lineasDeLog("clipBoton is empty"), 1) << "the button without a click says so once";
    EXPECT_EQ(lineasDeLog("musicaFondo has no songs"), 1);
    EXPECT_EQ(Audio::playedCount("pieza0"), 2) << "set, then triggered once more";
    for (int id : {-1, 2, 99}) {
        const int antes = lineasDeLog("no music number");
        musica->setMusica(id);
        EXPECT_EQ(lineasDeLog("no music number") - antes, 1) << id;
    }
    EXPECT_EQ(Audio::playedCount("pieza1"), 0);
    EXPECT_EQ(Audio::playedCount("pieza0"), 5);
    musica->setMusica(1);
    EXPECT_EQ(Audio::playedCount("pieza1"), 1);
    Engine::runFrames(30);
    EXPECT_EQ(lineasDeLog("musicaFondo has no songs"), 1) << "said once, not every frame";
    EXPECT_FALSE(lista->audio->isPlaying());
}

TEST_F(SonidoComponentes, APlaylistOfOneReplaysItWheneverItEnds) {
    abrir([&](Scene& s) {
        GameObject* l = s.create("Lista");
        auto& fuente = l->addComponent<AudioSource>();
        fuente.playOnAwake = false;
        s.create("Hijo", &l->transform())->addComponent<musicaFondo>().cancion = {clip("unica", 0.5f)};
    });
    Engine::runFor(1.6f);
    EXPECT_EQ(Audio::playedCount("unica"), 4);
}

TEST_F(SonidoComponentes, ThePanelDrivesTheMixerAndKeepsItsSettings) {
    manejadorAudioMixer* m = nullptr;
    Scrollbar* slider = nullptr;
    Toggle *musica = nullptr, *sfx = nullptr;
    auto panel = [&](Scene& s) {
        GameObject* o = s.create("Panel");
        slider = &s.create("Slider", &o->transform())->addComponent<Scrollbar>();
        musica = &s.create("Musica", &o->transform())->addComponent<Toggle>();
        sfx = &s.create("SFX", &o->transform())->addComponent<Toggle>();
        m = &o->addComponent<manejadorAudioMixer>();
        m->v_SliderVolumen = slider;
        m->v_toggleMusica = musica;
        m->v_toggleSFX = sfx;
    };
    abrir(panel);
    float db = 1;
    ASSERT_TRUE(Audio::getMixerFloat("volumenMaster", db));
    EXPECT_FLOAT_EQ(db, 0) << "a fresh profile starts at 0.8";
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_TRUE(musica->isOn && sfx->isOn);

    slider->setValue(0);
    Audio::getMixerFloat("volumenMaster", db);
    EXPECT_FLOAT_EQ(db, -40);
    musica->setIsOn(false);
    EXPECT_EQ(m->v_modo, static_cast<int>(modoAudioMixer::sinMusica));
    sfx->setIsOn(false);
    EXPECT_EQ(m->v_modo, static_cast<int>(modoAudioMixer::nada));
    musica->setIsOn(true);
    EXPECT_EQ(m->v_modo, static_cast<int>(modoAudioMixer::sinSFX));
    Audio::getMixerFloat("volumenMusica", db);
    EXPECT_FLOAT_EQ(db, 0);
    Audio::getMixerFloat("volumenSFX", db);
    EXPECT_FLOAT_EQ(db, -80);
    slider->setValue(0.5f);
    EXPECT_EQ(Prefs::getString(manejadorAudioMixer::clave), "0.5|2");

    // A new run on the same store.
    const std::filesystem::path archivo = Prefs::path();
    Prefs::close();
    restablecerTodo();
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    Audio::setOutput(&mezcla);
    Scenes::add("prueba", [this](Scene& s) { construir(s); });
    Prefs::open(archivo);
    abrir(panel);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(musica->isOn);
    EXPECT_FALSE(sfx->isOn);
    Audio::getMixerFloat("volumenMaster", db);
    EXPECT_FLOAT_EQ(db, -15);
    EXPECT_EQ(Audio::mixerGain(grupoEfectos), 0.0f);
}

TEST_F(SonidoComponentes, StoredSettingsThatDoNotParseReadAsTheDefaultAndTheOldSwitchIsFolded) {
    struct Caso {
        const char* clave;
        std::string valor;
        float volumen;
        int modo;
        int lineas;
    } casos[] = {{manejadorAudioMixer::clave, "abc", 0.8f, 0, 1},
                 {manejadorAudioMixer::clave, "5|9", 0.8f, 0, 1},
                 {manejadorAudioMixer::clave, "7|1", 1, 1, 0},
                 {manejadorAudioMixer::claveAntigua, "0", 0.8f, 3, 0},
                 {manejadorAudioMixer::claveAntigua, "1", 0.8f, 0, 0}};
    for (const auto& c : casos) {
        Prefs::deleteAll();
        ajustesSonido = {};
        if (std::string(c.clave) == manejadorAudioMixer::claveAntigua)
            Prefs::setInt(c.clave, std::stoi(c.valor));
        else
            Prefs::setString(c.clave, c.valor);
        const int antes = lineasDeLog("are not settings");
        manejadorAudioMixer::aplicarGuardado();
        EXPECT_FLOAT_EQ(ajustesSonido.volumen, c.volumen) << c.valor;
        EXPECT_EQ(ajustesSonido.modo, c.modo) << c.valor;
        EXPECT_EQ(lineasDeLog("are not settings") - antes, c.lineas) << c.valor;
        if (std::string(c.clave) == manejadorAudioMixer::claveAntigua) {
            EXPECT_FALSE(Prefs::hasKey(manejadorAudioMixer::claveAntigua)) << "one mechanism, not two";
            EXPECT_TRUE(Prefs::hasKey(manejadorAudioMixer::clave));
        }
    }
}

// ---------------------------------------------------------------- every screen

TEST(SonidoPantallas, EveryButtonOfEveryScreenClicks) {
    FreshGame juego;
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless(1.0f / 60);
    // A player who owns the first car reaches every screen, the delivery's too.
    Prefs::setString("carro3", "True,False,0,0,0,0,0,0,0,0,1,0,20,");
    for (const std::string& nombre : Scenes::names()) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(nombre, std::nullopt, std::nullopt, error))
            << nombre << ": " << error;
        Engine::runFrames(2);
        int botones = 0;
        for (GameObject* o : Engine::objects()) {
            auto* b = o->getComponent<Button>();
            if (!b || o->isDestroyed()) continue;
            ++botones;
            auto* s = o->getComponent<botonConSonidoV1>();
            ASSERT_TRUE(s) << nombre << ": " << o->name << " has no click";
            // A button on a panel still closed wakes with its panel.
            if (!o->activeInHierarchy()) continue;
            ASSERT_TRUE(s->v_audioSource) << nombre << ": " << o->name;
            EXPECT_EQ(s->v_audioSource->clip, sonidos::click()) << nombre << ": " << o->name;
            EXPECT_EQ(s->v_audioSource->mixerGroup, contenedorDeAudio{}.audioGroupSfxButton);
        }
        // The development screens draw their buttons by hand, every frame.
        if (!nombre.starts_with("desarrollo")) {
            EXPECT_GT(botones, 0) << nombre;
        }
    }
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("MenuPrincipal", std::nullopt, std::nullopt, error)) << error;
    Engine::runFrames(20);
    Audio::clearLog();
    objetoLlamado("ButtonCreditos")->getComponent<Button>()->click();
    EXPECT_EQ(Audio::playedCount("click"), 1);
    Engine::reset();
}

TEST(SonidoPantallas, MenuMusicCarriesOnFromScreenToScreenAndARaceHasItsOwn) {
    FreshGame juego;
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless(1.0f / 60);
    MixdownOutput mezcla;
    Audio::setOutput(&mezcla);
    std::string error;
    ASSERT_TRUE(sesionCarrera::preparar("menuModoJuego", std::nullopt, std::nullopt, error)) << error;
    Engine::runFrames(10);
    EXPECT_EQ(Audio::playedCount("musica_menu"), 2) << "started on the main menu only (set, then triggered)";
    ASSERT_TRUE(objetoLlamado("MusicaFondo"));
    Scenes::load("MenuSeleccionZona");
    Engine::runFrames(10);
    EXPECT_EQ(Audio::playedCount("musica_menu"), 2) << "not started over by the next menu";
    Scenes::load("MenuCarro");
    Engine::runFrames(10);
    EXPECT_EQ(Audio::playedCount("musica_garaje"), 2);
    Scenes::load("autopista");
    Engine::runFrames(10);
    int musicas = 0;
    for (GameObject* o : Engine::objects())
        if (o->name == "MusicaFondo" && !o->isDestroyed()) ++musicas;
    EXPECT_EQ(musicas, 1);
    EXPECT_EQ(Audio::playedCount("musica_autopista") + Audio::playedCount("musica_noche"), 1);
    Engine::reset();
    Audio::setOutput(nullptr);
}

// ---------------------------------------------------------------- heard through the mix

class SonidoCarrera : public ::testing::Test {
protected:
    FreshGame juego;
    MixdownOutput mezcla;
    SonidoCarrera() {
        Engine::reset();
        registerGameScenes();
        Engine::useHeadless(1.0f / 60);
        Audio::setOutput(&mezcla);
        Clock::fixTime(1798000000);
    }
    ~SonidoCarrera() override {
        Engine::reset();
        Audio::setOutput(nullptr);
    }
    void correr(const std::string& ajuste, float segundos) {
        if (!ajuste.empty()) Prefs::setString(manejadorAudioMixer::clave, ajuste);
        Random::seed(7);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
        GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
        sesionCarrera::correr(segundos, 0);
    }
};

TEST_F(SonidoCarrera, ARaceIsHeardWithItsMusicEngineCoinsAndNearMisses) {
    correr("", 40);
    const auto todo = mezcla.rmsPerSecond();
    ASSERT_GE(todo.size(), 40u);
    for (std::size_t s = 1; s < todo.size(); ++s) EXPECT_GT(todo[s], 0.01f) << "second " << s;
    EXPECT_GT(mayor(mezcla.rmsPerSecond(grupoMusica)), 0.01f);
    const auto efectos = mezcla.rmsPerSecond(grupoEfectos);
    for (std::size_t s = 2; s + 1 < efectos.size(); ++s)
        EXPECT_GT(efectos[s], 0.01f) << "the engine, second " << s;
    EXPECT_GT(Audio::playedCount("rozon"), 0) << "traffic passed close is heard";
    EXPECT_GT(Audio::playedCount("moneda"), 0);
}

// Whatever the race, its end is marked by exactly one sting: the lane race, a delivery (won
// when the cargo arrives, lost on a wreck) and the drag race.
TEST_F(SonidoCarrera, EveryKindOfRaceEndsWithOneSting) {
    struct Caso {
        const char* escena;
        int modo, nivel;
        bool pique;
    };
    for (const Caso& c : {Caso{"autopista", 1, 0, false}, Caso{"transCiudad", 1, nivelTransporte, false},
                          Caso{"carreras400mts", 1, nivelPiques, true}}) {
        SCOPED_TRACE(c.escena);
        Engine::reset();
        registerGameScenes();
        Engine::useHeadless(1.0f / 60);
        Audio::setOutput(&mezcla);
        Random::seed(3);
        // A delivery is driven in a car of the player's own.
        if (c.nivel == nivelTransporte) perfilConCarroPropio();
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(c.escena, c.modo, c.nivel, error)) << error;
        if (c.pique)
            GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
        else
            GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
        Audio::clearLog();
        sesionCarrera::correr(240, 0);
        ASSERT_TRUE(carrera.finJuego) << "the race never ended";
        Engine::runFrames(180);
        EXPECT_EQ(Audio::playedCount("sting_victoria") + Audio::playedCount("sting_derrota"), 1);
    }
}

TEST_F(SonidoCarrera, MusicOffLeavesOnlyTheEffects) {
    correr("0.8|1", 12);
    EXPECT_EQ(mayor(mezcla.rmsPerSecond(grupoMusica)), 0.0f);
    EXPECT_GT(mayor(mezcla.rmsPerSecond(grupoEfectos)), 0.01f);
}

TEST_F(SonidoCarrera, EffectsOffLeaveOnlyTheMusic) {
    correr("0.8|2", 12);
    EXPECT_EQ(mayor(mezcla.rmsPerSecond(grupoEfectos)), 0.0f);
    EXPECT_GT(mayor(mezcla.rmsPerSecond(grupoMusica)), 0.01f);
}

TEST_F(SonidoCarrera, ThePauseMenuHoldsTheMusicAndTheEngine) {
    correr("", 3);
    ::juego* director = nullptr;
    for (GameObject* o : Engine::objects())
        if ((director = o->getComponent<::juego>())) break;
    ASSERT_TRUE(director);
    director->pausa();
    Engine::runFor(0.5f);
    const auto desde = static_cast<std::size_t>(mezcla.frames() / MixdownOutput::rate) + 1;
    Engine::runFor(2.5f);
    director->continuar();
    Engine::runFor(2.0f);
    const auto musica = mezcla.rmsPerSecond(grupoMusica), efectos = mezcla.rmsPerSecond(grupoEfectos);
    ASSERT_GT(musica.size(), desde + 3);
    for (std::size_t s : {desde, desde + 1}) {
        EXPECT_EQ(musica[s], 0.0f) << "second " << s;
        EXPECT_EQ(efectos[s], 0.0f) << "second " << s;
    }
    EXPECT_GT(musica.back(), 0.01f) << "and carries on after it";
    EXPECT_GT(efectos.back(), 0.01f);
}

TEST_F(SonidoCarrera, TheSoundDrawsNothingFromTheRacesRandomNumbers) {
    correr("", 20);
    const std::string conSonido = sesionCarrera::resumen(sesionCarrera::resultado());
    Engine::reset();
    restablecerTodo();
    Prefs::close();
    TempDir otro;
    Prefs::open(otro / Prefs::fileName);
    registerGameScenes();
    Engine::useHeadless(1.0f / 60);
    Audio::setOutput(nullptr);
    correr("", 20);
    EXPECT_EQ(sesionCarrera::resumen(sesionCarrera::resultado()), conSonido);
}

// The strongest repeat of the signal between 40 and 400 Hz, in hertz.
float tonoFundamental(const std::vector<float>& estereo, std::size_t desde, std::size_t cuantos) {
    std::vector<float> x(cuantos);
    for (std::size_t i = 0; i < cuantos; ++i) x[i] = estereo[2 * (desde + i)] + estereo[2 * (desde + i) + 1];
    const int minimo = MixdownOutput::rate / 400, maximo = MixdownOutput::rate / 40;
    double mejor = -1;
    int periodo = minimo;
    for (int p = minimo; p <= maximo; ++p) {
        double s = 0;
        for (std::size_t i = 0; i + static_cast<std::size_t>(p) < cuantos; ++i)
            s += x[i] * x[i + static_cast<std::size_t>(p)];
        s /= static_cast<double>(cuantos - static_cast<std::size_t>(p));
        if (s > mejor * 1.02) mejor = s, periodo = p;
    }
    return static_cast<float>(MixdownOutput::rate) / static_cast<float>(periodo);
}

TEST_F(SonidoComponentes, TheEnginesNoteRisesWithTheCarsSpeed) {
    float kmh = 30;
    sonidoMotor* motor = nullptr;
    abrir([&](Scene& s) {
        motor = &s.create("Motor")->addComponent<sonidoMotor>();
        motor->bajo = sonidos::motorBajo();
        motor->alto = sonidos::motorAlto();
        motor->leer = [&] {
            sonidoMotor::Lectura l;
            l.revoluciones = kmh / sonidoEscena::kmhLineaRoja;
            return l;
        };
    });
    Engine::runFor(1.0f);
    const auto a = static_cast<std::size_t>(mezcla.frames());
    Engine::runFor(1.0f);
    const float a30 = tonoFundamental(mezcla.samples(), a + 4410, 30000);
    kmh = 60;
    Engine::runFor(0.2f);
    const auto b = static_cast<std::size_t>(mezcla.frames());
    Engine::runFor(1.0f);
    const float a60 = tonoFundamental(mezcla.samples(), b + 4410, 30000);
    EXPECT_NEAR(a30, sonidos::frecuenciaMotor * motor->tonoPara(30 / sonidoEscena::kmhLineaRoja), 3);
    EXPECT_NEAR(a60, sonidos::frecuenciaMotor * motor->tonoPara(60 / sonidoEscena::kmhLineaRoja), 3);
    EXPECT_GT(a60, a30 * 1.2f);
    RecordProperty("engine_hz_30kmh", std::to_string(a30));
    RecordProperty("engine_hz_60kmh", std::to_string(a60));
}

TEST_F(SonidoComponentes, ACrashIsLouderThanACoin) {
    abrir([](Scene&) {});
    auto volumen = [&](const std::shared_ptr<AudioClip>& c) {
        const std::size_t desde = mezcla.samples().size();
        Audio::playClipAtPoint(c, Vec3::zero(), 1, grupoEfectos);
        Engine::runFor(c->length + 0.1f);
        double e = 0;
        for (std::size_t i = desde; i < mezcla.samples().size(); ++i)
            e += mezcla.samples()[i] * mezcla.samples()[i];
        return e;
    };
    const double moneda = volumen(sonidos::efecto("moneda"));
    const double choque = volumen(sonidos::efecto("choque"));
    EXPECT_GT(moneda, 0);
    EXPECT_GT(choque, 4 * moneda) << "energy of the whole sound";
}

TEST(SonidoMusica, PiecesAreOverAMinuteAndRenderedOnceIntoTheCache) {
    for (const auto& lista : {sonidos::partiturasMenu(), sonidos::partiturasCarrera()}) {
        EXPECT_GE(lista.size(), 2u);
        for (const Score& s : lista) {
            EXPECT_GE(s.length, 60) << s.name;
            EXPECT_GT(s.notes.size(), 400u) << s.name;
        }
    }
    if (Synth::soundFont().empty()) GTEST_SKIP() << "no soundfont on this machine";
    TempDir cache;
    Score corta = sonidos::partiturasMenu()[0];
    corta.length = 4;
    std::erase_if(corta.notes, [](const Score::Note& n) { return n.start > 4; });
    const int antes = Synth::rendered();
    auto a = Synth::render(corta, cache.path());
    auto b = Synth::render(corta, cache.path());
    EXPECT_EQ(Synth::rendered() - antes, 1) << "the second comes from the cache";
    ASSERT_EQ(a->samples.size(), static_cast<std::size_t>(4 * Synth::rate));
    ASSERT_EQ(a->samples.size(), b->samples.size());
    double e = 0, diferencia = 0;
    for (std::size_t i = 0; i < a->samples.size(); ++i) {
        e += a->samples[i] * a->samples[i];
        diferencia = std::max(diferencia, static_cast<double>(std::fabs(a->samples[i] - b->samples[i])));
    }
    EXPECT_GT(std::sqrt(e / static_cast<double>(a->samples.size())), 0.02) << "it is heard";
    EXPECT_LT(diferencia, 1.0 / 16000) << "the cache keeps it to 16 bits";
}

TEST(SonidoMezcla, TheSameFramesGiveTheSameSamplesAndTheFileReadsBack) {
    auto mezclar = [] {
        MixdownOutput m;
        auto c = sonidos::efecto("moneda");
        auto h = m.start(c, 1, false, {1, 0.5f});
        m.setGroup(h, "g");
        for (int i = 0; i < 30; ++i) m.advance(1.0f / 60);
        return m;
    };
    const MixdownOutput a = mezclar(), b = mezclar();
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_EQ(a.frames(), 22050);
    EXPECT_GT(mayor(a.rmsPerSecond("g")), 0.0f);
    EXPECT_EQ(mayor(a.rmsPerSecond("otro")), 0.0f);
    TempDir d;
    std::string error;
    ASSERT_TRUE(a.writeWav(d / "a.wav", error)) << error;
    std::vector<float> leido;
    int rate = 0, canales = 0;
    ASSERT_TRUE(readWav(d / "a.wav", leido, rate, canales));
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(canales, 2);
    ASSERT_EQ(leido.size(), a.samples().size());
    for (std::size_t i = 0; i < leido.size(); i += 97) EXPECT_NEAR(leido[i], a.samples()[i], 1.0 / 16000);
}

} // namespace
