// An analytics sink that appends one JSON line per event to a local file; nothing leaves the machine.
#pragma once

#include "engine/services/AnalyticsSink.h"

#include <filesystem>

namespace engine {

// Each line is {"time": "<UTC ISO 8601>", "event": name, "values": {key: text, ...}} with the values in
// order.
class FileAnalyticsSink : public AnalyticsSink {
public:
    // A relative name is a name in the app data folder.
    explicit FileAnalyticsSink(std::filesystem::path file = "analytics.log");

    void Send(const std::string& eventName, const AnalyticsValues& values) override;

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace engine
