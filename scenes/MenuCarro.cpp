// The garage: the selected car on a turning stand, the arrows through the listed cars, the
// price panel and padlock of a car for sale, the sub-menus of statistics, paint, rims,
// bumpers, nitro kits and repair kits with their option buttons, the repair displays and
// controls, credits always in view, and the purchase message. Buttons that would be
// refused look disabled.
#include "contenido/Ensamblaje.h"
#include "contenido/ModelosCarros.h"
#include "estado/Pantallas.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/ConfigurarCarros.h"
#include "garage/NavegarCarros.h"
#include "garage/NavegarCarrosUI.h"
#include "garage/arrastreSoporte.h"
#include "garage/botonConfigura.h"
#include "garage/candado.h"
#include "garage/candadoCarro.h"
#include "garage/compraCarro.h"
#include "garage/encuadreCarro.h"
#include "garage/equipado.h"
#include "garage/infoCostoEquipar.h"
#include "garage/infoNivelMejora.h"
#include "garage/menuCompra.h"
#include "levels/Nivel.h"
#include "levels/mnivel.h"
#include "localisation/idiomaV2.h"
#include "localisation/textoIdiomaV2.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/anunciosPantalla.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"
#include "profile/reparacionRapida.h"
#include "race/carro.h"
#include "scenes/CamaraInclinada.h"
#include "scenes/Estilo.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelesMenu.h"

#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include "estado/Textos.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace estilo;

namespace {

// Texts are read when shown: the language tables and prices are built after the screen.
using Leer = std::function<std::string()>;
Leer fijo(std::string t) {
    return [t] { return t; };
}
Leer campo(const std::string* c) {
    return [c] { return *c; };
}
Leer palabraMenu(const char* clave) {
    return [clave] { return textosMenu::texto(clave); };
}

// The garage's panels keep smaller corners than the menus', beside the car.
Image& panelGaraje(GameObject* o, Color color) {
    Image& i = imagen(o, "panel", color);
    i.sliceSize = 16;
    return i;
}

// A garage button: its caption follows `t`, and it looks disabled whenever `activo` says it
// would be refused; a tap on it then shows `porque`, so the player learns why.
Button& botonGaraje(Scene& s, GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 pivote, Vec2 pos,
                    Vec2 tam, Color color, Leer t, std::function<void()> accion,
                    std::function<bool()> activo = nullptr, Leer porque = nullptr) {
    Button& b = boton(s, padre, nombre, ancla, pivote, pos, tam, color, "", std::move(accion));
    b.gameObject()->getComponent<Image>()->sliceSize = 16;
    if (t) textoVivo(etiqueta(s, b.gameObject(), "Texto", "", 26), std::move(t));
    if (activo) regla(b.gameObject(), [pb = &b, activo = std::move(activo)] { pb->interactable = activo(); });
    if (porque)
        b.onRefusedTap.push_back([porque = std::move(porque)] {
            const std::string texto = porque();
            if (!texto.empty()) garaje.avisar(texto);
        });
    return b;
}

std::string compraPrimero() {
    return ConfigurarCarros::carroPropio() ? "" : textosMenu::texto("compraPrimero");
}

// Why a car upgrade of the statistics is refused.
std::string porQueNoMejora(int cual) {
    if (!ConfigurarCarros::carroPropio()) return textosMenu::texto("compraPrimero");
    if (ConfigurarCarros::precioMejora(cual) < 0) return textosMenu::texto("nivelMaximo");
    return textosMenu::texto("faltanCreditos");
}

// A whole panel shown exactly while `abierto` holds.
GameObject* panelSi(Scene& s, GameObject* padre, const std::string& nombre, std::function<bool()> abierto) {
    GameObject* o = cubrir(s, padre, nombre);
    auto* g = &o->addComponent<CanvasGroup>();
    regla(o, [g, abierto = std::move(abierto)] {
        const bool a = abierto();
        g->alpha = a ? 1.0f : 0.0f;
        g->interactable = a;
        g->blocksRaycasts = a;
    });
    return o;
}

// Looked up by name at each call instead of being stored. It gives null when the rig is absent,
// and also between construirMundo and the line in construirMenuCarro that adds the controller.
ConfigurarCarros* controlador() {
    GameObject* o = GameObject::find("CamaraGaraje");
    return o ? o->getComponent<ConfigurarCarros>() : nullptr;
}
// Finds the stand by the name construirMundo gives it; renaming that object would silently
// disconnect the arrows and break the builders that use this result directly.
NavegarCarros* navegador() {
    GameObject* o = GameObject::find("Soporte");
    return o ? o->getComponent<NavegarCarros>() : nullptr;
}
// Takes the operation as a member pointer so that the null check lives in one place: without a
// controller the tap does nothing.
void alControlador(void (ConfigurarCarros::*op)()) {
    if (ConfigurarCarros* c = controlador()) (c->*op)();
}
void alNavegador(void (NavegarCarros::*op)()) {
    if (NavegarCarros* n = navegador()) (n->*op)();
}

bool enPrincipal() {
    return garaje.modoActual == 0 && garaje.mensajeCompra != 2;
}

std::string precioTexto(int p) {
    return p < 0 ? textos.max : std::to_string(p);
}

bool jugarActua() {
    const registroCarro* c = ConfigurarCarros::carroActual();
    if (!c) return false;
    if (c->bloqueado) return true;
    return (global.modoJuego == ModoJuego::Historia && c->resitenciaActual > 0) ||
           global.modoJuego == ModoJuego::Arcade;
}

// A flat ring facing up, its colour running from the inside to the outside edge.
void disco(Mesh& m, Vec3 centro, float r0, float r1, Color dentro, Color fuera, int segmentos) {
    for (int i = 0; i < segmentos; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segmentos);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segmentos);
        const auto base = static_cast<uint32_t>(m.vertices.size());
        const Vec3 arriba{0, 1, 0};
        m.vertices.push_back({centro + Vec3{std::cos(a0) * r0, 0, std::sin(a0) * r0}, arriba, dentro});
        m.vertices.push_back({centro + Vec3{std::cos(a0) * r1, 0, std::sin(a0) * r1}, arriba, fuera});
        m.vertices.push_back({centro + Vec3{std::cos(a1) * r1, 0, std::sin(a1) * r1}, arriba, fuera});
        m.vertices.push_back({centro + Vec3{std::cos(a1) * r0, 0, std::sin(a1) * r0}, arriba, dentro});
        for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + k);
    }
    ++m.revision;
}

