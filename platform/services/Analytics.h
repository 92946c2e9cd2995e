#pragma once
// Custom analytics events. They are recorded on this device only (a table beside the
// preferences) and never sent anywhere.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Analytics {
public:
    using Values = std::vector<std::pair<std::string, int>>;
    static void customEvent(std::string_view name, const Values& values = {});

    struct Event {
        std::string time;
        std::string name;
        Values values;
    };
    static std::vector<Event> recorded(std::string_view name = {});
};
