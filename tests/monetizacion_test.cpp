// Ads, purchases, rewarded videos, the offerwall and store links on the local providers: the
// interstitials' rationing on the engine's clock, ads removed across screens, every hostile
// purchase or offer event against the safe rules, the ledger after a crash, the store-selection
// rewrite, and the shop and the video card tapped through as a player does.
#include "estado/Mensajes.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Precios.h"
#include "menus/menu.h"
#include "monetisation/CloudBuildAndroid.h"
#include "monetisation/ControladorAnunciosPandel2019.h"
#include "monetisation/ControladorIAPPandel2019.h"
#include "monetisation/compraTienda.h"
#include "monetisation/enlaces.h"
#include "monetisation/otorgamiento.h"
#include "monetisation/respuestaVideoRecompesa2019.h"
#include "monetisation/supersonic.h"
#include "monetisation/textosAnuncios.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Ads.h"
#include "platform/services/Ledger.h"
#include "platform/services/Links.h"
#include "platform/services/Log.h"
#include "platform/services/Offerwall.h"
#include "platform/services/Prefs.h"
#include "platform/services/Purchases.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "scenes/Monetizacion.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include "fallasDisco.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

const char* kPack = "carril.creditos.5000";

// An object whose components wake once `poner` has placed the values a screen would.
GameObject* construir(const std::string& nombre, const std::function<void(GameObject*)>& poner) {
    GameObject* o = GameObject::create(nombre);
    o->setActive(false);
    poner(o);
    o->setActive(true);
    return o;
}
const char* kSinAnuncios = "carril.sin_anuncios";

// The engine on a clock of whole quarter seconds, a fresh save folder, a fresh profile.
class Monetizacion : public ::testing::Test {
protected:
    FreshGame juego;
    HeadlessBackend* headless = nullptr;
    Monetizacion() { arrancar(); }
    ~Monetizacion() override {
        FallasDisco::desarmar();
        Engine::reset();
    }
    void arrancar() {
        Engine::reset();
        headless = &Engine::useHeadless(0.25f);
        PerfilJugador::iniciar();
    }
    // The process dies: what did not reach the file is lost, and the next start reads the file.
    void reiniciarTrasCaida() {
        Prefs::discardPending();
        Prefs::close();
        restablecerTodo();
        Prefs::open(juego.dir / Prefs::fileName);
        arrancar();
    }

    // The ad object of a screen, with the local provider's placements as the game sets them.
    ControladorAnunciosPandel2019& anuncios(bool isDebug = false, bool pagarOferta = false) {
        if (LocalAds* l = Ads::local()) {
            l->configure(ControladorAnunciosPandel2019::rewardedVideo, {LocalAds::Kind::Rewarded, 15});
            l->configure(ControladorAnunciosPandel2019::interstitial, {LocalAds::Kind::Interstitial, 4});
            l->configure(ControladorAnunciosPandel2019::banner, {LocalAds::Kind::Banner, 0});
        }
        GameObject* o = construir("publicidad", [&](GameObject* o) {
            o->addComponent<respuestaVideoRecompesa2019>().pagarOferta = pagarOferta;
            auto& c = o->addComponent<ControladorAnunciosPandel2019>();
            c.isDebug = isDebug;
            c.AndroidAppIdAnuncios = "prueba";
        });
        Engine::runFrames(2);
        return *o->getComponent<ControladorAnunciosPandel2019>();
    }

    // The shop's object: the purchase controller with `packs`, its receiver and an ad controller.
    ControladorIAPPandel2019& tienda(std::vector<ItemIAPPandel2019> packs = {{kPack, "5000"}}) {
        GameObject* o = construir("tienda", [&](GameObject* o) {
            auto& iap = o->addComponent<ControladorIAPPandel2019>();
            iap.kProductIdConsumableList = std::move(packs);
            iap.kProductIDRemoveAds = kSinAnuncios;
            o->addComponent<respuestaIAPQLM2019>();
            o->addComponent<ControladorAnunciosPandel2019>().AndroidAppIdAnuncios = "prueba";
            o->addComponent<supersonic>();
            o->addComponent<respuestaVideoRecompesa2019>();
        });
        Engine::runFrames(2);
        return *o->getComponent<ControladorIAPPandel2019>();
    }
};

// --- Interstitials, banner and rewarded videos ---

// One showInterstitial at `segundo` of the controller's life, and what it must do.
struct Pedido {
    float segundo;
    bool muestra;
    int contAds;
};

TEST_F(Monetizacion, InterstitialsAreRationedByTheCounterAndTheQuietPeriods) {
    auto& c = anuncios();
    LocalAds* l = Ads::local();
    ASSERT_TRUE(l);
    const Pedido pedidos[] = {
        {1, false, 1},   // the first only loads
        {2, true, 2},    // the second shows, and starts 120 s of quiet
        {60, false, 2},  // within the quiet period: ignored, not counted
        {121, false, 2}, // still quiet, one second before its end
        {123, true, 3},  // after it: shows
        {250, false, 4}, // the counter is at 3: only loads
        {251, true, 5},  // shows
    };
    float ahora = 0;
    for (const Pedido& p : pedidos) {
        SCOPED_TRACE(p.segundo);
        Engine::runFor(p.segundo - ahora);
        ahora = p.segundo;
        const int antes = l->showsStarted();
        c.gameObject()->sendMessage(mensajes::showInterstitial);
        EXPECT_EQ(l->showsStarted() - antes, p.muestra ? 1 : 0);
        EXPECT_EQ(c.contAds, p.contAds);
        // The player closes the card once it may be closed.
        Engine::runFor(4.5f);
        ahora += 4.5f;
        l->close();
    }
}