// An upright band facing -z from x0 to x1, its colour running from the foot to the top.
void pared(Mesh& m, float x0, float x1, float z0, float z1, float y0, float y1, Color abajo, Color arriba) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const Vec3 n{0, 0, -1};
    m.vertices.push_back({{x0, y0, z0}, n, abajo});
    m.vertices.push_back({{x1, y0, z1}, n, abajo});
    m.vertices.push_back({{x1, y1, z1}, n, arriba});
    m.vertices.push_back({{x0, y1, z0}, n, arriba});
    for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + k);
    ++m.revision;
}

void construirSala(Mesh& m) {
    const Color piso{0.07f, 0.075f, 0.09f, 1};
    m.addBox({0, -0.05f, 6}, {60, 0.1f, 50}, piso);
    // Pools of light: the stand's, and two softer ones either side.
    disco(m, {0, 0.002f, 0}, 0, 7, {0.36f, 0.34f, 0.3f, 1}, piso, 48);
    for (float x : {-9.0f, 9.0f}) disco(m, {x, 0.001f, 5}, 0, 4, {0.16f, 0.16f, 0.19f, 1}, piso, 32);
    // The backdrop curves round behind the stand in panels, darker towards the top.
    constexpr int paneles = 14;
    constexpr float radio = 13;
    for (int i = 0; i < paneles; ++i) {
        const float a0 = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i) / paneles);
        const float a1 = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i + 1) / paneles);
        const float x0 = std::cos(a0) * radio, z0 = std::sin(a0) * radio;
        const float x1 = std::cos(a1) * radio, z1 = std::sin(a1) * radio;
        // A warm light strip along the foot, like the stand's rim.
        pared(m, x1, x0, z1, z0, 0, 0.12f, {1, 0.62f, 0.2f, 1}, {1, 0.7f, 0.35f, 1});
        pared(m, x1, x0, z1, z0, 0.12f, 4, {0.1f, 0.11f, 0.15f, 1}, {0.06f, 0.065f, 0.09f, 1});
        pared(m, x1, x0, z1, z0, 4, 14, {0.06f, 0.065f, 0.09f, 1}, {0.02f, 0.02f, 0.03f, 1});
    }
}

// Where the spotlights hang: above and behind the stand, out of the lens's way.
constexpr Vec3 lugaresFocos[] = {{-5.5f, 7, 3.5f}, {5.5f, 7, 3.5f}, {0, 7.5f, 5}};

void construirFocos(Mesh& m) {
    m.addBox({0, 7.6f, 4}, {14, 0.12f, 0.12f}, {0.2f, 0.2f, 0.22f, 1});
    for (const Vec3& f : lugaresFocos) {
        m.addCylinder(f, 0.28f, 0.5f, 1, 16, {0.12f, 0.12f, 0.14f, 1});
        m.addCylinder(f - Vec3{0, 0.27f, 0}, 0.22f, 0.05f, 1, 16, {1, 0.97f, 0.85f, 1});
    }
}

// Each spotlight's beam: a faint cone from the lamp to the stand.
void construirHaces(Mesh& m) {
    constexpr int lados = 18;
    for (const Vec3& f : lugaresFocos) {
        const Vec3 punta = f - Vec3{0, 0.3f, 0};
        const Vec3 destino{f.x * 0.25f, 1.0f, f.z * 0.25f};
        for (int i = 0; i < lados; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / lados,
                        a1 = 6.2831853f * static_cast<float>(i + 1) / lados;
            const Vec3 p0 = destino + Vec3{std::cos(a0) * 2.2f, 0, std::sin(a0) * 2.2f};
            const Vec3 p1 = destino + Vec3{std::cos(a1) * 2.2f, 0, std::sin(a1) * 2.2f};
            m.addTriangle(punta, p1, p0, {1, 1, 1, 1});
            m.addTriangle(punta, p0, p1, {1, 1, 1, 1});
        }
    }
}

