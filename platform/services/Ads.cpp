#include "platform/services/Ads.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace {
std::unique_ptr<AdService>& installed() {
    static std::unique_ptr<AdService> s = std::make_unique<LocalAds>();
    return s;
}

// The local provider counts its shows down on the time the player sees, pauses included.
const bool registered = Engine::addModule(
    {"ads", [] { installed() = std::make_unique<LocalAds>(); }, {{FramePhase::Update, [] {
                                                                      if (LocalAds* l = Ads::local())
                                                                          l->advance(Time::unscaledDeltaTime);
                                                                  }}}});
} // namespace

AdService& Ads::service() {
    return *installed();
}

LocalAds* Ads::local() {
    return dynamic_cast<LocalAds*>(installed().get());
}

void Ads::install(std::unique_ptr<AdService> service) {
    if (service) installed() = std::move(service);
}

void LocalAds::initialize(const std::string& gameId, bool, InitDone done) {
    const bool ok = !gameId.empty();
    if (ok) {
        initialized_ = true;
        gameId_ = gameId;
    }
    Engine::post([ok, done = std::move(done)] {
        if (done) done(ok, ok ? "" : "INVALID_ARGUMENT", ok ? "" : "no game identifier");
    });
}

void LocalAds::load(const std::string& placement, Loaded done) {
    loads_.push_back(placement);
    // Nothing to download: the placement can be shown at once, and the answer follows.
    const bool ok = initialized_;
    if (ok && std::find(loaded_.begin(), loaded_.end(), placement) == loaded_.end())
        loaded_.push_back(placement);
    Engine::post([placement, ok, done = std::move(done)] {
        if (done) done(placement, ok, ok ? "" : "not initialised");
    });
}

LocalAds::Placement LocalAds::placementOf(const std::string& name) const {
    auto it = placements_.find(name);
    return it == placements_.end() ? Placement{} : it->second;
}

void LocalAds::show(const std::string& placement, ShowDone done) {
    const bool ready = std::find(loaded_.begin(), loaded_.end(), placement) != loaded_.end() &&
                       placementOf(placement).kind != Kind::Banner;
    if (!ready || current_) {
        Log::info("ads", "local provider: " + placement +
                             (current_ ? " waits for the show on screen" : " is not loaded"));
        Engine::post([placement, done = std::move(done)] {
            if (done) done(placement, ShowResult::Failed);
        });
        return;
    }
    // Nothing was downloaded, so a placement stays ready after it is shown.
    const Placement p = placementOf(placement);
    current_ = Show{nextShow_++, placement, p.kind, p.seconds, 0};
    currentDone_ = std::move(done);
}

void LocalAds::advance(float seconds) {
    if (!current_) return;
    current_->elapsed += seconds;
    if (current_->kind == Kind::Rewarded && current_->elapsed >= current_->seconds) end(ShowResult::Finished);
}

void LocalAds::skip() {
    if (!current_) return;
    if (current_->kind == Kind::Rewarded)
        end(ShowResult::Skipped);
    else
        close();
}

void LocalAds::close() {
    if (current_ && current_->closable()) end(ShowResult::Finished);
}

void LocalAds::abandon() {
    if (current_) end(current_->kind == Kind::Rewarded ? ShowResult::Skipped : ShowResult::Finished);
}

void LocalAds::end(ShowResult result) {
    const std::string placement = current_->placement;
    current_.reset();
    Engine::post([placement, result, done = std::move(currentDone_)] {
        if (done) done(placement, result);
    });
    currentDone_ = nullptr;
}

bool LocalAds::bannerLoaded() const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [this](const std::string& n) { return placementOf(n).kind == Kind::Banner; });
}

void LocalAds::showBanner(const std::string& placement) {
    if (std::find(loaded_.begin(), loaded_.end(), placement) == loaded_.end()) return;
    if (placementOf(placement).kind == Kind::Banner) bannerShown_ = true;
}

void LocalAds::setMetadata(const std::string& category, const Metadata& values) {
    metadata_.emplace_back(category, values);
}
