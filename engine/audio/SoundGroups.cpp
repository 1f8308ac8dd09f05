// Reading the sound definitions.
#include "engine/audio/SoundGroups.h"

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Appends the valid entries and logs the others, so one bad name does not cost the whole list. An
// absent key leaves `out` untouched without a message.
void ReadStrings(const JsonHelpers::Value& e, const char* key, std::vector<std::string>& out,
                 const std::string& where) {
    if (!e.contains(key)) return;
    if (!e[key].is_array()) {
        Log::Error("{}: '{}' must be a list of names", where, key);
        return;
    }
    for (const auto& s : e[key])
        if (s.is_string() && Assets::IsSafeResourcePath(s.get<std::string>())) {
            out.push_back(s.get<std::string>());
        } else {
            Log::Error("{}: '{}' holds an entry that is not a resource path", where, key);
        }
}

// A single number sets both ends: 0.8 becomes {0.8, 0.8}, and the random pick in Play then yields
// 0.8 each time. A value of another shape is logged and the default range stays.
void ReadRange(const JsonHelpers::Value& e, const char* key, Vec2& out, const std::string& where) {
    if (!e.contains(key)) return;
    const auto& v = e[key];
    if (v.is_number()) {
        out = {v.get<float>(), v.get<float>()};
    } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
    } else {
        Log::Error("{}: '{}' must be a number or [low, high]", where, key);
    }
}

}  // namespace

// Returns false only when the text is not a JSON object. Faulty entries are logged and skipped
// while the rest still load. Results are appended to `out`, which is not cleared first.
bool SoundGroups::Parse(std::string_view text, std::string_view context, SoundGroups& out) {
    auto j = JsonHelpers::Parse(text, context);
    if (!j || !j->is_object()) return false;
    // An absent section is allowed and passes silently; one that is not a list is logged and
    // treated as absent.
    auto list = [&](const char* key) -> const JsonHelpers::Value* {
        if (!j->contains(key)) return nullptr;
        if (!(*j)[key].is_array()) {
            Log::Error("{}: '{}' must be a list", context, key);
            return nullptr;
        }
        return &(*j)[key];
    };
    int i = 0;
    if (auto* buses = list("buses"))
        for (const auto& e : *buses) {
            // The index advances before any check can skip the entry, so messages give its true
            // position in the list.
            std::string where = std::string(context) + " buses[" + std::to_string(i++) + "]";
            BusDefinition b;
            if (!e.is_object() || !JsonHelpers::Read(e, "name", b.name, where)) {
                Log::Error("{}: a bus needs a name", where);
                continue;
            }
            JsonHelpers::Read(e, "volume", b.volume, where);
            // Buses are read before groups, whatever their order in the file, because each group's
            // bus is looked up in `out` below.
            out.buses.push_back(b);
        }
    i = 0;
    if (auto* groups = list("groups"))
        for (const auto& e : *groups) {
            std::string where = std::string(context) + " groups[" + std::to_string(i++) + "]";
            SoundGroupDefinition g;
            if (!e.is_object() || !JsonHelpers::Read(e, "name", g.name, where)) {
                Log::Error("{}: a sound group needs a name", where);
                continue;
            }
            where += " (" + g.name + ")";
            // Lookups find the first group of a name: a second one would never play, whatever it says.
            if (out.FindGroup(g.name)) {
                Log::Warning("{}: the sound group is defined again; the first definition plays", where);
                continue;
            }
            ReadStrings(e, "clips", g.clips, where);
            ReadRange(e, "volume", g.volume, where);
            ReadRange(e, "pitch", g.pitch, where);
            JsonHelpers::Read(e, "bus", g.bus, where);
            JsonHelpers::Read(e, "voices", g.voices, where);
            JsonHelpers::Read(e, "loop", g.loop, where);
            JsonHelpers::Read(e, "minDistance", g.minDistance, where);
            JsonHelpers::Read(e, "maxDistance", g.maxDistance, where);
            // An empty list may also mean that ReadStrings rejected every entry. The group is kept
            // all the same, and Play gives it the replacement tone.
            if (g.clips.empty()) Log::Warning("{}: has no clips; it will play the stand-in tone", where);
            if (!out.FindBus(g.bus))
                Log::Warning("{}: bus '{}' is not defined; it plays at bus volume 1", where, g.bus);
            // The group is moved from here, so checks that use `g` must come before this line.
            out.groups.push_back(std::move(g));
        }
    i = 0;
    if (auto* playlists = list("playlists"))
        for (const auto& e : *playlists) {
            std::string where = std::string(context) + " playlists[" + std::to_string(i++) + "]";
            PlaylistDefinition p;
            if (!e.is_object() || !JsonHelpers::Read(e, "name", p.name, where)) {
                Log::Error("{}: a playlist needs a name", where);
                continue;
            }
            ReadStrings(e, "clips", p.clips, where);
            JsonHelpers::Read(e, "crossFade", p.crossFade, where);
            JsonHelpers::Read(e, "loop", p.loop, where);
            JsonHelpers::Read(e, "bus", p.bus, where);
            // Repeated playlist names are not reported as groups are; FindPlaylist returns the
            // first.
            out.playlists.push_back(std::move(p));
        }
    return true;
}

// Always returns a usable object: a missing or unreadable file is logged and gives empty
// definitions, so Play finds no group and returns 0.
SoundGroups SoundGroups::Load(std::string_view resourcePath) {
    SoundGroups g;
    std::string file = std::string(resourcePath) + ".json";
    if (auto text = Assets::LoadFile(resourcePath, ".json")) {
        if (!Parse(*text, file, g))
            Log::Error("Sound definitions '{}' could not be read; no sound groups", file);
    } else {
        Log::Warning("Sound definitions '{}' are missing; no sound groups", file);
    }
    return g;
}

// The match is exact and case-sensitive. The pointer leads into the vector, so it holds only until
// `groups` changes or the definitions are replaced; Play copies what it needs into the voice.
const SoundGroupDefinition* SoundGroups::FindGroup(std::string_view name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}
// Null for an undefined bus, which BusVolume turns into a volume of 1.
const BusDefinition* SoundGroups::FindBus(std::string_view name) const {
    for (const auto& b : buses)
        if (b.name == name) return &b;
    return nullptr;
}
// AudioSystem keeps the playlist's name and looks it up again each time, so no pointer outlives a
// change of definitions.
const PlaylistDefinition* SoundGroups::FindPlaylist(std::string_view name) const {
    for (const auto& p : playlists)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
