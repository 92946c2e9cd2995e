#pragma once
// The ad controller, on the object of the screen logic that asks for ads (the race director,
// the garage's and the shop's ad object): interstitials rationed by a counter and a quiet
// period, the banner, and the rewarded-video buttons. Once the player removed ads, only the
// rewarded videos they choose to watch remain, in this screen and every later one.
#include "estado/Mensajes.h"
#include "monetisation/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/services/Ads.h"

#include <memory>
#include <string>

class Button;
class CanvasGroup;

class ControladorAnunciosPandel2019 : public Component {
public:
    static constexpr const char* rewardedVideo = "rewardedVideo";
    static constexpr const char* interstitial = "video";
    static constexpr const char* banner = "banner";
    static constexpr const char* kClaveMostrarAds = "MostrarAds";

    Button* VideoRecompensaButton = nullptr;
    CanvasGroup* CanvasGroupButton = nullptr;
    Button* VideoRecompensaButton2 = nullptr;
    CanvasGroup* CanvasGroupButton2 = nullptr;
    float PazDuracion = 120;
    // The advertising service's game identifier: scene configuration.
    std::string AndroidAppIdAnuncios;
    bool paz = false;
    bool MostrarAds = true;
    int contAds = 0;
    GameObject* RemoveAdsButton = nullptr;
    bool isDebug = false;

    void awake() override;
    void start() override;

    void showInterstitial();
    void hideBanner();
    void showBanner();
    void NoAds();
    void DesactivarPaz() { paz = false; }
    void UpdateVideoRecompensaButton();
    void OnClickShowRewaredAds();
    // A completion the controller did not ask for (no show of its own) pays nothing.
    void OnAdsDidFinish(const std::string& placementId, ShowResult showResult);

    // A rewarded video started by this controller and not answered yet.
    bool videoEnCurso() const { return videoEnCurso_ != 0; }

    static void expose(Operations<ControladorAnunciosPandel2019>& ops) {
        ops.add(mensajes::showInterstitial, &ControladorAnunciosPandel2019::showInterstitial)
            .add(mensajes::hideBanner, &ControladorAnunciosPandel2019::hideBanner)
            .add(mensajes::showBanner, &ControladorAnunciosPandel2019::showBanner)
            .add(mensajes::NoAds, &ControladorAnunciosPandel2019::NoAds)
            .add(mensajes::DesactivarPaz, &ControladorAnunciosPandel2019::DesactivarPaz)
            .add(mensajes::UpdateVideoRecompensaButton,
                 &ControladorAnunciosPandel2019::UpdateVideoRecompensaButton)
            .add("OnClickShowRewaredAds", &ControladorAnunciosPandel2019::OnClickShowRewaredAds);
    }

private:
    bool anunciosPermitidos() const { return MostrarAds || isDebug; }
    void terminarVideo(int show, const std::string& placementId, ShowResult result);

    int videoEnCurso_ = 0;
    int ultimoVideo_ = 0;
    // Answers that arrive after the controller's screen is gone find this expired.
    std::shared_ptr<int> vivo_ = std::make_shared<int>(0);
};

// Sends the privacy choices the player made on the consent screen to the ad service; when
// they have not chosen yet, nothing is declared for them.
class AdsTrakingTerminosYCondiciones : public Component {
public:
    static constexpr const char* kClaveConsentimiento = "consentimiento";
    static constexpr const char* kClaveMayorDeEdad = "mayorDeEdad";

    void awake() override;

    static bool consentimientoElegido();
    static void elegir(bool acepta, bool mayorDeEdad);
};