void construirMundo(Scene& s) {
    GameObject* rig = s.create("CamaraGaraje");
    GameObject* camara = s.create("Main Camera", &rig->transform());
    camara->tag = "MainCamera";
    // The rig's positions are those of the controller; the lens sits above them, so the
    // lowest view (the rims) looks at the wheels from just above the stand.
    camara->transform().setLocalPosition({0, 2.4f, 0});
    camara->transform().setLocalEulerAngles({10, 0, 0});
    auto& cam = camara->addComponent<Camera>();
    cam.fieldOfView = 50;
    cam.farClipPlane = 200;
    cam.backgroundColor = {0.04f, 0.045f, 0.06f, 1};
    inclinarConElTelefono(*camara);
    camara->addComponent<encuadreCarro>();

    GameObject* sol = s.create("Directional Light");
    sol->transform().setEulerAngles({45, 30, 0});
    auto& luz = sol->addComponent<Light>();
    luz.intensity = 1.1f;
    luz.color = {1, 0.97f, 0.92f, 1};

    // A showroom: a dark floor with pools of light under the stand and beside it, a backdrop
    // curving up behind the car with a light strip, and spotlights shining on the stand.
    GameObject* piso = s.create("Piso");
    ensamblaje::ponerMalla(*piso, ensamblaje::mallaCompartida("garaje/piso", construirSala), "piso",
                           {1, 1, 1, 1})
        .castShadows = false;
    GameObject* focos = s.create("Focos");
    ensamblaje::ponerMalla(*focos, ensamblaje::mallaCompartida("garaje/focos", construirFocos), "focos",
                           {1, 1, 1, 1});
    GameObject* haces = s.create("Haces");
    ensamblaje::ponerMalla(*haces, ensamblaje::mallaCompartida("garaje/haces", construirHaces), "haces",
                           {1, 0.95f, 0.8f, 0.05f})
        .castShadows = false;

    GameObject* soporte = s.create("Soporte");
    ensamblaje::ponerMalla(
        *soporte,
        ensamblaje::mallaCompartida(
            "garaje/soporte",
            [](Mesh& m) {
                m.addCylinder({0, 0.47f, 0}, 2.7f, 0.94f, 1, 48, {0.16f, 0.17f, 0.2f, 1});
                // A lit rim, and the top catching the spotlights with the
                // car's soft shadow in its middle.
                m.addCylinder({0, 0.9f, 0}, 2.72f, 0.05f, 1, 48, {1, 0.62f, 0.2f, 1});
                m.addCylinder({0, 0.96f, 0}, 2.6f, 0.06f, 1, 48, {0.55f, 0.57f, 0.62f, 1});
                disco(m, {0, 1.0f, 0}, 0, 2.6f, {0.08f, 0.08f, 0.1f, 1}, {0.62f, 0.64f, 0.7f, 1}, 48);
            }),
        "soporte", {1, 1, 1, 1});
    auto& nav = soporte->addComponent<NavegarCarros>();
    for (int id : idsModelosCarro()) *nav.plantilla(id) = plantillaCarro(id);
    soporte->addComponent<arrastreSoporte>();

    RenderSettings::fog = false;
    RenderSettings::ambientLight = {0.4f, 0.41f, 0.46f, 1};
    RenderSettings::clearColor = cam.backgroundColor;
}

void construirBarraSuperior(Scene& s, GameObject* canvas) {
    GameObject* creditos = elemento(s, canvas, "Creditos", arribaIzq, arribaIzq, {20, 20}, {240, 56});
    panelGaraje(creditos, panelOscuro).raycastTarget = false;
    imagen(elemento(s, creditos, "Moneda", izq, izq, {8, 0}, {40, 40}), "moneda", {1, 1, 1, 1});
    GameObject* cuenta = elemento(s, creditos, "Cuenta", izq, izq, {56, 0}, {176, 56});
    clave(etiqueta(s, cuenta, "Texto", "", 28, TextAnchor::MiddleLeft), "creditosActuales");

    // Below the top strip, which the ad banner takes.
    GameObject* titulo = elemento(s, canvas, "Titulo", arriba, arriba, {0, 76}, {420, 48});
    panelGaraje(titulo, panelOscuro).raycastTarget = false;
    textoVivo(etiqueta(s, titulo, "Texto", "", 28), [] {
        const registroCarro* c = ConfigurarCarros::carroActual();
        const std::string garaje = textosMenu::texto("garaje");
        if (!c) return garaje;
        return garaje + "  " + std::to_string(::garaje.actual + 1) + "/" +
               std::to_string(perfil.limiteCarrosDesbloqueados);
    });

    // The model's name, and whether the player has it.
    GameObject* nombre = elemento(s, canvas, "NombreCarro", arriba, arriba, {0, 128}, {420, 44});
    panelGaraje(nombre, panelOscuro).raycastTarget = false;
    textoVivo(etiqueta(s, nombre, "Texto", "", 26), [] {
        const registroCarro* c = ConfigurarCarros::carroActual();
        if (!c) return std::string();
        return EstadoGaraje::nombreCarro(c->id) + "  ·  " +
               textosMenu::texto(c->bloqueado ? "enVenta" : "propio");
    });
}

// The car on the stand against the one the player drives now, for a car that is not it.
// The car last played, or before any race the first one owned.
const registroCarro* carroDelJugador() {
    const int id = perfil.modeloCarro;
    if (id >= 0 && id < static_cast<int>(perfil.MiCarro.size()) &&
        !perfil.MiCarro[static_cast<std::size_t>(id)].bloqueado)
        return &perfil.MiCarro[static_cast<std::size_t>(id)];
    for (const registroCarro& c : perfil.MiCarro)
        if (!c.bloqueado && c.visible) return &c;
    return nullptr;
}

bool hayComparacion() {
    const registroCarro* c = ConfigurarCarros::carroActual();
    const registroCarro* mio = carroDelJugador();
    return enPrincipal() && c && mio && c->id != mio->id;
}

std::string conSigno(int d) {
    return d > 0 ? "+" + std::to_string(d) : std::to_string(d);
}

std::string dosDecimales(float v) {
    const int n = static_cast<int>(std::lround(v * 100));
    const int a = std::abs(n);
    return std::string(n < 0 ? "-" : "") + std::to_string(a / 100) + "." + std::to_string(a / 10 % 10) +
           std::to_string(a % 10);
}