TEST_F(Monetizacion, AWatchedVideoPaysOnceAndKeepsInterstitialsAwayForFourMinutes) {
    auto& c = anuncios();
    LocalAds* l = Ads::local();
    c.gameObject()->sendMessage(mensajes::showInterstitial); // the first only loads
    const int antes = perfil.credito;
    c.OnClickShowRewaredAds();
    Engine::runFor(16);
    EXPECT_EQ(perfil.credito, antes + 1) << "the message's reward, once";
    EXPECT_TRUE(c.paz);
    const int mostrados = l->showsStarted();
    Engine::runFor(200);
    c.gameObject()->sendMessage(mensajes::showInterstitial);
    EXPECT_EQ(l->showsStarted(), mostrados) << "within 240 s of the video";
    Engine::runFor(45);
    c.gameObject()->sendMessage(mensajes::showInterstitial);
    EXPECT_EQ(l->showsStarted(), mostrados + 1);
}

// Ads as the store has them when a screen opens, and what that screen may show.
struct CasoAnuncios {
    const char* nombre;
    const char* mostrarAds; // nullptr: never set
    bool isDebug;
    bool intersticial, banner;
};

TEST_F(Monetizacion, RemovedAdsStopInterstitialsAndBannerButNotTheRewardedVideos) {
    const CasoAnuncios casos[] = {
        {"a new player", nullptr, false, true, true},
        {"ads on", "si", false, true, true},
        {"ads removed", "no", false, false, false},
        {"ads removed, debug screen", "no", true, true, true},
        {"a stored value the game never writes", "quizas", false, false, false},
    };
    for (const CasoAnuncios& k : casos) {
        SCOPED_TRACE(k.nombre);
        arrancar();
        if (k.mostrarAds) Prefs::setString("MostrarAds", k.mostrarAds);
        auto& c = anuncios(k.isDebug);
        LocalAds* l = Ads::local();
        c.gameObject()->sendMessage(mensajes::showInterstitial);
        c.gameObject()->sendMessage(mensajes::showInterstitial);
        EXPECT_EQ(l->showsStarted(), k.intersticial ? 1 : 0);
        l->close();
        Engine::runFor(5);
        l->close();
        c.gameObject()->sendMessage(mensajes::showBanner);
        EXPECT_EQ(l->bannerShown(), k.banner);
        // The player removed ads, not the rewards they choose to watch.
        const int antes = perfil.credito;
        c.OnClickShowRewaredAds();
        Engine::runFor(16);
        EXPECT_EQ(perfil.credito, antes + 1);
        Prefs::deleteKey("MostrarAds");
    }
}

TEST_F(Monetizacion, NoAdsHoldsInTheNextScreenAndAfterARestart) {
    GameObject* quitar = GameObject::create("ButtonQuitarAnuncios");
    auto& c = anuncios();
    c.RemoveAdsButton = quitar;
    c.gameObject()->sendMessage(mensajes::showBanner);
    ASSERT_TRUE(Ads::local()->bannerShown());
    c.gameObject()->sendMessage(mensajes::NoAds);
    EXPECT_EQ(Prefs::getString("MostrarAds"), "no");
    EXPECT_FALSE(quitar->activeSelf());
    EXPECT_FALSE(Ads::local()->bannerShown()) << "the banner goes at once";
    for (const char* momento : {"next screen", "after a restart"}) {
        SCOPED_TRACE(momento);
        if (std::string(momento) == "after a restart") reiniciarTrasCaida();
        auto& otra = anuncios();
        EXPECT_FALSE(otra.MostrarAds);
        for (int i = 0; i < 3; ++i) otra.gameObject()->sendMessage(mensajes::showInterstitial);
        otra.gameObject()->sendMessage(mensajes::showBanner);
        EXPECT_EQ(Ads::local()->showsStarted(), 0);
        EXPECT_FALSE(Ads::local()->bannerShown());
    }
}

TEST_F(Monetizacion, TheGameIdentifierComesFromTheScreenAndAMissingOneIsSaid) {
    anuncios();
    EXPECT_EQ(Ads::local()->gameId(), "prueba");
    arrancar();
    Scene s("prueba");
    s.create("publicidad")->addComponent<ControladorAnunciosPandel2019>();
    Engine::runFrames(2);
    EXPECT_FALSE(Ads::service().isInitialized());
    EXPECT_TRUE(Log::contains("falta AndroidAppIdAnuncios"));
}

