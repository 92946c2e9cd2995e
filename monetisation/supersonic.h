#pragma once
// The offerwall's handlers: each credit event pays its amount once per event id, if the
// amount is a positive whole number below the bound; everything else is ignored with a log line.
#include "platform/core/Component.h"
#include "platform/services/Offerwall.h"

#include <memory>
#include <string>

class supersonic : public Component {
public:
    std::string _lastEvent;

    void awake() override;
    void onDestroy() override;

    void onOWAdCreditedEvent(const OfferwallCredit& credito);
    void onOWShowSuccessEvent() { _lastEvent = "onOWShowSuccessEvent"; }
    void onOWDidCloseEvent() { _lastEvent = "onOWDidCloseEvent"; }
    void onOWShowFailEvent(const std::string& texto) { _lastEvent = "onOWShowFailEvent: " + texto; }
    void onGetOWCreditsFailedEvent(const std::string& texto) {
        _lastEvent = "onGetOWCreditsFailedEvent: " + texto;
    }

private:
    std::shared_ptr<int> vivo_ = std::make_shared<int>(0);
};
