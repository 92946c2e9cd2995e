#include "platform/services/Offerwall.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

namespace {
OfferwallHandlers& handlers() {
    static OfferwallHandlers h;
    return h;
}
const bool registered = Engine::addModule({"offerwall", [] { handlers() = {}; }, {}});

template <class F, class... A> void call(const F& f, const char* name, A&&... a) {
    if (f)
        f(std::forward<A>(a)...);
    else
        Log::info("offerwall", std::string(name) + " with nobody listening");
}
} // namespace

void Offerwall::setHandlers(OfferwallHandlers h) {
    handlers() = std::move(h);
}
void Offerwall::clearHandlers() {
    handlers() = {};
}
void Offerwall::deliverCredit(const OfferwallCredit& credit) {
    call(handlers().onCredited, "a credit event", credit);
}
void Offerwall::deliverShowSuccess() {
    call(handlers().onShowSuccess, "a show event");
}
void Offerwall::deliverDidClose() {
    call(handlers().onDidClose, "a close event");
}
void Offerwall::deliverShowFail(const std::string& text) {
    call(handlers().onShowFail, "a show failure", text);
}
void Offerwall::deliverCreditsFailed(const std::string& text) {
    call(handlers().onCreditsFailed, "a credits failure", text);
}
