#include "monetisation/ControladorAnunciosPandel2019.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Ui.h"

void ControladorAnunciosPandel2019::awake() {
    MostrarAds = Prefs::getString(kClaveMostrarAds, "si") == "si";
    if (!MostrarAds && RemoveAdsButton) RemoveAdsButton->setActive(false);
    contAds = 0;
    if (VideoRecompensaButton) CanvasGroupButton = VideoRecompensaButton->getComponent<CanvasGroup>();
    if (VideoRecompensaButton2) CanvasGroupButton2 = VideoRecompensaButton2->getComponent<CanvasGroup>();
    // The service is started even with ads removed: rewarded videos are the player's choice.
    invokeRepeating(mensajes::UpdateVideoRecompensaButton, 0, 0.5f);
    if (AndroidAppIdAnuncios.empty()) {
        Log::warn("ads", "falta AndroidAppIdAnuncios");
        return;
    }
    AdService& ads = Ads::service();
    if (!ads.isSupported() || ads.isInitialized()) return;
    Log::info("ads", "Es soportado");
    ads.initialize(
        AndroidAppIdAnuncios, false, [](bool ok, const std::string& error, const std::string& message) {
            if (ok)
                Log::info("ads", "the ad service's initialisation completed");
            else
                Log::warn("ads", "the ad service's initialisation failed: " + error + " " + message);
        });
}

void ControladorAnunciosPandel2019::start() {
    AdService& ads = Ads::service();
    for (const char* p : {rewardedVideo, interstitial, banner}) ads.load(p, {});
}

void ControladorAnunciosPandel2019::UpdateVideoRecompensaButton() {
    if (VideoRecompensaButton) VideoRecompensaButton->interactable = true;
    if (CanvasGroupButton) CanvasGroupButton->alpha = 1;
    if (VideoRecompensaButton2) VideoRecompensaButton2->interactable = true;
    if (CanvasGroupButton2) CanvasGroupButton2->alpha = 1;
}

void ControladorAnunciosPandel2019::showInterstitial() {
    if (paz || !anunciosPermitidos()) return;
    AdService& ads = Ads::service();
    if (contAds % 3 != 0) {
        ads.show(interstitial, {});
        paz = true;
        invoke(mensajes::DesactivarPaz, PazDuracion);
    } else {
        ads.load(interstitial, {});
    }
    ++contAds;
}

void ControladorAnunciosPandel2019::OnClickShowRewaredAds() {
    if (VideoRecompensaButton) VideoRecompensaButton->interactable = false;
    if (videoEnCurso_) return; // one show at a time: a second tap is not a second video
    AdService& ads = Ads::service();
    const int show = ++ultimoVideo_;
    videoEnCurso_ = show;
    std::weak_ptr<int> vivo = vivo_;
    ads.show(rewardedVideo, [this, vivo, show](const std::string& placement, ShowResult result) {
        if (!vivo.expired()) terminarVideo(show, placement, result);
    });
    ads.load(rewardedVideo, {});
}

void ControladorAnunciosPandel2019::OnAdsDidFinish(const std::string& placementId, ShowResult showResult) {
    terminarVideo(0, placementId, showResult);
}

void ControladorAnunciosPandel2019::terminarVideo(int show, const std::string& placementId,
                                                  ShowResult result) {
    if (placementId != rewardedVideo) return;
    if (show == 0 || show != videoEnCurso_) {
        if (result == ShowResult::Finished)
            Log::warn("ads", "a finished rewarded video that this screen did not start pays nothing");
        return;
    }
    videoEnCurso_ = 0;
    if (result != ShowResult::Finished) return;
    paz = true;
    invoke(mensajes::DesactivarPaz, 2 * PazDuracion);
    gameObject()->sendMessage(mensajes::videoRecompensaCompleto, std::string("1"),
                              MessageOptions::RequireReceiver);
}

void ControladorAnunciosPandel2019::showBanner() {
    if (!anunciosPermitidos()) return;
    AdService& ads = Ads::service();
    if (!ads.bannerLoaded()) {
        ads.load(banner, {});
        return;
    }
    ads.showBanner(banner);
    ads.setBannerPosition(BannerPosition::TopCenter);
}

void ControladorAnunciosPandel2019::hideBanner() {
    Ads::service().hideBanner();
}

void ControladorAnunciosPandel2019::NoAds() {
    Prefs::setString(kClaveMostrarAds, "no");
    MostrarAds = false;
    if (RemoveAdsButton) RemoveAdsButton->setActive(false);
    // The banner goes at once too, unless the screen shows ads for debugging.
    if (!isDebug) Ads::service().hideBanner();
}

void AdsTrakingTerminosYCondiciones::awake() {
    if (!consentimientoElegido()) {
        Log::info("ads", "no privacy choice made yet; nothing is declared to the ad service");
        return;
    }
    const std::string acepta = Prefs::getString(kClaveConsentimiento) == "si" ? "true" : "false";
    const std::string mayor = Prefs::getString(kClaveMayorDeEdad) == "si" ? "true" : "false";
    AdService& ads = Ads::service();
    ads.setMetadata("gdpr", {{"consent", acepta}});
    ads.setMetadata("privacy", {{"consent", acepta}});
    ads.setMetadata("privacy", {{"useroveragelimit", mayor}});
}

bool AdsTrakingTerminosYCondiciones::consentimientoElegido() {
    const std::string v = Prefs::getString(kClaveConsentimiento);
    return v == "si" || v == "no";
}

void AdsTrakingTerminosYCondiciones::elegir(bool acepta, bool mayorDeEdad) {
    Prefs::Transaction t;
    Prefs::setString(kClaveConsentimiento, acepta ? "si" : "no");
    Prefs::setString(kClaveMayorDeEdad, mayorDeEdad ? "si" : "no");
    t.commit();
}
