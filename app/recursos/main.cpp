// What an install puts beside the game, made at build time from the game itself: the icon
// at the sizes a desktop asks for, and the manual page from `carril --help` (so the two
// never disagree).
//
//     carril-recursos icono LADO ARCHIVO.png
//     carril-recursos manual CARRIL ARCHIVO.6
#include "contenido/Icono.h"
#include "platform/render/Png.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The help text of `carril ARGS --help`; empty if it cannot be run.
std::string ayuda(const std::string& carril, const std::string& args) {
    // The path comes from the build; one that needs quoting beyond this is refused.
    if (carril.find('\'') != std::string::npos) return {};
    const std::string orden = "'" + carril + "' " + args + " --help";
    FILE* p = popen(orden.c_str(), "r");
    if (!p) return {};
    std::string texto;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) texto.append(buf, n);
    return pclose(p) == 0 ? texto : std::string();
}

// A line as roff prints it: backslashes and leading dots or quotes escaped, dashes as such.
std::string roff(const std::string& linea) {
    std::string out;
    for (char c : linea) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

std::string recortar(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}

// The "Options:" and "Subcommands:" blocks of one help text as tagged paragraphs: an entry is
// a line indented by two, its words after a run of spaces, or on the lines indented further.
std::string entradas(const std::string& texto, const std::string& bloque) {
    std::istringstream in(texto);
    std::string linea, out;
    bool dentro = false;
    while (std::getline(in, linea)) {
        if (linea == bloque + ":") {
            dentro = true;
            continue;
        }
        if (!dentro) continue;
        // The block ends at its blank line.
        if (linea.empty() || linea[0] != ' ') break;
        if (linea.size() > 2 && linea[2] != ' ') {
            const auto hueco = linea.find("  ", 2);
            out += ".TP\n.B " +
                   roff(linea.substr(2, hueco == std::string::npos ? std::string::npos : hueco - 2)) + "\n";
            if (hueco != std::string::npos) out += roff(recortar(linea.substr(hueco))) + "\n";
        } else {
            out += roff(recortar(linea)) + "\n";
        }
    }
    return out;
}

int manual(const std::string& carril, const std::string& destino) {
    const std::string general = ayuda(carril, "");
    const std::string prefs = ayuda(carril, "prefs");
    if (general.empty()) {
        std::cerr << "carril-recursos: '" << carril << " --help' gave nothing\n";
        return 1;
    }
    std::istringstream in(general);
    std::string primera, segunda;
    std::getline(in, primera);
    std::getline(in, segunda);
    std::ostringstream m;
    m << ".TH CARRIL 6 \"\" \"carril " << CARRIL_VERSION << "\" \"Games\"\n"
      << ".SH NAME\ncarril \\- "
      << roff(primera.substr(primera.find(": ") == std::string::npos ? 0 : primera.find(": ") + 2))
      << "\n.SH SYNOPSIS\n.B carril\n[\\fIOPTIONS\\fR]\n.br\n.B carril prefs\n\\fBlist\\fR | \\fBget\\fR "
         "\\fIKEY\\fR | "
         "\\fBset\\fR \\fIKEY TYPE VALUE\\fR | \\fBreset\\fR\n"
      << ".SH DESCRIPTION\n"
      << roff(segunda) << "\n"
      << "The player's car holds a lane on a four-lane road full of traffic: change lanes to dodge or bump "
         "cars, "
         "collect power-ups and credits, and spend them in the garage between story levels, arcade zones, "
         "the "
         "400-metre drag race and deliveries.\n"
      << ".SH OPTIONS\n"
      << entradas(general, "Options") << ".SH COMMANDS\n"
      << entradas(general, "Subcommands");
    if (!prefs.empty()) m << ".PP\n.B prefs\ncommands:\n" << entradas(prefs, "Subcommands");
    m << ".SH FILES\n.TP\n.I $XDG_DATA_HOME/carril\nThe save data, the cached music and the log "
         "(\\fI~/.local/share/carril\\fR "
         "when XDG_DATA_HOME is not set).\n"
      << ".SH ENVIRONMENT\n.TP\n.B CARRIL_DATA_DIR\nFolder of the save data, before XDG_DATA_HOME.\n";
    std::ofstream out(destino);
    out << m.str();
    if (!out) {
        std::cerr << "carril-recursos: cannot write " << destino << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && a[0] == "icono") {
        const int lado = std::atoi(a[1].c_str());
        if (lado < 8 || lado > 1024) {
            std::cerr << "carril-recursos: icon size " << a[1] << " is not 8 to 1024\n";
            return 2;
        }
        if (!png::write(a[2], lado, lado, icono::dibujar(lado))) {
            std::cerr << "carril-recursos: cannot write " << a[2] << '\n';
            return 1;
        }
        return 0;
    }
    if (a.size() == 3 && a[0] == "manual") return manual(a[1], a[2]);
    std::cerr << "usage: carril-recursos icono SIZE FILE.png | manual CARRIL FILE.6\n";
    return 2;
}
