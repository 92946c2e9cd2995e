#include "garage/menuCompra.h"

#include "estado/Mensajes.h"
#include "platform/core/Transform.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"

namespace {

// Searches depth first, so a match deep under an early child wins over a direct child further on.
// Destroyed objects are skipped together with everything below them.
GameObject* buscarDebajo(Transform& t, const std::string& nombre) {
    for (Transform* h : t.children()) {
        GameObject* o = h->gameObject();
        if (o->isDestroyed()) continue;
        if (o->name == nombre) return o;
        if (GameObject* hallado = buscarDebajo(*h, nombre)) return hallado;
    }
    return nullptr;
}

// A field that was already assigned is kept, and a name that was not found leaves it null, which
// the writers below tolerate.
template <class T> void siFalta(T*& campo, GameObject* o) {
    if (!campo && o) campo = o->getComponent<T>();
}

void escribir(Label* l, int valor) {
    if (l) l->text = std::to_string(valor);
}

} // namespace

GameObject* menuCompra::buscar(const std::string& nombre) const {
    // Its own parts first, so two dialogs on one screen do not fill each other.
    if (GameObject* o = buscarDebajo(gameObject()->transform(), nombre)) return o;
    // Falls back to a search by name beyond this dialog, for parts that are placed elsewhere.
    return GameObject::find(nombre);
}

void menuCompra::awake() {
    siFalta(v_titulo, buscar("menuCompra_titulo_texto"));
    siFalta(v_descripcion, buscar("menuCompra_descripcion_texto"));
    siFalta(v_costoMoneda1, buscar("menuCompra_costo_moneda1_texto"));
    siFalta(v_costoMoneda2, buscar("menuCompra_costo_moneda2_texto"));
    siFalta(v_totalMoneda1Texto, buscar("menuCompra_total_moneda1_texto"));
    siFalta(v_totalMoneda2Texto, buscar("menuCompra_total_moneda2_texto"));
    siFalta(v_botonComprar, buscar("menuCompra_buttonComprar"));
}

void menuCompra::start() {
    // The flag keeps a repeated start from adding a second listener, which would announce each tap
    // twice.
    if (conectado_ || !v_botonComprar) return;
    conectado_ = true;
    v_botonComprar->addListener([this] { OnClickBottonComprar(); });
}

void menuCompra::setItem(const Item& item) {
    v_itemActual = item;
    // An item with no description shows none (an empty key is no text).
    if (v_titulo) v_titulo->sendMessage(mensajes::setTextoID, item.v_nombreID);
    if (v_descripcion) v_descripcion->sendMessage(mensajes::setTextoID, item.v_descripcionID);
    escribir(v_costoMoneda1, item.v_costoMoneda1);
    escribir(v_costoMoneda2, item.v_costoMoneda2);

    for (ObjectRef& r : v_listaRequetimientos)
        if (GameObject* o = r.get()) destroy(o);
    v_listaRequetimientos.clear();
    if (!v_contenedorDeRequerimientos || !v_plantillaRequerimiento) return;
    float y = 0;
    for (const auto& [nombre, cantidad] : item.v_requerimientos) {
        GameObject* fila = instantiate(v_plantillaRequerimiento, v_contenedorDeRequerimientos);
        if (!fila) continue;
        fila->transform().setLocalScale({1, 1, 1});
        if (Label* l = fila->getComponentInChildren<Label>())
            l->text = nombre + " " + std::to_string(cantidad);
        // The rows stack down the container in the map's order.
        if (auto* rt = fila->getComponent<RectTransform>()) {
            rt->anchoredPosition.y = y;
            y += rt->sizeDelta.y;
        }
        v_listaRequetimientos.emplace_back(fila);
    }
}

void menuCompra::setTotalMonedas(int totalMoneda1, int totalMoneda2) {
    v_totalMoneda1 = totalMoneda1;
    v_totalMoneda2 = totalMoneda2;
    escribir(v_totalMoneda1Texto, totalMoneda1);
    escribir(v_totalMoneda2Texto, totalMoneda2);
}

void menuCompra::OnClickBottonComprar() {
    if (!v_itemActual) {
        Log::warn("menuCompra", "nothing to buy is shown");
        return;
    }
    sendMessageUpwards(mensajes::comprar, v_itemActual->v_id);
}

void menuCompra::showMenu() {
    sendMessage(mensajes::showMenu);
}

void menuCompra::hideMenu() {
    sendMessage(mensajes::hideMenu);
}