void construirComparacion(Scene& s, GameObject* canvas) {
    GameObject* panel = panelSi(s, canvas, "Comparacion", hayComparacion);
    // Under the credits, clear of the left arrow.
    GameObject* caja = elemento(s, panel, "Caja", arribaIzq, arribaIzq, {20, 90}, {340, 170});
    panelGaraje(caja, panelOscuro).raycastTarget = false;
    textoVivo(etiqueta(s, elemento(s, caja, "Titulo", arribaIzq, arribaIzq, {14, 6}, {312, 36}), "Texto", "",
                       22, TextAnchor::MiddleLeft, textoSuave),
              [] {
                  const registroCarro* mio = carroDelJugador();
                  return textosMenu::texto("tuCarro") + ": " +
                         (mio ? EstadoGaraje::nombreCarro(mio->id) : "");
              });
    struct Fila {
        const char* nombre;
        const char* texto;
        std::function<std::string(const registroCarro&, const registroCarro&)> valor;
    };
    const Fila filas[] = {
        {"Vida", "vida",
         [](const registroCarro& c, const registroCarro& mio) {
             const int v = costo::vidaMaxima(c);
             return std::to_string(v) + "  (" + conSigno(v - costo::vidaMaxima(mio)) + ")";
         }},
        {"Velocidad", "velocidad",
         [](const registroCarro& c, const registroCarro& mio) {
             const int v = costo::velocidadMaximaEnCarrera(c);
             return std::to_string(v) + "  (" + conSigno(v - costo::velocidadMaximaEnCarrera(mio)) + ")";
         }},
        {"Manejo", "manejo",
         [](const registroCarro& c, const registroCarro& mio) {
             const float d = costo::manejoEnCarrera(c) - costo::manejoEnCarrera(mio);
             return dosDecimales(costo::manejoEnCarrera(c)) + "  (" + (d > 0.005f ? "+" : "") +
                    dosDecimales(d) + ")";
         }},
    };
    float y = 44;
    for (const Fila& f : filas) {
        GameObject* fila = elemento(s, caja, f.nombre, arribaIzq, arribaIzq, {14, y}, {312, 36});
        textoVivo(etiqueta(s, fila, "Nombre", "", 22, TextAnchor::MiddleLeft), palabraMenu(f.texto));
        auto valor = f.valor;
        textoVivo(etiqueta(s, fila, "Valor", "", 22, TextAnchor::MiddleRight), [valor] {
            const registroCarro* c = ConfigurarCarros::carroActual();
            const registroCarro* mio = carroDelJugador();
            return c && mio ? valor(*c, *mio) : std::string();
        });
        y += 40;
    }
}

// What the last refused tap means, over the car for a few seconds.
void construirAviso(Scene& s, GameObject* canvas) {
    GameObject* aviso = elemento(s, canvas, "Aviso", arriba, arriba, {0, 140}, {560, 56});
    auto* g = &aviso->addComponent<CanvasGroup>();
    g->blocksRaycasts = false;
    panelGaraje(aviso, {0.45f, 0.1f, 0.08f, 0.92f}).raycastTarget = false;
    textoVivo(etiqueta(s, aviso, "Texto", "", 22), [] { return garaje.aviso; }).wrap = true;
    regla(aviso, [g] { g->alpha = garaje.avisoVisible() ? 1.0f : 0.0f; });
}

// Asked when the player leaves a sub-menu with a change on the car that is not paid for.
void construirConfirmacion(Scene& s, GameObject* canvas) {
    GameObject* panel = panelSi(s, canvas, "MensajeConfirma", [] { return garaje.MensajeConfirma == 2; });
    imagen(cubrir(s, panel, "Fondo"), "", {0, 0, 0, 0.6f});
    GameObject* m = elemento(s, panel, "Caja", centro, centro, {0, 0}, {560, 260});
    panelGaraje(m, panelOscuro);
    textoVivo(etiqueta(s, elemento(s, m, "Titulo", arriba, arriba, {0, 20}, {520, 60}), "Texto", "", 30),
              palabraMenu("confirmarCambio"));
    textoVivo(etiqueta(s, elemento(s, m, "Detalle", arriba, arriba, {0, 84}, {520, 50}), "Texto", "", 22,
                       TextAnchor::MiddleCenter, textoSuave),
              palabraMenu("cambioSinPagar"));
    // Yes puts the committed items back and leaves; no stays with the preview to equip it.
    botonGaraje(s, m, "ButtonSi", abajo, abajo, {-135, -24}, {240, 68}, acentoNaranja, campo(&textos.si),
                [] { alControlador(&ConfigurarCarros::salir_a_menu_principal); });
    botonGaraje(s, m, "ButtonNo", abajo, abajo, {135, -24}, {240, 68}, acentoGris, campo(&textos.no),
                [] { alControlador(&ConfigurarCarros::noEquipar); });
}

