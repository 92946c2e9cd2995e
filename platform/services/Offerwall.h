#pragma once
// The offerwall service's events. No outside offerwall is part of the game: the local one
// only passes on what the developer screen and the tests deliver.
#include <functional>
#include <map>
#include <string>

struct OfferwallCredit {
    // Unique per credit: an event delivered twice carries the same id.
    std::string eventId;
    // The event's values as text, as the service sends them.
    std::map<std::string, std::string> data;
};

struct OfferwallHandlers {
    std::function<void()> onShowSuccess;
    std::function<void()> onDidClose;
    std::function<void(const std::string&)> onShowFail;
    std::function<void(const std::string&)> onCreditsFailed;
    std::function<void(const OfferwallCredit&)> onCredited;
};

namespace Offerwall {
// Whoever listens now; handlers set again replace the previous ones. Engine::reset clears them.
void setHandlers(OfferwallHandlers handlers);
void clearHandlers();
// The local offerwall's deliveries, on the game thread at once.
void deliverCredit(const OfferwallCredit& credit);
void deliverShowSuccess();
void deliverDidClose();
void deliverShowFail(const std::string& text);
void deliverCreditsFailed(const std::string& text);
} // namespace Offerwall