TEST_F(Monetizacion, PrivacyRecordsCarryThePlayersChoiceAndNothingBeforeIt) {
    struct Caso {
        const char* nombre;
        bool elegido, acepta, mayor;
        std::vector<std::pair<std::string, std::string>> esperado;
    };
    const Caso casos[] = {
        {"not asked yet", false, false, false, {}},
        {"agreed, of age",
         true,
         true,
         true,
         {{"gdpr", "consent=true"}, {"privacy", "consent=true"}, {"privacy", "useroveragelimit=true"}}},
        {"declined, under age",
         true,
         false,
         false,
         {{"gdpr", "consent=false"}, {"privacy", "consent=false"}, {"privacy", "useroveragelimit=false"}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        arrancar();
        Prefs::deleteKey(AdsTrakingTerminosYCondiciones::kClaveConsentimiento);
        if (k.elegido) AdsTrakingTerminosYCondiciones::elegir(k.acepta, k.mayor);
        Scene s("prueba");
        s.create("publicidad")->addComponent<AdsTrakingTerminosYCondiciones>();
        std::vector<std::pair<std::string, std::string>> enviados;
        for (const auto& [categoria, valores] : Ads::local()->metadata())
            for (const auto& [clave, valor] : valores) enviados.emplace_back(categoria, clave + "=" + valor);
        EXPECT_EQ(enviados, k.esperado);
    }
}

// --- Hostile purchase, offerwall and video events ---

// An ad service that answers as the test says: twice, for shows never started, late.
class ServicioHostil : public AdService {
public:
    std::vector<ShowDone> pendientes;
    bool isSupported() const override { return true; }
    bool isInitialized() const override { return true; }
    void initialize(const std::string&, bool, InitDone) override {}
    void load(const std::string&, Loaded) override {}
    void show(const std::string&, ShowDone done) override { pendientes.push_back(std::move(done)); }
    bool bannerLoaded() const override { return false; }
    void showBanner(const std::string&) override {}
    void setBannerPosition(BannerPosition) override {}
    void hideBanner() override {}
    void setMetadata(const std::string&, const Metadata&) override {}
};

enum class Via { Compra, Restauracion, Oferta, Video };

struct Evento {
    Via via;
    std::string id;       // transaction or event id
    std::string producto; // product id, or the offer's "Creditsd"
};

struct CasoHostil {
    const char* nombre;
    std::vector<ItemIAPPandel2019> packs;
    std::vector<Evento> eventos;
    int creditos;         // what the events add in all
    int otorgadas;        // ledger rows granted
    const char* registro; // a log line that says why, or nullptr
};

// The hostile-event table: each case grants exactly what the safe rule says.
const std::vector<CasoHostil>& casosHostiles() {
    const std::vector<ItemIAPPandel2019> normal = {{kPack, "5000"}};
    static const std::vector<CasoHostil> casos = {
        {"a pack bought", normal, {{Via::Compra, "t1", kPack}}, 5000, 1, nullptr},
        {"unknown product",
         normal,
         {{Via::Compra, "t1", "carril.creditos.gratis"}},
         0,
         0,
         "not in the product list"},
        {"the same transaction twice",
         normal,
         {{Via::Compra, "t1", kPack}, {Via::Compra, "t1", kPack}},
         5000,
         1,
         "was granted before"},
        {"a replay under another product",
         normal,
         {{Via::Compra, "t1", kPack}, {Via::Compra, "t1", kSinAnuncios}},
         5000,
         1,
         "was granted before"},
        {"a restore of a consumable",
         normal,
         {{Via::Restauracion, "t1", kPack}},
         0,
         0,
         "restore of the consumable"},
        {"a restore of the ad removal",
         normal,
         {{Via::Compra, "t1", kSinAnuncios}, {Via::Restauracion, "t1", kSinAnuncios}},
         0,
         1,
         "was granted before"},
        {"a transaction without an id",
         normal,
         {{Via::Compra, "", kPack}},
         0,
         0,
         "without a usable transaction id"},
        {"an id listed twice",
         {{kPack, "5000"}, {kPack, "5000"}},
         {{Via::Compra, "t1", kPack}},
         5000,
         1,
         "listed twice"},
        {"a negative pack", {{kPack, "-5000"}}, {{Via::Compra, "t1", kPack}}, 0, 0, "is refused"},
        {"a zero pack", {{kPack, "0"}}, {{Via::Compra, "t1", kPack}}, 0, 0, "is refused"},
        {"a huge pack", {{kPack, "2147483647"}}, {{Via::Compra, "t1", kPack}}, 0, 0, "is refused"},
        {"a pack that is not a number", {{kPack, "5k"}}, {{Via::Compra, "t1", kPack}}, 0, 0, "is refused"},
        {"an offer", normal, {{Via::Oferta, "e1", "250"}}, 250, 1, nullptr},
        {"the same offer twice",
         normal,
         {{Via::Oferta, "e1", "250"}, {Via::Oferta, "e1", "250"}},
         250,
         1,
         "was paid before"},
        {"a negative offer", normal, {{Via::Oferta, "e1", "-250"}}, 0, 0, "adds nothing"},
        {"a zero offer", normal, {{Via::Oferta, "e1", "0"}}, 0, 0, "adds nothing"},
        {"a huge offer", normal, {{Via::Oferta, "e1", "99999999999"}}, 0, 0, "adds nothing"},
        {"an offer that is not a number", normal, {{Via::Oferta, "e1", "250 credits"}}, 0, 0, "adds nothing"},
        {"an offer without an event id",
         normal,
         {{Via::Oferta, "", "250"}},
         0,
         0,
         "without a usable event id"},
        {"a video finished for a show never started",
         normal,
         {{Via::Video, "nunca", ""}},
         0,
         0,
         "did not start"},
        {"two finishes for one show", normal, {{Via::Video, "dos", ""}}, 1, 0, "did not start"},
    };
    return casos;
}

TEST_F(Monetizacion, HostileEventsGrantExactlyWhatTheSafeRulesSayAndTheLedgerAgreesAfterACrash) {
    for (const CasoHostil& k : casosHostiles()) {
        SCOPED_TRACE(k.nombre);
        Prefs::deleteAll();
        sqlite3_exec(Prefs::database(), "DROP TABLE IF EXISTS ledger", nullptr, nullptr, nullptr);
        reiniciarTrasCaida();
        Log::startCapture();
        auto hostil = std::make_unique<ServicioHostil>();
        ServicioHostil* ads = hostil.get();
        Ads::install(std::move(hostil));
        auto& iap = tienda(k.packs);
        const int antes = perfil.credito;
        for (const Evento& e : k.eventos) {
            switch (e.via) {
            case Via::Compra:
            case Via::Restauracion:
                Purchases::local()->deliver(
                    {e.id, e.producto, "2027-01-02T00:00:00Z",
                     e.producto == kSinAnuncios ? ProductType::NonConsumable : ProductType::Consumable,
                     e.via == Via::Restauracion});
                break;
            case Via::Oferta:
                Offerwall::deliverCredit({e.id, {{"Creditsd", e.producto}}});
                break;
            case Via::Video: {
                auto* c = iap.gameObject()->getComponent<ControladorAnunciosPandel2019>();
                if (e.id == "nunca") {
                    c->OnAdsDidFinish(ControladorAnunciosPandel2019::rewardedVideo, ShowResult::Finished);
                } else {
                    c->OnClickShowRewaredAds();
                    ASSERT_EQ(ads->pendientes.size(), 1u);
                    ads->pendientes[0](ControladorAnunciosPandel2019::rewardedVideo, ShowResult::Finished);
                    ads->pendientes[0](ControladorAnunciosPandel2019::rewardedVideo, ShowResult::Finished);
                }
                break;
            }
            }
            Engine::runFrames(2);
        }
        EXPECT_EQ(perfil.credito - antes, k.creditos);
        if (k.registro) {
            EXPECT_TRUE(Log::contains(k.registro)) << k.registro;
        }
        int otorgadas = 0;
        for (const Ledger::Row& r : Ledger::all()) otorgadas += r.granted;
        EXPECT_EQ(otorgadas, k.otorgadas);
        // The grant was saved with it: a crash now loses nothing and repeats nothing.
        const int enMemoria = perfil.credito;
        reiniciarTrasCaida();
        tienda(k.packs);
        EXPECT_EQ(perfil.credito, enMemoria);
    }
}

// Where the process dies between the store's "completed" and the grant's save.
TEST_F(Monetizacion, ACrashBetweenTheStoreAndTheSaveGrantsOnceAtTheNextStart) {
    struct Caso {
        const char* nombre;
        bool conPantalla;   // a shop screen was open to take the purchase
        bool filaSinMarcar; // the ledger row was not marked before the crash
    };
    const Caso casos[] = {
        {"before the grant (no screen took it)", false, false},
        {"after the save, before the ledger row was marked", true, true},
        {"after everything", true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Prefs::deleteAll();
        sqlite3_exec(Prefs::database(), "DROP TABLE IF EXISTS ledger", nullptr, nullptr, nullptr);
        std::filesystem::remove(juego.dir / LocalStore::recordName);
        reiniciarTrasCaida();
        Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
        const int base = perfil.credito;
        if (k.conPantalla) tienda();
        Purchases::local()->deliver({"t1", kPack, "2027-01-02T00:00:00Z", ProductType::Consumable, false});
        if (k.filaSinMarcar) {
            sqlite3_exec(Prefs::database(), "UPDATE ledger SET granted = 0", nullptr, nullptr, nullptr);
            // The store did not hear back either.
            nlohmann::json j;
            std::ifstream(juego.dir / LocalStore::recordName) >> j;
            j["transactions"][0]["finished"] = false;
            std::ofstream(juego.dir / LocalStore::recordName) << j.dump();
        }
        reiniciarTrasCaida();
        Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
        tienda();
        EXPECT_EQ(perfil.credito, base + 5000);
        const auto fila = Ledger::find("t1");
        ASSERT_TRUE(fila);
        EXPECT_TRUE(fila->granted);
        ASSERT_EQ(Purchases::local()->records().size(), 1u);
        EXPECT_TRUE(Purchases::local()->records()[0].finished);
    }
}

TEST_F(Monetizacion, AGrantThatCannotBeSavedWaitsWithTheStoreUntilAStartThatCan) {
    // The file layer goes under the store's connection before the disk fills up.
    FallasDisco::instalar();
    Prefs::close();
    Prefs::open(juego.dir / Prefs::fileName);
    Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
    tienda();
    const int base = perfil.credito;
    FallasDisco::armar(FallasDisco::Tipo::DiscoLleno, 1, true);
    Purchases::local()->deliver({"t1", kPack, "2027-01-02T00:00:00Z", ProductType::Consumable, false});
    EXPECT_EQ(perfil.credito, base + 5000) << "shown in this run";
    EXPECT_FALSE(Purchases::local()->records()[0].finished);
    FallasDisco::desarmar();
    reiniciarTrasCaida();
    Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
    EXPECT_EQ(perfil.credito, base);
    tienda();
    EXPECT_EQ(perfil.credito, base + 5000);
    reiniciarTrasCaida();
    Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
    tienda();
    EXPECT_EQ(perfil.credito, base + 5000) << "once";
}

TEST_F(Monetizacion, CreditsFromAPackSaturateAtTheIntMaximum) {
    auto& iap = tienda();
    perfil.credito = std::numeric_limits<int>::max() - 10;
    Purchases::local()->deliver({"t1", kPack, "2027-01-02T00:00:00Z", ProductType::Consumable, false});
    EXPECT_EQ(perfil.credito, std::numeric_limits<int>::max());
    (void)iap;
}

TEST_F(Monetizacion, TheLocalStoreAsksAndACancelGrantsNothing) {
    auto& iap = tienda();
    Engine::runFrames(2);
    const int base = perfil.credito;
    iap.OnClickBuyProductID(kPack);
    ASSERT_TRUE(Purchases::local()->asking());
    EXPECT_EQ(Purchases::local()->asking()->id, kPack);
    Purchases::local()->cancel();
    Engine::runFrames(2);
    EXPECT_EQ(perfil.credito, base);
    EXPECT_TRUE(Log::contains("UserCancelled"));
    iap.OnClickBuyProductID("carril.creditos.gratis");
    EXPECT_FALSE(Purchases::local()->asking());
    EXPECT_TRUE(Log::contains("either is not found"));
    iap.OnClickBuyProductID(kPack);
    Purchases::local()->confirm();
    EXPECT_EQ(perfil.credito, base + 5000);
    EXPECT_EQ(Prefs::getInt("credito"), base + 5000) << "saved right after the grant";
}

TEST_F(Monetizacion, RestoreBringsTheAdRemovalBackAfterTheStoreWasWiped) {
    Purchases::install(std::make_unique<LocalStore>(juego.dir.path()));
    auto& iap = tienda();
    iap.OnClickBuyProductID(kSinAnuncios);
    Purchases::local()->confirm();
    ASSERT_EQ(Prefs::getString("MostrarAds"), "no");
    Prefs::deleteKey("MostrarAds");
    iap.RestorePurchases();
    EXPECT_EQ(Prefs::getString("MostrarAds"), "no");
    EXPECT_EQ(Ledger::all().size(), 1u);
}

// --- Store-selection file, links ---

TEST(CloudBuild, TheStoreRewriteChangesOnlyTheStoreMemberAndWritesAtomically) {
    TempDir dir;
    const auto ruta = (dir / "BillingMode.json").string();
    struct Caso {
        PandelBillingMode modo;
        const char* tienda;
    };
    for (const Caso& k :
         {Caso{PandelBillingMode::GooglePlay, "GooglePlay"},
          Caso{PandelBillingMode::SamsungApps, "SamsungApps"},
          Caso{PandelBillingMode::AmazonAppStore, "AmazonAppStore"}, Caso{PandelBillingMode::UDP, "UDP"}}) {
        SCOPED_TRACE(k.tienda);
        std::ofstream(ruta) << R"({"androidStore":"UDP","nota":"UDP builds use UDP","otros":["UDP"]})";
        ASSERT_TRUE(CloudBuildAndroid::GetInstance().SetBillingMode(k.modo, ruta));
        nlohmann::json j;
        std::ifstream(ruta) >> j;
        EXPECT_EQ(j["androidStore"], k.tienda);
        EXPECT_EQ(j["nota"], "UDP builds use UDP");
        EXPECT_EQ(j["otros"][0], "UDP");
        EXPECT_FALSE(std::filesystem::exists(ruta + ".tmp"));
    }
    for (const char* malo : {"", "UDP", "[\"UDP\"]"}) {
        SCOPED_TRACE(malo);
        std::ofstream(ruta) << malo;
        EXPECT_FALSE(CloudBuildAndroid::GetInstance().SetBillingMode(PandelBillingMode::GooglePlay, ruta));
        std::ifstream in(ruta);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), malo) << "left as it was";
    }
}

TEST(Enlaces, OnlyHttpsAddressesFromTheScreenAreOpened) {
    Engine::reset();
    Log::startCapture();
    struct Caso {
        const char* url;
        bool abre;
    };
    const Caso casos[] = {
        {"https://play.google.com/store/apps/details?id=carril", true},
        {"http://play.google.com/store", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"HTTPS://example.com", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.url);
        Scene s("prueba");
        auto& c = s.create("calificanos")->addComponent<calificanos>();
        c.urlCalificame = k.url;
        const size_t antes = Links::opened().size();
        c.abrirCalificameTienda();
        EXPECT_EQ(Links::opened().size() - antes, k.abre ? 1u : 0u);
        if (!k.abre) {
            EXPECT_TRUE(Log::contains("refused to open"));
        }
    }
    Log::stopCapture();
    Engine::reset();
}

// --- The screens, tapped through ---

class PantallasMonetizacion : public ::testing::Test {
protected:
    FreshGame juego;
    HeadlessBackend* headless = nullptr;
    PantallasMonetizacion() {
        Engine::reset();
        registerGameScenes();
        monetizacion::instalarTarjetas();
        headless = &Engine::useHeadless(1.0f / 30);
    }
    ~PantallasMonetizacion() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    void abrir(const std::string& escena) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, std::nullopt, std::nullopt, error)) << error;
        Engine::runFrames(10);
    }
    void tocar(const std::string& nombre) {
        GameObject* o = objetoLlamado(nombre);
        ASSERT_TRUE(o) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        headless->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
        Engine::runFrames(6);
    }
    void atras() {
        headless->script({{0.0f, InputEvent::press(KeyBack)}});
        Engine::runFrames(3);
    }
    static bool visible(const std::string& nombre) {
        GameObject* o = objetoLlamado(nombre);
        return o && o->activeInHierarchy();
    }
};