void construirPrincipal(Scene& s, GameObject* canvas) {
    GameObject* principal = panelSi(s, canvas, "Principal", enPrincipal);
    botonGaraje(
        s, principal, "ButtonAtrasCarro", izq, izq, {20, 0}, {84, 84}, acentoGris, nullptr,
        [] { alNavegador(&NavegarCarros::atrasCarro); }, [] { return garaje.actual > 0; })
        .gameObject()
        ->getComponent<Image>()
        ->picture = "flecha_izquierda";
    botonGaraje(
        s, principal, "ButtonSiguienteCarro", der, der, {-20, 0}, {84, 84}, acentoGris, nullptr,
        [] { alNavegador(&NavegarCarros::siguienteCarro); },
        [] { return garaje.actual < perfil.limiteCarrosDesbloqueados - 1; })
        .gameObject()
        ->getComponent<Image>()
        ->picture = "flecha_derecha";
    for (const char* n : {"ButtonAtrasCarro", "ButtonSiguienteCarro"})
        principal->transform().find(n)->gameObject()->getComponent<Image>()->type = Image::Type::Simple;

    // The sub-menus, down the right-hand side; all but the statistics need an owned car.
    struct Entrada {
        const char* nombre;
        Leer texto;
        void (ConfigurarCarros::*op)();
        bool necesitaPropio;
    };
    const Entrada entradas[] = {
        {"ButtonEstadisticas", palabraMenu("estadisticas"), &ConfigurarCarros::m_estadisticas, false},
        {"ButtonPintura", campo(&textos.pintura), &ConfigurarCarros::m_pintura, true},
        {"ButtonRines", campo(&textos.rin), &ConfigurarCarros::m_rines, true},
        {"ButtonParachoques", campo(&textos.parachoques), &ConfigurarCarros::m_parachoques, true},
        {"ButtonNitro", campo(&textos.nitro), &ConfigurarCarros::m_nitro, true},
        {"ButtonReparacion", campo(&textos.reparacion), &ConfigurarCarros::m_reparacion, true},
    };
    float y = 100;
    for (const Entrada& e : entradas) {
        auto op = e.op;
        std::function<bool()> activo = nullptr;
        Leer porque = nullptr;
        if (e.necesitaPropio) {
            activo = [] { return ConfigurarCarros::carroPropio(); };
            porque = compraPrimero;
        }
        botonGaraje(
            s, principal, e.nombre, arribaDer, arribaDer, {-130, y}, {210, 56}, acentoAzul, e.texto,
            [op] { alControlador(op); }, activo, porque);
        y += 66;
    }

    // The car for sale: its padlock over the stand and its price panel.
    GameObject* candado = elemento(s, principal, "CandadoCarro", centro, centro, {0, -40}, {150, 150});
    imagen(candado, "candado", {1, 1, 1, 0}).raycastTarget = false;
    candado->addComponent<candadoCarro>();

    GameObject* precio = elemento(s, principal, "PanelPrecio", abajo, abajo, {0, -110}, {300, 60});
    auto& grupo = precio->addComponent<CanvasGroup>();
    grupo.alpha = 0;
    panelGaraje(precio, panelOscuro).raycastTarget = false;
    imagen(elemento(s, precio, "Moneda", izq, izq, {12, 0}, {40, 40}), "moneda", {1, 1, 1, 1});
    Label& precioTexto = etiqueta(s, elemento(s, precio, "Precio", izq, izq, {64, 0}, {224, 60}), "Texto", "",
                                  30, TextAnchor::MiddleLeft);
    auto& ui = navegador()->gameObject()->addComponent<NavegarCarrosUI>();
    ui.PrecioText = &precioTexto;
    ui.PrecioVistaPrevia = &grupo;

    botonGaraje(
        s, principal, "ButtonJugar", abajo, abajo, {0, -24}, {260, 72}, acentoVerde, nullptr,
        [] { alControlador(&ConfigurarCarros::jugar); }, jugarActua,
        [] { return jugarActua() ? std::string() : textosMenu::texto("repararPrimero"); });
    textoVivo(etiqueta(s, principal->transform().find("ButtonJugar")->gameObject(), "Etiqueta", "", 30), [] {
        return ConfigurarCarros::carroPropio() ? textosMenu::texto("jugar") : textos.comprar_carro;
    });
}

// The garage's ad object asks for the banner; the rewarded video pays the offer it names, and
// the shop is one tap away.
void construirAnuncios(Scene& s, GameObject* canvas) {
    GameObject* principal = canvas->transform().find("Principal")->gameObject();
    auto& anuncios = monetizacion::publicidad(s, nullptr, true);
    anuncios.gameObject()->addComponent<anunciosPantalla>();
    monetizacion::botonVideo(s, principal, anuncios, abajoDer, abajoDer, {-20, -24}, {360, 72});
    botonGaraje(
        s, principal, "ButtonTienda", arribaDer, arribaDer, {-130, 496}, {210, 56}, acentoVerde,
        [] { return textosAnuncios::texto("tienda"); },
        [] { monetizacion::abrirTienda(pantallas::menuCarro); });
}

void construirReparaciones(Scene& s, GameObject* canvas, ConfigurarCarros& control) {
    GameObject* rep = panelSi(s, canvas, "PanelReparacion", enPrincipal);
    GameObject* caja = elemento(s, rep, "Caja", abajoIzq, abajoIzq, {20, -110}, {340, 190});
    panelGaraje(caja, panelOscuro).raycastTarget = false;
    // The controller writes the bare figures; each gets its caption on the left, in the
    // player's language, and stands on the right.
    auto rotulado = [&](GameObject* fila, float tam, Leer rotulo, Color color) -> Label& {
        textoVivo(etiqueta(s, fila, "Rotulo", "", tam, TextAnchor::MiddleLeft), std::move(rotulo)).color =
            color;
        return etiqueta(s, fila, "Texto", "", tam, TextAnchor::MiddleRight, color);
    };
    control.VidaCarroActual = &rotulado(elemento(s, caja, "Vida", arribaIzq, arribaIzq, {14, 8}, {312, 36}),
                                        26, palabraMenu("vida"), textoClaro);
    control.DuracionReparacionTotalText =
        &rotulado(elemento(s, caja, "Total", arribaIzq, arribaIzq, {14, 44}, {312, 32}), 22,
                  palabraMenu("reparacionTotal"), textoSuave);
    GameObject* rapida = botonGaraje(
                             s, caja, "ButtonReparacionRapida", arribaIzq, arribaIzq, {10, 84}, {320, 46},
                             acentoVerde, nullptr,
                             [] {
                                 if (GameObject* o = GameObject::find("Reparaciones"))
                                     o->getComponent<reparacionRapida>()->tocar();
                             },
                             reparacionRapida::necesitaReparacion, reparacionRapida::porQueNoRepara)
                             .gameObject();
    control.TiempoProximaReparacion = &rotulado(elemento(s, rapida, "Fila", izq, izq, {12, 0}, {296, 46}), 22,
                                                campo(&textos.reparacionRapida), textoClaro);
    botonGaraje(
        s, caja, "ButtonRepararCreditos", arribaIzq, arribaIzq, {10, 136}, {320, 46}, acentoNaranja,
        [] { return textosMenu::texto("reparar") + " " + std::to_string(precios.costoReparar); },
        [] {
            if (GameObject* o = GameObject::find("Reparaciones"))
                o->getComponent<reparacionRapida>()->repararConCreditos();
        },
        reparacionRapida::puedeRepararConCreditos);

    // Opened by a quick repair that cannot be spent.
    GameObject* menu = panelSi(s, canvas, "MenuReparar", [] { return garaje.menuReparacionVisible; });
    imagen(cubrir(s, menu, "Fondo"), "", {0, 0, 0, 0.6f});
    GameObject* m = elemento(s, menu, "Caja", centro, centro, {0, 0}, {520, 240});
    panelGaraje(m, panelOscuro);
    textoVivo(etiqueta(s, elemento(s, m, "Titulo", arriba, arriba, {0, 16}, {480, 80}), "Texto", "", 28),
              [] { return textos.reparacionRapida + ": " + ConfigurarCarros::textoReparacionRapida(); });
    botonGaraje(
        s, m, "ButtonRepararCreditos", abajo, abajo, {-125, -24}, {230, 64}, acentoNaranja,
        [] { return std::to_string(precios.costoReparar); },
        [] {
            if (GameObject* o = GameObject::find("Reparaciones"))
                o->getComponent<reparacionRapida>()->repararConCreditos();
        },
        reparacionRapida::puedeRepararConCreditos);
    botonGaraje(s, m, "ButtonCerrar", abajo, abajo, {125, -24}, {230, 64}, acentoGris, campo(&textos.no), [] {
        if (GameObject* o = GameObject::find("Reparaciones"))
            o->getComponent<reparacionRapida>()->salirDeMenuReparacion();
    });
}

