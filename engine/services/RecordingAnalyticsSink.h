// An analytics sink that keeps every event, for tests and headless runs.
#pragma once

#include "engine/services/AnalyticsSink.h"

namespace engine {

class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void Send(const std::string& eventName, const AnalyticsValues& values) override;

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    void Clear() { events.clear(); }
    // The last event of that name, or nullptr.
    const AnalyticsEvent* Find(const std::string& eventName) const;
    std::vector<const AnalyticsEvent*> FindAll(const std::string& eventName) const;
    int Count(const std::string& eventName) const;

private:
    std::vector<AnalyticsEvent> events;
};

}  // namespace engine
