#include "components/ConfiguracionRendimientoV1.h"

#include "components/decorado.h"

#include "estado/Ajustes.h"
#include "estado/Perfil.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/Time.h"
#include "platform/input/Actions.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace {
// A running mix of what is drawn, a 32-bit word at a time.
struct Firma {
    uint64_t h = 1469598103934665603ull;
    void palabra(uint32_t w) { h = (h ^ w) * 1099511628211ull; }
    void f(float v) {
        uint32_t w = 0;
        std::memcpy(&w, &v, sizeof w);
        palabra(w);
    }
    void v3(Vec3 v) { f(v.x), f(v.y), f(v.z); }
    void v2(Vec2 v) { f(v.x), f(v.y); }
    void c(Color k) { f(k.r), f(k.g), f(k.b), f(k.a); }
    void s(const std::string& t) { palabra(static_cast<uint32_t>(std::hash<std::string>{}(t))); }
};
} // namespace

void ConfiguracionRendimientoV1::awake() {
    leerAjustes();
    reposo_ = false;
    // The first seconds count as input: a screen just opened is still settling.
    reposoEn_ = Time::unscaledTime + esperaReposo;
    cuentaEn_ = Time::unscaledTime + 1;
    aplicar();
}

void ConfiguracionRendimientoV1::MinFPS() {
    reposo_ = true;
    reposoEn_ = -1;
    aplicar();
}

void ConfiguracionRendimientoV1::MaxFPS() {
    reposo_ = false;
    reposoEn_ = Time::unscaledTime + esperaReposo;
    aplicar();
}

void ConfiguracionRendimientoV1::fpsUpdate() {
    cont2 = cont;
    cont = 0;
}

int ConfiguracionRendimientoV1::objetivo() const {
    if (!reposo_ || ajustesJuego.menusSuaves || perfil.juegoActivo) return fpsMaximo;
    return fpsMinimo;
}

void ConfiguracionRendimientoV1::aplicar() const {
    FrameRate::target = objetivo();
}

std::string ConfiguracionRendimientoV1::formato(float valor) {
    const long n = std::lround(valor);
    return n == 0 ? std::string() : std::to_string(n);
}

bool ConfiguracionRendimientoV1::huboEntrada() {
    bool hubo = Input::anyKeyDown() || !Input::taps().empty();
    for (const Pointer& p : Input::pointers())
        if (p.down || p.up || p.delta.x != 0 || p.delta.y != 0) hubo = true;
    for (std::size_t b = 0; b < mando_.size() && b < static_cast<std::size_t>(PadButton::Count); ++b) {
        const bool ahora = Actions::padButton(static_cast<PadButton>(b));
        if (ahora != mando_[b]) hubo = true;
        mando_[b] = ahora;
    }
    const Vec3 t = Input::tilt();
    if (std::fabs(t.x - inclinacion_.x) > 0.05f || std::fabs(t.y - inclinacion_.y) > 0.05f) hubo = true;
    inclinacion_ = t;
    return hubo;
}

bool ConfiguracionRendimientoV1::pantallaSeMueve() {
    Firma f;
    bool particulas = false;
    for (GameObject* o : Engine::objects()) {
        // The counter changes every frame by design.
        if (!o->activeInHierarchy() || (fps && o == fps->gameObject()) || o->getComponent<decorado>())
            continue;
        // Local values only: a parent that moves is itself in the list, and world values
        // would cost a walk up the hierarchy for every object.
        const Transform& t = o->transform();
        const Quat q = t.localRotation();
        f.v3(t.localPosition()), f.v3(t.localScale()), f.f(q.x), f.f(q.y), f.f(q.z), f.f(q.w);
        auto* rt = o->getComponent<RectTransform>();
        if (!rt) {
            if (auto* ps = o->getComponent<ParticleSystem>(); ps && ps->isPlaying()) particulas = true;
            continue;
        }
        f.v2(rt->anchoredPosition), f.v2(rt->sizeDelta), f.v2(rt->scale), f.f(rt->rotation);
        if (auto* g = o->getComponent<CanvasGroup>()) f.f(g->alpha);
        if (auto* img = o->getComponent<Image>(); img && img->enabled) {
            f.c(img->color), f.f(img->fillAmount()), f.s(img->picture);
        }
        if (auto* l = o->getComponent<Label>(); l && l->enabled) f.s(l->text), f.c(l->color);
    }
    const bool cambio = !primeraFirma_ && f.h != firma_;
    primeraFirma_ = false;
    firma_ = f.h;
    return cambio || particulas;
}

void ConfiguracionRendimientoV1::update() {
    // Awake, a look every fifth frame is enough to stay awake; asleep, every frame,
    // so a screen that starts moving is back at full speed at once.
    const bool mirar = reposo_ || ++sinMirar_ >= framesEntreMiradas;
    if (mirar) sinMirar_ = 0;
    if (huboEntrada() || (mirar && pantallaSeMueve()) || perfil.juegoActivo) MaxFPS();
    if (reposoEn_ >= 0 && Time::unscaledTime >= reposoEn_) MinFPS();
    if (Time::unscaledTime >= cuentaEn_) {
        fpsUpdate();
        cuentaEn_ += 1;
        if (cuentaEn_ < Time::unscaledTime) cuentaEn_ = Time::unscaledTime + 1;
    }
    if (fps) {
        const float dt = Time::unscaledDeltaTime;
        fps->text = formato(dt > 0 ? 1 / dt : 0) + "|" + formato(static_cast<float>(cont2));
    }
    ++cont;
    aplicar();
}

void ConfiguracionRendimientoV1::onDestroy() {
    // The next screen may be a race: it starts at full speed.
    FrameRate::target = fpsMaximo;
}