// One option button: its colour or icon, padlock, equipped mark, level and price.
void opcion(Scene& s, GameObject* fila, int idBoton, Vec2 pos, const std::string& icono) {
    Button& b = botonGaraje(s, fila, "Opcion" + std::to_string(idBoton), arribaIzq, arribaIzq, pos, {92, 92},
                            {1, 1, 1, 1}, nullptr, nullptr);
    GameObject* o = b.gameObject();
    auto& bc = o->addComponent<botonConfigura>();
    bc.idBoton = idBoton;
    b.onClick.clear();
    b.addListener([&bc] { bc.tocar(); });
    if (icono.empty()) {
        bc.imagen = o->getComponent<Image>();
    } else {
        o->getComponent<Image>()->color = acentoGris;
        imagen(elemento(s, o, "Icono", centro, centro, {0, -8}, {64, 64}), icono, {1, 1, 1, 1})
            .raycastTarget = false;
    }
    const botonConfigura::Item item = botonConfigura::item(idBoton);
    GameObject* precio = elemento(s, o, "Precio", abajo, abajo, {0, 0}, {92, 26});
    imagen(precio, "", {0, 0, 0, 0.55f}).raycastTarget = false;
    textoVivo(etiqueta(s, precio, "Texto", "", 20),
              [item] { return std::to_string(botonConfigura::precio(item)); });
    GameObject* lock = elemento(s, o, "Candado", arribaDer, arribaDer, {4, -4}, {38, 38});
    imagen(lock, "candado", {1, 1, 1, 0}).raycastTarget = false;
    lock->addComponent<candado>();
    GameObject* tick = elemento(s, o, "Equipado", arribaIzq, arribaIzq, {-4, -4}, {34, 34});
    imagen(tick, "tick", {1, 1, 1, 0}).raycastTarget = false;
    tick->addComponent<equipado>();
    if (item.modo >= 4) {
        GameObject* nivel = elemento(s, o, "Nivel", izq, izq, {2, -6}, {30, 30});
        imagen(nivel, "nivel1", {1, 1, 1, 0}).raycastTarget = false;
        nivel->addComponent<infoNivelMejora>();
    }
}

void construirSubMenu(Scene& s, GameObject* canvas, const std::string& nombre, int modo, int primero,
                      int cuantos, const std::string& icono) {
    GameObject* menu = panelSi(s, canvas, nombre, [modo] { return garaje.modoActual == modo; });
    const int columnas = cuantos > 10 ? (cuantos + 1) / 2 : cuantos;
    const int filas = (cuantos + columnas - 1) / columnas;
    const float ancho = static_cast<float>(columnas) * 100 + 20, alto = static_cast<float>(filas) * 100 + 20;
    GameObject* fila = elemento(s, menu, "Opciones", abajo, abajo, {0, -20}, {ancho, alto});
    panelGaraje(fila, panelOscuro).raycastTarget = false;
    for (int i = 0; i < cuantos; ++i)
        opcion(s, fila, primero + i,
               {14 + static_cast<float>(i % columnas) * 100, 14 + static_cast<float>(i / columnas) * 100},
               icono);

    // Equip, and for kits and bumpers the upgrade and the try.
    GameObject* controles = elemento(s, menu, "Controles", abajo, abajo, {0, -40 - alto}, {720, 64});
    Button& equipar = botonGaraje(
        s, controles, "ButtonEquipar", izq, izq, {0, 0}, {230, 64}, acentoVerde, nullptr,
        [] { botonConfigura::equipar(); }, botonConfigura::hayCambio);
    textoVivo(etiqueta(s, equipar.gameObject(), "Texto", "", 26), [] {
        return global.costoEquipar > 0 || garaje.tipoPendiente != 0 ? textosMenu::texto("equipar")
                                                                    : textos.montado;
    });
    GameObject* precio = elemento(s, controles, "Costo", izq, der, {-8, 0}, {150, 64});
    panelGaraje(precio, panelOscuro).raycastTarget = false;
    imagen(elemento(s, precio, "Moneda", izq, izq, {8, 0}, {34, 34}), "moneda", {1, 1, 1, 1});
    precio->addComponent<infoCostoEquipar>().costoEquipar =
        &etiqueta(s, elemento(s, precio, "Valor", izq, izq, {48, 0}, {96, 64}), "Texto", "", 26,
                  TextAnchor::MiddleLeft);
    if (modo >= 4) {
        botonGaraje(
            s, controles, "ButtonMejorar", centro, centro, {0, 0}, {230, 64}, acentoAzul, nullptr,
            [] { botonConfigura::mejorar(); }, botonConfigura::puedeMejorar,
            [] {
                if (botonConfigura::precioMejora() >= 0) return textosMenu::texto("faltanCreditos");
                // Only the committed item takes upgrades; a preview is equipped first.
                return botonConfigura::hayCambio() ? textosMenu::texto("cambioSinPagar")
                                                   : textosMenu::texto("nivelMaximo");
            });
        textoVivo(etiqueta(s, controles->transform().find("ButtonMejorar")->gameObject(), "Texto", "", 24),
                  [] { return "+1  " + precioTexto(botonConfigura::precioMejora()); });
        botonGaraje(s, controles, "ButtonProbar", der, der, {0, 0}, {230, 64}, acentoNaranja,
                    campo(&textos.probando), [] { botonConfigura::probar(); });
    }
    if (modo == 4) {
        // The finish of the bumper, stepped with two arrows.
        GameObject* acabado = elemento(s, menu, "Acabado", abajo, abajo, {0, -120 - alto}, {420, 56});
        panelGaraje(acabado, panelOscuro).raycastTarget = false;
        botonGaraje(s, acabado, "ButtonMaterialAnterior", izq, izq, {4, 0}, {48, 48}, acentoGris, fijo("<"),
                    [] { alControlador(&ConfigurarCarros::bajarMaterial); });
        botonGaraje(s, acabado, "ButtonMaterialSiguiente", der, der, {-4, 0}, {48, 48}, acentoGris, fijo(">"),
                    [] { alControlador(&ConfigurarCarros::subirMateria); });
        textoVivo(
            etiqueta(s, elemento(s, acabado, "Nombre", centro, centro, {0, 0}, {300, 56}), "Texto", "", 24),
            [] {
                const registroCarro* c = ConfigurarCarros::carroActual();
                const int m = c ? c->idMateriaParachoques : 0;
                const auto& nombres = textos.textoMaterialParachoques;
                const std::string n = m >= 0 && m < static_cast<int>(nombres.size()) ? nombres[m] : "";
                return n + "  " +
                       std::to_string(precios.materialp.size() > static_cast<size_t>(m) && m >= 0
                                          ? precios.materialp[m]
                                          : 0);
            });
    }
}

