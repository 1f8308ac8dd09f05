// Where analytics events go: an event is a name and named text values in the order they were given.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsValues values;

    // The first value under `key`, empty when there is none.
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const std::string& eventName, const AnalyticsValues& values) = 0;
};

}  // namespace engine
