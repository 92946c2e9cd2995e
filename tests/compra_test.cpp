// The purchase dialog on its own: what it shows for an item, its requirement rows and the
// announcement of its buy button. The garage's car purchase through it is in garaje_test.
#include "estado/Mensajes.h"
#include "garage/Item.h"
#include "garage/menuCompra.h"
#include "localisation/idiomaV2.h"
#include "localisation/textoIdiomaV2.h"
#include "menus/menu.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"
#include "support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands above the dialog and writes down what it is asked to buy.
class comprador : public Component {
public:
    std::vector<int> pedidos;
    void comprar(int id) { pedidos.push_back(id); }
    static void expose(Operations<comprador>& ops) { ops.add(mensajes::comprar, &comprador::comprar); }
};

// Adds the RectTransform right away, so the parts the fixture puts on afterwards already find one
// beside them. The name matters: the dialog looks its parts up by it.
GameObject* hijo(GameObject* padre, const std::string& nombre) {
    GameObject* o = GameObject::create(nombre, &padre->transform());
    o->addComponent<RectTransform>();
    return o;
}

// Reads the rows in list order and passes over references that no longer resolve. The Label is
// looked for below the row because the template puts it on a child object; a live row without one
// would make this dereference null.
std::vector<std::string> textosDeFilas(const menuCompra& d) {
    std::vector<std::string> out;
    for (const ObjectRef& r : d.v_listaRequetimientos)
        if (GameObject* o = r.get()) out.push_back(o->getComponentInChildren<Label>()->text);
    return out;
}

// Counts from the container, not from the dialog's list, so a row of an earlier item left behind
// on screen would show. A row marked for destruction may still be a child, hence the isDestroyed
// test.
int filasVivas(const Transform& contenedor) {
    int n = 0;
    for (Transform* t : contenedor.children()) n += t->gameObject()->isDestroyed() ? 0 : 1;
    return n;
}

// A dialog put together the way a screen does, its parts found by their names.
class Dialogo : public ::testing::Test {
protected:
    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body, so it spans the engine resets on both sides.
    FreshGame juegoNuevo;
    GameObject* tienda = nullptr;
    menuCompra* dialogo = nullptr;
    Transform* contenedor = nullptr;

    Dialogo() {
        Engine::reset();
        Engine::useHeadless(1.0f / 60);
        auto& traducciones = GameObject::create("idiomaV2")->addComponent<idiomaV2>();
        traducciones.usarTraduccionesDelJuego();
        traducciones.onClickCambiarIdioma("EN");
        tienda = GameObject::create("Tienda");
        tienda->addComponent<RectTransform>();
        GameObject* panel = hijo(tienda, "MenuCompra");
        for (const char* n : {"menuCompra_titulo_texto", "menuCompra_descripcion_texto"}) {
            GameObject* o = hijo(panel, n);
            o->addComponent<Label>();
            o->addComponent<textoIdiomaV2>();
        }
        for (const char* n : {"menuCompra_costo_moneda1_texto", "menuCompra_costo_moneda2_texto",
                              "menuCompra_total_moneda1_texto", "menuCompra_total_moneda2_texto"})
            hijo(panel, n)->addComponent<Label>();
        hijo(panel, "menuCompra_buttonComprar")->addComponent<Button>();
        contenedor = &hijo(panel, "Filas")->transform();
        panel->addComponent<CanvasGroup>();
        panel->addComponent<menu>();
        dialogo = &panel->addComponent<menuCompra>();
        dialogo->v_contenedorDeRequerimientos = contenedor;
        dialogo->v_plantillaRequerimiento =
            Template{"Fila", [](GameObject& f) {
                         f.addComponent<RectTransform>().sizeDelta = {300, 30};
                         GameObject* t = GameObject::create("Texto", &f.transform());
                         t->addComponent<RectTransform>();
                         t->addComponent<Label>();
                     }};
        Engine::runFrames(1);
    }
    ~Dialogo() override { Engine::reset(); }
    std::string texto(const char* nombre) { return GameObject::find(nombre)->getComponent<Label>()->text; }
};