TEST_F(PantallasMonetizacion, TheShopSellsAPackThroughThePurchaseDialog) {
    abrir("Tienda");
    const int base = perfil.credito;
    tocar("ButtonComprar5000");
    ASSERT_TRUE(visible("DialogoCompra"));
    tocar("ButtonCancelarCompra");
    EXPECT_FALSE(visible("DialogoCompra"));
    EXPECT_EQ(perfil.credito, base);
    tocar("ButtonComprar5000");
    atras();
    EXPECT_FALSE(visible("DialogoCompra")) << "back answers no";
    EXPECT_EQ(Scenes::activeName(), "Tienda");
    tocar("ButtonComprar5000");
    tocar("ButtonConfirmarCompra");
    EXPECT_EQ(perfil.credito, base + 5000);
    tocar("ButtonQuitarAnuncios");
    tocar("ButtonConfirmarCompra");
    EXPECT_EQ(Prefs::getString("MostrarAds"), "no");
    EXPECT_FALSE(visible("ButtonQuitarAnuncios"));
    tocar("ButtonAtras");
    EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
}

std::string cifras(const std::string& t) {
    std::string d;
    for (char c : t)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

std::string textoDe(const std::string& nombre) {
    GameObject* o = objetoLlamado(nombre);
    const Label* l = o ? o->getComponentInChildren<Label>() : nullptr;
    return l ? l->text : "<no " + nombre + ">";
}

int filasDelLibro(const std::string& producto, bool otorgada) {
    int n = 0;
    for (const Ledger::Row& r : Ledger::all()) n += r.product == producto && r.granted == otorgada;
    return n;
}

// Each product asks in the purchase dialog, in the game's language, for nothing but the item it
// shows; two fingers on Comprar grant it once, with one ledger row.
TEST_F(PantallasMonetizacion, EveryShopProductIsAskedInThePurchaseDialogAndGrantedOnce) {
    abrir("Tienda");
    perfil.miIdioma = 1;
    struct Caso {
        const char* boton;
        std::string producto;
        const char* pregunta;
        int creditos;
    };
    const Caso casos[] = {
        {"ButtonComprar5000", "carril.creditos.5000", "Buy the pack of 5,000 credits?", 5000},
        {"ButtonComprar100000", "carril.creditos.100000", "Buy the pack of 100,000 credits?", 100000},
        {"ButtonQuitarAnuncios", monetizacion::productoSinAnuncios(), "Remove the ads for good?", 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.boton);
        const int base = perfil.credito;
        tocar(k.boton);
        ASSERT_TRUE(visible("DialogoCompra"));
        EXPECT_EQ(textoDe("menuCompra_titulo_texto"), k.pregunta);
        EXPECT_EQ(textoDe("menuCompra_costo_moneda1_texto"), "0") << "the local store charges nothing";
        EXPECT_EQ(textoDe("menuCompra_total_moneda1_texto"), std::to_string(base));
        EXPECT_EQ(textoDe("SinCobro"), textosAnuncios::texto("sinCobro"));
        // An announcement for another item than the one asked about buys nothing.
        objetoLlamado("DialogoCompra")->sendMessageUpwards(mensajes::comprar, 99);
        Engine::runFrames(2);
        EXPECT_TRUE(visible("DialogoCompra"));
        EXPECT_EQ(filasDelLibro(k.producto, true), 0);

        GameObject* si = objetoLlamado("ButtonConfirmarCompra");
        const Rect r = si->getComponent<RectTransform>()->screenRect();
        const InputEvent toque = InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2);
        headless->script({{0.0f, toque}, {0.0f, toque}});
        Engine::runFrames(6);
        EXPECT_FALSE(visible("DialogoCompra"));
        EXPECT_EQ(perfil.credito, base + k.creditos);
        EXPECT_EQ(Prefs::getInt("credito"), base + k.creditos) << "saved at once";
        EXPECT_EQ(filasDelLibro(k.producto, true), 1);
        EXPECT_EQ(filasDelLibro(k.producto, false), 0);
    }
    EXPECT_EQ(Prefs::getString("MostrarAds"), "no");
}