void construirEstadisticas(Scene& s, GameObject* canvas) {
    GameObject* menu = panelSi(s, canvas, "MenuEstadisticas", [] { return garaje.modoActual == 1; });
    // On the left: the statistics camera moves the car to the right.
    GameObject* caja = elemento(s, menu, "Caja", izq, izq, {30, 20}, {470, 330});
    panelGaraje(caja, panelOscuro).raycastTarget = false;
    struct Fila {
        const char* nombre;
        const char* texto;
        int cual;
        void (ConfigurarCarros::*op)();
        std::function<std::string(const registroCarro&)> valor;
    };
    const Fila filas[] = {
        {"Resistencia", "vida", 0, &ConfigurarCarros::mejorarResistencia,
         [](const registroCarro& c) { return std::to_string(costo::vidaMaxima(c)); }},
        {"Velocidad", "velocidad", 1, &ConfigurarCarros::mejorarVelocidad,
         [](const registroCarro& c) { return std::to_string(costo::velocidadMaximaEnCarrera(c)); }},
        {"Manejo", "manejo", 2, &ConfigurarCarros::mejorarManejo,
         [](const registroCarro& c) {
             const int v = static_cast<int>(costo::manejoEnCarrera(c) * 100 + 0.5f);
             return std::to_string(v / 100) + "." + std::to_string(v / 10 % 10) + std::to_string(v % 10);
         }},
    };
    float y = 16;
    for (const Fila& f : filas) {
        GameObject* fila = elemento(s, caja, f.nombre, arriba, arriba, {0, y}, {440, 96});
        textoVivo(etiqueta(s, elemento(s, fila, "Nombre", arribaIzq, arribaIzq, {0, 0}, {220, 36}), "Texto",
                           "", 26, TextAnchor::MiddleLeft),
                  palabraMenu(f.texto))
            .color = textoSuave;
        auto valor = f.valor;
        textoVivo(etiqueta(s, elemento(s, fila, "Valor", arribaIzq, arribaIzq, {140, 0}, {120, 36}), "Texto",
                           "", 26, TextAnchor::MiddleLeft),
                  [valor] {
                      const registroCarro* c = ConfigurarCarros::carroActual();
                      return c ? valor(*c) : std::string();
                  });
        // The three levels as bars.
        const int cual = f.cual;
        for (int b = 0; b < 3; ++b) {
            Image* barra = &imagen(elemento(s, fila, "Barra" + std::to_string(b), arribaIzq, arribaIzq,
                                            {static_cast<float>(b) * 78, 44}, {70, 20}),
                                   "barra", acentoGris);
            barra->raycastTarget = false;
            regla(barra->gameObject(), [barra, b, cual] {
                registroCarro* c = ConfigurarCarros::carroActual();
                const bool lleno = c && ConfigurarCarros::nivelMejora(*c, cual) > b;
                barra->color = lleno ? Color{1, 0.78f, 0.2f, 1} : acentoGris;
            });
        }
        auto op = f.op;
        botonGaraje(
            s, fila, std::string("ButtonMejorar") + f.nombre, arribaDer, arribaDer, {0, 8}, {180, 64},
            acentoVerde, nullptr, [op] { alControlador(op); },
            [cual] { return ConfigurarCarros::puedeMejorar(cual); }, [cual] { return porQueNoMejora(cual); });
        textoVivo(etiqueta(s, fila->transform().find(std::string("ButtonMejorar") + f.nombre)->gameObject(),
                           "Texto", "", 24),
                  [cual] { return "+1  " + precioTexto(ConfigurarCarros::precioMejora(cual)); });
        y += 104;
    }
}

// A keyed label of the translation document.
Label& palabraClave(Scene& s, GameObject* padre, const std::string& nombre, const std::string& clave,
                    float tam, TextAnchor a = TextAnchor::MiddleCenter, Color c = textoClaro) {
    Label& l = etiqueta(s, padre, "Texto", "", tam, a, c);
    l.gameObject()->name = nombre;
    l.gameObject()->addComponent<textoIdiomaV2>().tipoTexto = clave;
    return l;
}

