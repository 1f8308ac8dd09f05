// Recording of analytics events, and the lookups of an event's values.
#include "engine/services/RecordingAnalyticsSink.h"

namespace engine {

// An absent key gives an empty string, just like a key sent with an empty value; Has tells the two
// apart.
std::string AnalyticsEvent::Value(const std::string& key) const {
    for (const auto& [k, v] : values)
        if (k == key) return v;
    return {};
}

bool AnalyticsEvent::Has(const std::string& key) const {
    for (const auto& entry : values)
        if (entry.first == key) return true;
    return false;
}

void RecordingAnalyticsSink::Send(const std::string& eventName, const AnalyticsValues& values) {
    events.push_back({eventName, values});
}

const AnalyticsEvent* RecordingAnalyticsSink::Find(const std::string& eventName) const {
    // Walks backwards, so of three events with one name the third is returned. The pointer leads
    // into the events vector: a later Send, which may move the elements, or a Clear leaves it
    // dangling.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == eventName) return &*it;
    return nullptr;
}

std::vector<const AnalyticsEvent*> RecordingAnalyticsSink::FindAll(const std::string& eventName) const {
    std::vector<const AnalyticsEvent*> found;
    // Oldest first, with pointers that last no longer than the one from Find.
    for (const auto& event : events)
        if (event.name == eventName) found.push_back(&event);
    return found;
}

int RecordingAnalyticsSink::Count(const std::string& eventName) const {
    return static_cast<int>(FindAll(eventName).size());
}

}  // namespace engine