// A pack added without its question in the translation document shows a marker, not a question.
TEST_F(PantallasMonetizacion, EveryPacksQuestionNamesItsCreditsInEveryLanguage) {
    abrir("Tienda");
    for (int idioma = 0; idioma < 5; ++idioma)
        for (const auto& p : monetizacion::paquetes()) {
            SCOPED_TRACE(p.kProductId + " " + std::to_string(idioma));
            perfil.miIdioma = idioma;
            tocar("ButtonComprar" + p.value);
            ASSERT_TRUE(visible("DialogoCompra"));
            const std::string pregunta = textoDe("menuCompra_titulo_texto");
            EXPECT_EQ(pregunta.find('['), std::string::npos) << pregunta;
            EXPECT_EQ(cifras(pregunta), p.value) << pregunta;
            EXPECT_EQ(textoDe("menuCompra_descripcion_texto").find('['), std::string::npos);
            atras();
            EXPECT_FALSE(visible("DialogoCompra"));
        }
    EXPECT_TRUE(Ledger::all().empty()) << "back answers no";
}

// A pack's card writes its credits as the purchase dialog's question does, in every language.
TEST_F(PantallasMonetizacion, APacksCardWritesItsCreditsAsItsQuestionDoes) {
    for (int idioma = 0; idioma < 5; ++idioma) {
        perfil.miIdioma = idioma;
        abrir("Tienda");
        for (const auto& p : monetizacion::paquetes()) {
            SCOPED_TRACE(p.value + " " + std::to_string(idioma));
            GameObject* tarjeta = objetoLlamado("Paquete" + p.value);
            ASSERT_NE(tarjeta, nullptr);
            const Label* cantidad =
                tarjeta->transform().find("Cantidad")->gameObject()->getComponentInChildren<Label>();
            tocar("ButtonComprar" + p.value);
            const std::string pregunta = textoDe("menuCompra_titulo_texto");
            EXPECT_NE(pregunta.find(cantidad->text), std::string::npos)
                << cantidad->text << " / " << pregunta;
            atras();
        }
    }
}