// A coin and a figure, for a price or a total.
void cifra(Scene& s, GameObject* padre, const std::string& nombre, const std::string& clave, float y,
           const std::string& etiquetaCifra) {
    GameObject* fila = elemento(s, padre, nombre, arriba, arriba, {0, y}, {520, 52});
    palabraClave(s, elemento(s, fila, "Nombre", izq, izq, {0, 0}, {300, 52}), "Texto", clave, 30,
                 TextAnchor::MiddleLeft, textoSuave);
    imagen(elemento(s, fila, "Moneda", der, der, {-176, 0}, {40, 40}), "moneda", {1, 1, 1, 1}).raycastTarget =
        false;
    etiqueta(s, elemento(s, fila, "Cifra", der, der, {0, 0}, {168, 52}), "Texto", "0", 32,
             TextAnchor::MiddleLeft)
        .gameObject()
        ->name = etiquetaCifra;
}

// The purchase dialog, opened by the panel manager while the car-purchase message is
// requested. The game has one currency, so the second price and total are not shown.
GameObject* construirCompra(Scene& s, GameObject* canvas, menuManager& gestor) {
    GameObject* panel = panelMenu(s, canvas, "MenuCompra", false);
    GameObject* c = caja(s, panel, {600, 430});
    palabraClave(s, elemento(s, c, "Titulo", arriba, arriba, {0, 20}, {560, 56}), "menuCompra_titulo_texto",
                 "", 40);
    Label& descripcion =
        palabraClave(s, elemento(s, c, "Descripcion", arriba, arriba, {0, 80}, {540, 70}),
                     "menuCompra_descripcion_texto", "", 26, TextAnchor::MiddleCenter, textoSuave);
    descripcion.wrap = true;
    cifra(s, c, "Precio", "precio", 160, "menuCompra_costo_moneda1_texto");
    cifra(s, c, "Total", "tusCreditos", 216, "menuCompra_total_moneda1_texto");
    GameObject* requerimientos = elemento(s, c, "Requerimientos", arriba, arriba, {0, 272}, {520, 40});

    boton(s, c, "ButtonCancelar", abajoIzq, abajoIzq, {24, -24}, {250, 80}, acentoGris, "",
          [] { compraCarro::cancelar(); });
    palabraClave(s, c->transform().find("ButtonCancelar")->gameObject(), "Texto", "cancelar", 30);
    boton(s, c, "menuCompra_buttonComprar", abajoDer, abajoDer, {-24, -24}, {250, 80}, acentoVerde, "", {});
    palabraClave(s, c->transform().find("menuCompra_buttonComprar")->gameObject(), "Texto", "comprar", 30);

    auto& dialogo = panel->addComponent<menuCompra>();
    dialogo.v_contenedorDeRequerimientos = &requerimientos->transform();
    dialogo.v_plantillaRequerimiento =
        Template{"Requerimiento", [](GameObject& fila) {
                     fila.addComponent<RectTransform>().place(arriba, arriba, {0, 0}, {520, 36});
                     GameObject* t = GameObject::create("Texto", &fila.transform());
                     t->addComponent<RectTransform>().stretch();
                     auto& l = t->addComponent<Label>();
                     l.fontSize = 26;
                     l.color = textoSuave;
                 }};
    auto& receptor = canvas->addComponent<compraCarro>();
    receptor.dialogo = &dialogo;
    receptor.navegador = navegador();
    GameObject* servicio = s.create("idiomaV2");
    auto& traducciones = servicio->addComponent<idiomaV2>();
    traducciones.usarTraduccionesDelJuego();
    receptor.traducciones = servicio;
    gestor.mensajeCompra = panel->getComponent<menu>();
    return panel;
}

} // namespace

void construirMenuCarro(Scene& escena) {
    // Process-wide state, for a garage opened directly.
    GameObject* globales = escena.create("variablesGolbales");
    globales->addComponent<variablesGolbales>();
    globales->addComponent<costo>();
    globales->addComponent<PerfilJugador>();
    globales->addComponent<idioma>();

    construirMundo(escena);
    auto& control = GameObject::find("CamaraGaraje")->addComponent<ConfigurarCarros>();
    escena.create("Reparaciones")->addComponent<reparacionRapida>();

    GameObject* canvas = escena.create("Canvas");
    auto& c = canvas->addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>();

    construirPrincipal(escena, canvas);
    construirAnuncios(escena, canvas);
    construirReparaciones(escena, canvas, control);
    construirEstadisticas(escena, canvas);
    construirSubMenu(escena, canvas, "MenuPintura", 2, 0, 20, "");
    construirSubMenu(escena, canvas, "MenuRines", 3, 20, 20, "rin");
    construirSubMenu(escena, canvas, "MenuParachoques", 4, 80, 8, "parachoques0");
    construirSubMenu(escena, canvas, "MenuNitro", 5, 70, 6, "nitro0");
    construirSubMenu(escena, canvas, "MenuReparacion", 6, 50, 12, "reparacion0");
    // The message panels follow their flags; the garage's views are its own rules above.
    auto& gestor = escena.create("menuManager")->addComponent<menuManager>();
    construirCompra(escena, canvas, gestor);
    construirBarraSuperior(escena, canvas);
    construirComparacion(escena, canvas);
    // Back, in every view: a sub-menu or message first, then the main menu. The grey of the
    // other screens' back buttons is the garage wall's grey, so it sits on a dark frame like
    // the rest of the top bar; bare, it looked switched off.
    panelGaraje(elemento(escena, canvas, "MarcoAtras", arribaDer, arribaDer, {-14, 14}, {112, 68}),
                panelOscuro)
        .raycastTarget = false;
    botonGaraje(escena, canvas, "ButtonAtras", arribaDer, arribaDer, {-20, 20}, {100, 56}, acentoGris,
                fijo("<"), [] { alControlador(&ConfigurarCarros::atras); });
    construirAviso(escena, canvas);
    construirConfirmacion(escena, canvas);
}
