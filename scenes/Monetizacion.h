#pragma once
// What the screens place for ads and purchases: the ad object with its controller, the
// rewarded-video button, the shop's products, the store links, and the local providers' cards.
#include <filesystem>
#include <string>
#include <vector>

class Button;
class ControladorAnunciosPandel2019;
class ControladorIAPPandel2019;
class GameObject;
class Scene;
struct ItemIAPPandel2019;
struct Vec2;

namespace monetizacion {

// The controller, the privacy records and the video reward's receiver on `objeto` (a new
// "publicidad" object when null). `pagarOferta`: a watched video pays the profile's offer.
ControladorAnunciosPandel2019& publicidad(Scene& s, GameObject* objeto, bool pagarOferta);
// A rewarded-video button that plays through `c`; it names the offer it pays.
Button& botonVideo(Scene& s, GameObject* padre, ControladorAnunciosPandel2019& c, Vec2 ancla, Vec2 pivote,
                   Vec2 pos, Vec2 tam);
// The shop's credit packs and the ad removal's product id.
const std::vector<ItemIAPPandel2019>& paquetes();
const std::string& productoSinAnuncios();
// The purchase controller with the shop's products, its receiver and an ad controller (for
// the ad removal) on one new object. The first screen has one too, so a purchase the last run
// could not save is granted at the next start, not only when the shop opens.
ControladorIAPPandel2019& compras(Scene& s, const std::string& nombre);
// The store pages, from configuration: the environment may name others (CARRIL_ENLACE_CALIFICAME,
// CARRIL_ENLACE_MAS_JUEGOS, CARRIL_ENLACE_APP_STORE), else the game's own addresses.
std::string direccionCalificame();
std::string direccionMasJuegos();
std::string direccionAppStore();
// "Rate us" and the maker's store page side by side, centred on `pos` under `padre`'s top.
void enlacesTienda(Scene& s, GameObject* padre, Vec2 ancla, Vec2 pivote, Vec2 pos);
// Opens the shop; its back key returns to `volverA`.
void abrirTienda(const std::string& volverA);
const std::string& tiendaVuelveA();

// The game's providers: the local store's record in `datos`, and the cards of the local ads
// drawn over every screen.
void instalarProveedores(const std::filesystem::path& datos);
// Only the cards, for tests that drive screens.
void instalarTarjetas();

} // namespace monetizacion