// Whether a label's lines, as laid out, stay inside its element.
::testing::AssertionResult cabe(const std::string& nombre) {
    GameObject* o = objetoLlamado(nombre);
    const Label* l = o ? o->getComponentInChildren<Label>() : nullptr;
    if (!l) return ::testing::AssertionFailure() << "no label " << nombre;
    const Rect r = l->getComponent<RectTransform>()->layoutRect();
    const auto lineas = l->lines();
    if (static_cast<float>(lineas.size()) * l->fontSize * l->lineSpacing > r.h + 1)
        return ::testing::AssertionFailure()
               << nombre << ": " << lineas.size() << " lines of \"" << l->text << "\" in " << r.h << " px";
    for (const std::string& linea : lineas)
        if (TextMeasure::measure(linea, l->fontSize) > r.w)
            return ::testing::AssertionFailure() << nombre << ": \"" << linea << "\" is wider than " << r.w;
    return ::testing::AssertionSuccess();
}

TEST_F(PantallasMonetizacion, ThePurchaseDialogAndTheStoreLinksFitInEveryLanguage) {
    for (int idioma = 0; idioma < 5; ++idioma) {
        SCOPED_TRACE(idioma);
        abrir("Tienda");
        perfil.miIdioma = idioma;
        for (const char* b :
             {"ButtonComprar5000", "ButtonComprar25000", "ButtonComprar100000", "ButtonQuitarAnuncios"}) {
            SCOPED_TRACE(b);
            tocar(b);
            ASSERT_TRUE(visible("DialogoCompra"));
            for (const char* l : {"Marca", "menuCompra_titulo_texto", "menuCompra_descripcion_texto",
                                  "SinCobro", "ButtonConfirmarCompra", "ButtonCancelarCompra"})
                EXPECT_TRUE(cabe(l));
            atras();
        }
        abrir("MenuPrincipal");
        perfil.miIdioma = idioma;
        tocar("ButtonCreditos");
        for (const char* l : {"ButtonCalificanos", "ButtonMasJuegos"}) EXPECT_TRUE(cabe(l));
    }
}

