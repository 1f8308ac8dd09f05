// The registry of overlay draw sources.
#include "engine/render/OverlayBatches.h"

#include <algorithm>

namespace engine {
namespace {
struct Entry {
    OverlayBatches::SourceId id;
    int order;
    OverlayBatches::Source source;
};
std::vector<Entry>& Sources() {
    static std::vector<Entry> s;
    return s;
}
}  // namespace

OverlayBatches::SourceId OverlayBatches::AddSource(int order, Source source) {
    static SourceId next = 1;
    auto& s = Sources();
    Entry e{next++, order, std::move(source)};
    auto it = std::upper_bound(s.begin(), s.end(), order, [](int o, const Entry& x) { return o < x.order; });
    s.insert(it, std::move(e));
    return s.empty() ? 0 : next - 1;
}

void OverlayBatches::RemoveSource(SourceId id) {
    auto& s = Sources();
    s.erase(std::remove_if(s.begin(), s.end(), [id](const Entry& e) { return e.id == id; }), s.end());
}

void OverlayBatches::ClearSources() {
    Sources().clear();
}

std::vector<OverlayBatch> OverlayBatches::Collect(int w, int h) {
    std::vector<OverlayBatch> out;
    // A source may add or remove sources while it runs; work on a copy.
    auto snapshot = Sources();
    for (auto& e : snapshot)
        if (e.source) e.source(out, w, h);
    return out;
}

}  // namespace engine
