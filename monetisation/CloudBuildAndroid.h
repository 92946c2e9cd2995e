#pragma once
// The build-time rewrite of the purchase service's store-selection file for the Android store a
// build targets. Not used while the game runs.
#include <string>

enum class PandelBillingMode { UDP = 0, GooglePlay = 1, SamsungApps = 2, AmazonAppStore = 3 };
const char* nombre(PandelBillingMode mode);

class CloudBuildAndroid {
public:
    static inline std::string rutaBillingModeJson = "Assets/Resources/BillingMode.json";
    static CloudBuildAndroid& GetInstance();
    // Sets the member "androidStore" to the mode's store and writes the file aside, then over
    // the old one. False, with a log line, when the file is missing or is not a JSON object.
    bool SetBillingMode(PandelBillingMode mode, const std::string& ruta);
};