// The credits panel's store links open their configured https pages once per tap, also after the
// back key closed the panel and it was opened again.
TEST_F(PantallasMonetizacion, TheCreditsPanelOpensTheStorePagesOncePerTap) {
    abrir("MenuPrincipal");
    struct Caso {
        const char* boton;
        std::string direccion;
    };
    const Caso casos[] = {
        {"ButtonCalificanos", monetizacion::direccionCalificame()},
        {"ButtonMasJuegos", monetizacion::direccionMasJuegos()},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.boton);
        EXPECT_TRUE(Links::isSafe(k.direccion)) << k.direccion;
        tocar("ButtonCreditos");
        ASSERT_TRUE(visible(k.boton));
        const size_t antes = Links::opened().size();
        tocar(k.boton);
        ASSERT_EQ(Links::opened().size(), antes + 1);
        EXPECT_EQ(Links::opened().back(), k.direccion);
        atras();
        EXPECT_FALSE(objetoLlamado("PanelCreditos")->getComponent<menu>()->IsOpen())
            << "back closes the credits";
        EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
    }
}

// A question the dialog has no item for would hold the store's question open for good, and
// every later purchase would fail as pending.
TEST(CompraTienda, AQuestionTheShopHasNoItemForIsAnsweredNo) {
    Engine::reset();
    Engine::useHeadless(1.0f / 60);
    Purchases::install(std::make_unique<LocalStore>());
    struct Oyente : PurchaseListener {
        std::vector<PurchaseFailureReason> fallos;
        void onInitialized() override {}
        void onInitializeFailed(InitializationFailureReason, const std::string&) override {}
        ProcessingResult processPurchase(const Purchase&) override { return ProcessingResult::Complete; }
        void onPurchaseFailed(const Product&, PurchaseFailureReason r) override { fallos.push_back(r); }
    } oyente;
    Purchases::service().initialize({{"otro", ProductType::Consumable}}, &oyente);
    GameObject* panel = GameObject::create("DialogoCompra");
    panel->setActive(false);
    auto& compra = GameObject::create("Compra")->addComponent<compraTienda>();
    compra.panel = panel;
    compra.mostrar = [](const std::string&) { return -1; };
    Engine::runFrames(2);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Purchases::service().purchase("otro");
        Engine::runFrames(3);
        EXPECT_FALSE(Purchases::local()->asking());
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(compra.abierto());
    }
    EXPECT_EQ(oyente.fallos, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::UserCancelled,
                                                                 PurchaseFailureReason::UserCancelled}));
    Engine::reset();
}

