// The keyed translations: lookups in two languages and regardless of letter case, the
// language from the stored choice or the device, and documents that must not load (broken,
// hostile, huge) leaving one log line and the words in force.
#include "localisation/idiomaV2.h"
#include "localisation/textoIdiomaV2.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Ui.h"
#include "support.h"

#include "estado/Traduccion.h"
#include <gtest/gtest.h>

namespace {

class IdiomaV2 : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    IdiomaV2() {
        Engine::reset();
        traduccion = {};
        SystemLanguage::forced = "xx";
    }
    ~IdiomaV2() override {
        SystemLanguage::forced.reset();
        traduccion = {};
        Engine::reset();
    }
    idiomaV2& servicio(const std::string& documento = {}) {
        auto& s = GameObject::create("idioma")->addComponent<idiomaV2>();
        s.usarTraduccionesDelJuego();
        if (!documento.empty()) s.GameAsset = documento;
        s.detectarIdioma();
        s.cargaManual();
        return s;
    }
};

TEST_F(IdiomaV2, KeysInTwoLanguagesAndAnyLetterCase) {
    idiomaV2& s = servicio();
    EXPECT_EQ(idiomaV2::textoTraducido("comprar"), "Comprar");
    EXPECT_EQ(idiomaV2::textoTraducido("COMPRAR"), "Comprar");
    s.onClickCambiarIdioma("DE");
    EXPECT_EQ(idiomaV2::textoTraducido("Cancelar"), "Abbrechen");
    EXPECT_EQ(Prefs::getString("idiomaV2"), "DE");
    EXPECT_EQ(idiomaV2::textoTraducido("noHay"), "[DE]noHay");
    // Exact codes only.
    s.onClickCambiarIdioma("fr");
    EXPECT_EQ(traduccion.idiomaActual, "DE");
    // The toggle goes to Spanish from anything else, and stores the choice.
    s.onClickCambiarIdioma();
    EXPECT_EQ(traduccion.idiomaActual, "ES");
    s.onClickCambiarIdioma();
    EXPECT_EQ(traduccion.idiomaActual, "EN");
}

TEST_F(IdiomaV2, TheDeviceLanguageIsUsedUntilAChoiceIsStored) {
    SystemLanguage::forced = "de";
    servicio();
    EXPECT_EQ(traduccion.idiomaActual, "DE");
    EXPECT_FALSE(Prefs::hasKey("idiomaV2"));
    SystemLanguage::forced = "ja";
    servicio();
    EXPECT_EQ(traduccion.idiomaActual, "DE") << "an unknown device language keeps the one in force";
    Prefs::setString("idiomaV2", "FR");
    servicio();
    EXPECT_EQ(idiomaV2::textoTraducido("precio"), "Prix");
}

TEST_F(IdiomaV2, DocumentsThatMustNotLoadLeaveALogLineAndTheFallback) {
    const std::string risa = R"(<?xml version="1.0"?>
<!DOCTYPE r [<!ENTITY a "jajajajaja"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>
<r><ES><texto id="comprar">&c;</texto></ES></r>)";
    const std::string externa = R"(<?xml version="1.0"?>
<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r><ES><texto id="comprar">&x;</texto></ES></r>)";
    std::string enorme = "<r><ES>";
    while (enorme.size() <= Xml::maxBytes) enorme += "<texto id=\"k\">relleno relleno relleno</texto>";
    enorme += "</ES></r>";
    std::string profundo;
    for (int i = 0; i < 5000; ++i) profundo += "<ES>";
    const std::string casos[] = {
        "<r><ES><texto id=\"comprar\">Comprar</ES>", risa, externa, enorme, profundo, "no es xml"};
    for (const std::string& doc : casos) {
        SCOPED_TRACE(doc.substr(0, 60));
        traduccion = {};
        Log::startCapture();
        servicio(doc);
        EXPECT_TRUE(Log::contains("idiomaV2: the translation document was not loaded"));
        EXPECT_EQ(idiomaV2::textoTraducido("comprar"), "[ES]comprar");
    }
}

TEST_F(IdiomaV2, LabelsShowTheirKeyOrTheirOwnText) {
    servicio();
    GameObject* o = GameObject::create("etiqueta");
    auto& l = o->addComponent<Label>();
    auto& t = o->addComponent<textoIdiomaV2>();
    t.setTextoID("comprar");
    EXPECT_EQ(l.text, "Comprar");
    t.noTraducir = true;
    t.setTexotLiteral("comprar");
    EXPECT_EQ(l.text, "comprar");
    t.noTraducir = false;
    t.setTextoID("");
    EXPECT_EQ(l.text, "") << "no key is no text, not the marker of a missing one";
}

} // namespace
