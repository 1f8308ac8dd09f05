// The current analytics sink.
#include "engine/services/Analytics.h"

namespace engine {
namespace {

// Holds the one sink that events go to, built as a recording sink on first use and replaced
// through SetSink.
std::unique_ptr<AnalyticsSink>& Current() {
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<RecordingAnalyticsSink>();
    return sink;
}

}  // namespace

void Analytics::Send(const std::string& eventName, const AnalyticsValues& values) {
    Sink().Send(eventName, values);
}

void Analytics::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    // The slot is never left null, because Sink() dereferences it unchecked. The replaced sink is
    // destroyed here, ending references to it.
    Current() = sink ? std::move(sink) : std::make_unique<RecordingAnalyticsSink>();
}

AnalyticsSink& Analytics::Sink() {
    return *Current();
}

RecordingAnalyticsSink* Analytics::Recording() {
    return dynamic_cast<RecordingAnalyticsSink*>(Current().get());
}

}  // namespace engine