TEST(Enlaces, TheStorePagesComeFromConfigurationAndOnlyHttpsOnesOpen) {
    struct Caso {
        const char* valor;
        bool abre;
    };
    const Caso casos[] = {
        {"https://store.example/carril", true},
        {"http://store.example/carril", false},
        {"intent://details?id=carril", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.valor);
        Engine::reset();
        setenv("CARRIL_ENLACE_CALIFICAME", k.valor, 1);
        setenv("CARRIL_ENLACE_MAS_JUEGOS", k.valor, 1);
        Scene s("prueba");
        GameObject* canvas = s.create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<RectTransform>().stretch();
        monetizacion::enlacesTienda(s, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        for (const char* b : {"ButtonCalificanos", "ButtonMasJuegos"}) {
            const size_t antes = Links::opened().size();
            objetoLlamado(b)->getComponent<Button>()->click();
            EXPECT_EQ(Links::opened().size() - antes, k.abre ? 1u : 0u) << b;
        }
    }
    unsetenv("CARRIL_ENLACE_CALIFICAME");
    unsetenv("CARRIL_ENLACE_MAS_JUEGOS");
    Engine::reset();
}

TEST_F(PantallasMonetizacion, TheGaragesVideoPaysWhenWatchedAndNothingWhenSkipped) {
    abrir("MenuCarro");
    EXPECT_TRUE(objetoLlamado("BannerAnuncio")) << "the garage asks for its banner";
    const int base = perfil.credito;
    const int oferta = 5 * precios.costoReparar;
    struct Caso {
        const char* nombre;
        std::function<void()> responder;
        int paga;
    };
    const Caso casos[] = {
        {"skipped", [&] { tocar("ButtonSaltarVideo"); }, 0},
        {"back key", [&] { atras(); }, 0},
        {"watched to the end", [] { Engine::runFor(16); }, oferta},
    };
    int esperado = base;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Engine::runFrames(20); // the button is pressable again
        tocar("ButtonVideoRecompensa");
        ASSERT_TRUE(objetoLlamado("TarjetaAnuncio"));
        k.responder();
        Engine::runFrames(3);
        EXPECT_FALSE(objetoLlamado("TarjetaAnuncio"));
        esperado += k.paga;
        EXPECT_EQ(perfil.credito, esperado);
        EXPECT_EQ(Scenes::activeName(), "MenuCarro");
    }
    Scenes::load("MenuPrincipal");
    Engine::runFrames(3);
    EXPECT_FALSE(objetoLlamado("BannerAnuncio")) << "the garage's banner leaves with it";
}

TEST_F(PantallasMonetizacion, TheConsentScreenKeepsTheChoiceAndLeadsToTheMainMenu) {
    struct Caso {
        const char* boton;
        bool mayor;
        const char* consentimiento;
    };
    for (const Caso& k : {Caso{"ButtonAceptarAnuncios", true, "si"},
                          Caso{"ButtonRechazarAnuncios", false, "no"}, Caso{nullptr, false, "no"}}) {
        SCOPED_TRACE(k.boton ? k.boton : "back key");
        Prefs::deleteAll();
        abrir("Consentimiento");
        if (k.mayor) tocar("ButtonMayorDeEdad");
        if (k.boton)
            tocar(k.boton);
        else
            atras();
        Engine::runFrames(3);
        EXPECT_EQ(Prefs::getString("consentimiento"), k.consentimiento);
        EXPECT_EQ(Prefs::getString("mayorDeEdad"), k.mayor ? "si" : "no");
        EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
    }
}

TEST(TextosAnuncios, EveryKeyTheScreensUseIsTranslatedAndKeepsItsFigure) {
    struct Caso {
        const char* clave;
        bool conCifra;
    };
    const Caso casos[] = {
        {"tienda", false},       {"avisoTienda", false},    {"comprar", false},     {"cancelar", false},
        {"restaurar", false},    {"quitarAnuncios", false}, {"sinCobro", false},    {"saltar", false},
        {"consentTexto", false}, {"mayorDeEdad", false},    {"calificanos", false}, {"masJuegos", false},
        {"videoOferta", true},   {"verVideo", true},        {"cerrarEn", true},
    };
    for (const Caso& k : casos)
        for (int idioma = 0; idioma < 5; ++idioma) {
            SCOPED_TRACE(std::string(k.clave) + " " + std::to_string(idioma));
            perfil.miIdioma = idioma;
            const std::string t = textosAnuncios::texto(k.clave, "777");
            EXPECT_NE(t, "[" + std::string(k.clave) + "]");
            EXPECT_EQ(t.find("777") != std::string::npos, k.conCifra) << t;
        }
    restablecerTodo();
}

} // namespace
