// The game's analytics entry point: events go to one replaceable sink.
#pragma once

#include "engine/services/AnalyticsSink.h"
#include "engine/services/RecordingAnalyticsSink.h"

#include <memory>

namespace engine {

// Headless runs record events in memory; the windowed app installs a FileAnalyticsSink.
class Analytics {
public:
    static void Send(const std::string& eventName, const AnalyticsValues& values = {});

    // nullptr restores a fresh recording sink.
    static void SetSink(std::unique_ptr<AnalyticsSink> sink);
    static AnalyticsSink& Sink();
    // The current sink when it records, else nullptr.
    static RecordingAnalyticsSink* Recording();
};

}  // namespace engine