TEST_F(Dialogo, FindsItsPartsByNameAndShowsAnItem) {
    EXPECT_TRUE(dialogo->v_titulo && dialogo->v_descripcion && dialogo->v_costoMoneda1 &&
                dialogo->v_costoMoneda2 && dialogo->v_totalMoneda1Texto && dialogo->v_totalMoneda2Texto &&
                dialogo->v_botonComprar);
    // The panel it sits on opens and closes at its word.
    dialogo->showMenu();
    EXPECT_TRUE(dialogo->getComponent<menu>()->isOpen);
    dialogo->hideMenu();
    EXPECT_FALSE(dialogo->getComponent<menu>()->isOpen);

    // Id, title key and price only: no description, no second price, no rows.
    dialogo->setItem(Item(7, "comprarCarro", 4200));
    EXPECT_EQ(dialogo->v_itemActual->v_descripcionID, "");
    EXPECT_EQ(dialogo->v_itemActual->v_costoMoneda2, 0);
    EXPECT_TRUE(dialogo->v_itemActual->v_requerimientos.empty());
    EXPECT_EQ(texto("menuCompra_titulo_texto"), "Buy car");
    EXPECT_EQ(texto("menuCompra_descripcion_texto"), "")
        << "no description is no text, not a missing-key marker";
    EXPECT_EQ(texto("menuCompra_costo_moneda1_texto"), "4200");
    EXPECT_EQ(texto("menuCompra_costo_moneda2_texto"), "0");
    EXPECT_TRUE(dialogo->v_listaRequetimientos.empty());

    dialogo->setItem(Item(8, "comprar", "sinCreditos", 10, 3));
    EXPECT_EQ(texto("menuCompra_descripcion_texto"), "You do not have enough credits");
    EXPECT_EQ(texto("menuCompra_costo_moneda2_texto"), "3");

    dialogo->setTotalMonedas(5000, 12);
    EXPECT_EQ(texto("menuCompra_total_moneda1_texto"), "5000");
    EXPECT_EQ(texto("menuCompra_total_moneda2_texto"), "12");
    EXPECT_EQ(dialogo->v_totalMoneda1, 5000);
    EXPECT_EQ(dialogo->v_totalMoneda2, 12);
}

TEST_F(Dialogo, ASecondItemReplacesTheRowsOfTheFirst) {
    // The requirements are written nivelPerfil first yet expected carro first: the rows do not
    // follow the order of the literal.
    dialogo->setItem(Item(1, "comprar", "", 10, 0, {{"nivelPerfil", 3}, {"carro", 1}}));
    EXPECT_EQ(textosDeFilas(*dialogo), (std::vector<std::string>{"carro 1", "nivelPerfil 3"}));
    Engine::runFrames(1);
    EXPECT_EQ(filasVivas(*contenedor), 2);
    const GameObject* segunda = dialogo->v_listaRequetimientos[1].get();
    EXPECT_FLOAT_EQ(segunda->getComponent<RectTransform>()->anchoredPosition.y, 30) << "rows stack down";

    dialogo->setItem(Item(2, "comprar", "", 10, 0, {{"trofeos", 5}}));
    EXPECT_EQ(textosDeFilas(*dialogo), (std::vector<std::string>{"trofeos 5"}));
    Engine::runFrames(1);
    EXPECT_EQ(filasVivas(*contenedor), 1);
}

// The panel's text refresh reaches the keyed texts under it, in the language now in force.
TEST_F(Dialogo, ThePanelsTextRefreshReachesItsKeyedTexts) {
    dialogo->setItem(Item(1, "comprar", 10));
    EXPECT_EQ(texto("menuCompra_titulo_texto"), "Buy");
    GameObject::find("idiomaV2")->getComponent<idiomaV2>()->onClickCambiarIdioma("FR");
    dialogo->getComponent<menu>()->actualizarTexto();
    EXPECT_EQ(texto("menuCompra_titulo_texto"), "Acheter");
}

TEST_F(Dialogo, BuyAnnouncesTheIdOfTheItemShownLastToTheObjectsAbove) {
    // Sits on Tienda, the panel's parent, so it hears the click only if the announcement climbs
    // the hierarchy.
    auto& arriba = tienda->addComponent<comprador>();
    auto* boton = dialogo->v_botonComprar;
    boton->click();
    EXPECT_TRUE(arriba.pedidos.empty()) << "with nothing shown there is nothing to buy";
    dialogo->setItem(Item(4, "comprar", 1));
    dialogo->setItem(Item(9, "comprar", 1));
    // Two items were shown and one click follows: the single 9 proves that the later id replaced 4
    // and that nothing was queued.
    boton->click();
    EXPECT_EQ(arriba.pedidos, (std::vector<int>{9}));
}

} // namespace
