#include "app/LedgerCommand.h"

#include "monetisation/otorgamiento.h"
#include "platform/core/Utf8.h"
#include "platform/services/Ledger.h"
#include "platform/services/Prefs.h"

#include <iostream>

int runLedgerCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    if (!Prefs::open(file, Prefs::Mode::ReadOnly)) {
        err << "carril ledger: cannot read " << file.string() << " (" << Prefs::lastError() << ")\n";
        Prefs::close();
        return 1;
    }
    out << "transaction\tproduct\ttime\tgranted\n";
    for (const Ledger::Row& r : Ledger::all()) {
        // A grant whose save landed just before a crash counts, even if its row was not marked yet.
        const bool otorgada = r.granted || otorgamiento::yaOtorgada(r.transactionId);
        out << validUtf8(r.transactionId) << '\t' << validUtf8(r.product) << '\t' << validUtf8(r.time) << '\t'
            << (otorgada ? "yes" : "no") << '\n';
    }
    Prefs::close();
    return 0;
}
