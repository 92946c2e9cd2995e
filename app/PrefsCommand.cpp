#include "app/PrefsCommand.h"

#include "estado/PerfilJugador.h"
#include "platform/core/Utf8.h"
#include "platform/services/Prefs.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace {
// The whole text must be consumed: "12x" stops at the x and fails, as do an empty string, a
// leading space or plus sign, and 3000000000, which overflows.
bool parseInt(const std::string& s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}
bool parseFloat(const std::string& s, float& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of the
    // save data.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}
} // namespace

int runPrefsCommand(const PrefsCommand& cmd, const std::filesystem::path& file, std::istream& in,
                    std::ostream& out, std::ostream& err) {
    int i = 0;
    float f = 0;
    if (cmd.action == "set") {
        // Check the value before touching the file, so a typo never creates or changes anything.
        if (cmd.type == "int" && !parseInt(cmd.value, i)) {
            err << "carril prefs set: '" << cmd.value << "' is not a 32-bit integer\n";
            return 2;
        }
        if (cmd.type == "float" && !parseFloat(cmd.value, f)) {
            err << "carril prefs set: '" << cmd.value << "' is not a number\n";
            return 2;
        }
        if (cmd.type != "int" && cmd.type != "float" && cmd.type != "string") {
            err << "carril prefs set: TYPE must be string, int or float\n";
            return 2;
        }
        // A key the game reads with one type would read a value of another as missing.
        if (const char* propio = PerfilJugador::tipoDeClave(cmd.key); propio && cmd.type != propio) {
            err << "carril prefs set: the game reads '" << cmd.key << "' as " << propio << ", not as "
                << cmd.type << "; use: carril prefs set " << cmd.key << ' ' << propio << " VALUE\n";
            return 2;
        }
    }
    if (cmd.action == "reset" && !cmd.yes) {
        out << "Delete every saved value in " << file.string() << "? This cannot be undone. [y/N] "
            << std::flush;
        std::string answer;
        std::getline(in, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            out << "Nothing was deleted.\n";
            return 1;
        }
    }
    // Looking never creates, changes or sets aside anything.
    const bool lectura = cmd.action == "list" || cmd.action == "get";
    if (!Prefs::open(file, lectura ? Prefs::Mode::ReadOnly : Prefs::Mode::ReadWrite)) {
        err << "carril prefs: cannot use " << file.string() << " (" << Prefs::lastError() << ")\n";
        Prefs::close();
        return 1;
    }
    if (!lectura && Prefs::status() != Prefs::Status::Ok) {
        err << "carril prefs: " << file.string() << " cannot be written (" << Prefs::lastError()
            << "); nothing was changed\n";
        Prefs::close();
        return 1;
    }
    int rc = 0;
    bool escrito = true;
    if (cmd.action == "list") {
        for (const auto& e : Prefs::all())
            out << validUtf8(e.key) << '\t' << e.type << '\t' << validUtf8(e.value) << '\n';
    } else if (cmd.action == "get") {
        if (auto e = Prefs::entry(cmd.key)) {
            out << validUtf8(e->value) << '\n';
        } else {
            err << "carril prefs get: no key '" << cmd.key << "' in " << file.string() << "\n";
            rc = 1;
        }
    } else if (cmd.action == "set") {
        if (cmd.type == "int")
            escrito = Prefs::setInt(cmd.key, i);
        else if (cmd.type == "float")
            escrito = Prefs::setFloat(cmd.key, f);
        else
            escrito = Prefs::setString(cmd.key, cmd.value);
    } else if (cmd.action == "reset") {
        escrito = Prefs::deleteAll();
        if (escrito) out << "The save data was deleted; the next start creates a fresh profile.\n";
    }
    if (!escrito) {
        err << "carril prefs " << cmd.action << ": the change did not reach " << file.string() << " ("
            << Prefs::lastError() << "); nothing was changed\n";
        rc = 1;
    }
    // A change that failed is not tried again behind the user's back at close.
    Prefs::discardPending();
    Prefs::close();
    return rc;
}
