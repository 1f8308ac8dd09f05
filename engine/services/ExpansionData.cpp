// The expansion-data slot.
#include "engine/services/ExpansionData.h"

#include "engine/services/ServiceLocator.h"

namespace engine {

// Routes access to the expansion data through one ServiceInstance slot: Current reads it, Install
// replaces its content, and MakeDefault supplies the desktop version without a downloader.
ExpansionData& ExpansionData::Current() {
    return ServiceInstance<ExpansionData>::Get();
}

void ExpansionData::Install(std::unique_ptr<ExpansionData> data) {
    ServiceInstance<ExpansionData>::Install(std::move(data));
}

std::unique_ptr<ExpansionData> ExpansionData::MakeDefault() {
    return std::make_unique<DesktopExpansionData>();
}

}  // namespace engine
