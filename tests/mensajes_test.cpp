// The game's declared messages against the names its component classes receive: a message
// that is sent and that nothing in the game can receive fails here, before any screen runs it.
#include "estado/Mensajes.h"
#include "platform/core/Operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Stand-ins declared or exposed by the tests are not the game's.
bool deLasPruebas(const char* archivo) {
    return std::filesystem::path(archivo).parent_path().filename() == "tests";
}

std::vector<std::string> receptoresDelJuego(const char* mensaje) {
    std::vector<std::string> out;
    for (const char* sitio : receiverSites(mensaje))
        if (!deLasPruebas(sitio)) out.emplace_back(sitio);
    return out;
}

std::vector<MessageDeclaration> declaradosPorElJuego() {
    std::vector<MessageDeclaration> out;
    for (const MessageDeclaration& d : declaredMessages())
        if (!deLasPruebas(d.file)) out.push_back(d);
    return out;
}

std::string donde(const MessageDeclaration& d) {
    return std::string(d.name) + " (" + d.file + ":" + std::to_string(d.line) + ")";
}

bool terminaEn(std::string_view ruta, std::string_view final) {
    return ruta == final || (ruta.size() > final.size() && ruta.ends_with(final) &&
                             ruta[ruta.size() - final.size() - 1] == '/');
}

TEST(Mensajes, EveryMessageTheGameDeclaresHasAReceiverInTheGame) {
    for (const MessageDeclaration& d : declaradosPorElJuego()) {
        if (d.noReceiverYet) continue;
        EXPECT_FALSE(receptoresDelJuego(d.name).empty())
            << donde(d) << " is sent, and no component class of the game exposes it";
    }
}

TEST(Mensajes, AMessageAwaitingItsReceiverHasNoneYet) {
    for (const MessageDeclaration& d : declaradosPorElJuego()) {
        if (!d.noReceiverYet) continue;
        const std::vector<std::string> receptores = receptoresDelJuego(d.name);
        EXPECT_TRUE(receptores.empty()) << donde(d) << " is received by " << receptores.front()
                                        << ": its declaration no longer needs noReceiverYet";
    }
}

TEST(Mensajes, EachNameIsDeclaredOnce) {
    std::map<std::string, std::vector<std::string>> lugares;
    for (const MessageDeclaration& d : declaradosPorElJuego())
        lugares[d.name].push_back(std::string(d.file) + ":" + std::to_string(d.line));
    for (const auto& [nombre, donde] : lugares)
        EXPECT_EQ(donde.size(), 1u) << nombre << " is declared at " << donde.front() << " and at "
                                    << donde.back();
}

// The check above passes by saying nothing when a list is empty; these pairs prove both lists
// reach every subsystem: the declaration of a message and one class that receives it.
TEST(Mensajes, TheCheckSeesDeclarationsAndReceiversInEveryFolder) {
    struct Caso {
        const Mensaje& mensaje;
        const char* declaradoEn;
        const char* recibidoEn;
    };
    for (const Caso& c : {
             Caso{mensajes::contactoDelantero, "estado/Mensajes.h", "race/oponente.h"},
             Caso{mensajes::activarPoder, "estado/Mensajes.h", "dragrace/juego400mts.h"},
             Caso{mensajes::actualizarTexto, "estado/Mensajes.h", "localisation/textoIdiomaV2.h"},
             Caso{mensajes::showMenu, "estado/Mensajes.h", "levels/botonSeleccionNivel.h"},
             Caso{mensajes::setCarril, "estado/Mensajes.h", "race/carro.h"},
             Caso{mensajes::hideMenu, "estado/Mensajes.h", "menus/menu.h"},
         }) {
        bool declarado = false;
        for (const MessageDeclaration& d : declaradosPorElJuego())
            declarado =
                declarado || (std::string_view(d.name) == c.mensaje.name && terminaEn(d.file, c.declaradoEn));
        EXPECT_TRUE(declarado) << c.mensaje.name << " in " << c.declaradoEn;
        bool recibido = false;
        for (const std::string& sitio : receptoresDelJuego(c.mensaje.name))
            recibido = recibido || terminaEn(sitio, c.recibidoEn);
        EXPECT_TRUE(recibido) << c.mensaje.name << " by " << c.recibidoEn;
    }
}

} // namespace
