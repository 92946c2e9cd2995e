#pragma once
// The advertising service: interstitials, a banner and rewarded videos behind one interface,
// so the game is complete with our own local provider and a network can be plugged in later.
// Every answer reaches the caller on the game thread, in the Calls phase after the request.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class ShowResult { Failed, Skipped, Finished };
enum class BannerPosition { TopCenter, BottomCenter };

class AdService {
public:
    using InitDone = std::function<void(bool ok, const std::string& error, const std::string& message)>;
    using Loaded = std::function<void(const std::string& placement, bool ok, const std::string& message)>;
    using ShowDone = std::function<void(const std::string& placement, ShowResult result)>;
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, InitDone done) = 0;
    virtual void load(const std::string& placement, Loaded done) = 0;
    virtual void show(const std::string& placement, ShowDone done) = 0;
    virtual bool bannerLoaded() const = 0;
    virtual void showBanner(const std::string& placement) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void hideBanner() = 0;
    virtual void setMetadata(const std::string& category, const Metadata& values) = 0;
};

// Our own provider: an interstitial is a card that can be closed after a few seconds, a
// rewarded video a card with a countdown that can be skipped, the banner a strip. The cards
// themselves are drawn by whoever the game installs; this keeps the time and the outcome.
class LocalAds : public AdService {
public:
    enum class Kind { Interstitial, Rewarded, Banner };
    struct Placement {
        Kind kind = Kind::Interstitial;
        // Interstitial: when the close button appears. Rewarded: the length of the video.
        float seconds = 5;
    };
    struct Show {
        int id = 0;
        std::string placement;
        Kind kind = Kind::Interstitial;
        float seconds = 0;
        float elapsed = 0;
        bool closable() const { return kind == Kind::Interstitial && elapsed >= seconds; }
        float remaining() const { return seconds > elapsed ? seconds - elapsed : 0; }
    };

    bool isSupported() const override { return true; }
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId, bool testMode, InitDone done) override;
    void load(const std::string& placement, Loaded done) override;
    void show(const std::string& placement, ShowDone done) override;
    bool bannerLoaded() const override;
    void showBanner(const std::string& placement) override;
    void setBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void hideBanner() override { bannerShown_ = false; }
    void setMetadata(const std::string& category, const Metadata& values) override;

    void configure(const std::string& placement, Placement p) { placements_[placement] = p; }
    const std::optional<Show>& current() const { return current_; }
    // Time passes for the show on screen (unscaled: a paused race still counts it down).
    void advance(float seconds);
    // The player's buttons: skip a video (Skipped), close an interstitial once it may be.
    void skip();
    void close();
    // The card went away without the player's answer (its screen was left).
    void abandon();

    bool bannerShown() const { return bannerShown_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    const std::string& gameId() const { return gameId_; }
    const std::vector<std::pair<std::string, Metadata>>& metadata() const { return metadata_; }
    const std::vector<std::string>& loads() const { return loads_; }
    int showsStarted() const { return nextShow_ - 1; }

private:
    void end(ShowResult result);
    Placement placementOf(const std::string& name) const;

    bool initialized_ = false;
    std::string gameId_;
    std::map<std::string, Placement> placements_;
    std::vector<std::string> loaded_;
    std::vector<std::string> loads_;
    std::optional<Show> current_;
    ShowDone currentDone_;
    int nextShow_ = 1;
    bool bannerShown_ = false;
    BannerPosition bannerPosition_ = BannerPosition::TopCenter;
    std::vector<std::pair<std::string, Metadata>> metadata_;
};

namespace Ads {
// The installed service; the local provider unless another was installed. Engine::reset puts
// a fresh local provider back.
AdService& service();
// The local provider when it is the installed one, else nullptr.
LocalAds* local();
void install(std::unique_ptr<AdService> service);
} // namespace Ads
