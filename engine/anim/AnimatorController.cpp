// Controller files: parsing with named-default fallbacks, curve and bone-track sampling, and the asset
// loader for "Animations/..." paths.
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using J = nlohmann::ordered_json;

// Turns the JSON text of an animation controller into indexed data and samples the curves and bone
// tracks in it. Load asks Assets for the path, which reaches the loader registered here, and that
// hands the file's text to Parse. Parse reads parameters, then clips, then layers, because
// conditions look up parameters and states look up clips by index. Bad entries are logged and
// dropped or replaced by a default, so one mistake does not lose the controller. The constant
// exists so that its initialiser registers the loader during static initialisation; a file that
// cannot be loaded gives null.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(AnimatorController), [](std::string_view path) -> std::shared_ptr<void> {
        auto text = Assets::LoadFile(path, ".json");
        if (!text) return nullptr;
        return AnimatorController::Parse(*text, path);
    });
    return true;
}();

// Typed access to JSON fields, with the source name put before every message. A missing key
// quietly gives the fallback, while a key of the wrong type is logged first. Each getter calls
// contains before the const operator[], which must not be used with an absent key; contains is
// also false for a value that is no object, so such a value reads as having no fields.
struct Reader {
    std::string source;
    void Error(const std::string& where, const std::string& what) const {
        if (where.empty()) {
            Log::Error("{}: {}", source, what);
        } else {
            Log::Error("{}: {} {}", source, where, what);
        }
    }
    float Float(const J& obj, const char* key, float fallback, const std::string& where) const {
        if (!obj.contains(key)) return fallback;
        if (!obj[key].is_number()) {
            Error(where, fmt::format("'{}' must be a number", key));
            return fallback;
        }
        return obj[key].get<float>();
    }
    bool Bool(const J& obj, const char* key, bool fallback, const std::string& where) const {
        if (!obj.contains(key)) return fallback;
        if (!obj[key].is_boolean()) {
            Error(where, fmt::format("'{}' must be true or false", key));
            return fallback;
        }
        return obj[key].get<bool>();
    }
    // Missing and mistyped keys both come back empty. Callers that want another default, such as
    // "If" for a condition's mode, therefore test contains themselves before calling.
    std::string String(const J& obj, const char* key, const std::string& where) const {
        if (!obj.contains(key)) return {};
        if (!obj[key].is_string()) {
            Error(where, fmt::format("'{}' must be a text", key));
            return {};
        }
        return obj[key].get<std::string>();
    }
    // The pointer leads into obj itself, so it is good only while the parsed document lives
    // unchanged. Null means there is nothing to iterate, whether the key was absent or no list.
    const J* Array(const J& obj, const char* key, const std::string& where) const {
        if (!obj.contains(key)) return nullptr;
        if (!obj[key].is_array()) {
            Error(where, fmt::format("'{}' must be a list", key));
            return nullptr;
        }
        return &obj[key];
    }
    // [t, a, b, c] rows; false (logged) for a malformed row.
    bool Row(const J& row, size_t width, std::vector<float>& out, const std::string& where) const {
        // Callers reuse one buffer for many rows, so it is emptied first. After a false result it
        // may hold the first few numbers of the bad row and must not be read.
        out.clear();
        if (!row.is_array() || row.size() != width) {
            Error(where, fmt::format("needs rows of {} numbers", width));
            return false;
        }
        for (const auto& v : row) {
            if (!v.is_number()) {
                Error(where, fmt::format("needs rows of {} numbers", width));
                return false;
            }
            out.push_back(v.get<float>());
        }
        return true;
    }
};

// Builds one clip and leaves its key lists sorted by time, which the samplers rely on. Malformed
// rows are skipped one at a time, so the good keys around them survive.
AnimationClip ReadClip(const J& j, const Reader& r) {
    AnimationClip clip;
    clip.name = r.String(j, "name", "clip");
    std::string where = "clip '" + clip.name + "'";
    clip.length = r.Float(j, "length", 1.0f, where);
    // The length stays above 0 for every clip, so code that divides by it to normalise time has a
    // usable value.
    if (clip.length <= 0.0f) {
        r.Error(where, "needs a length above 0; using 1");
        clip.length = 1.0f;
    }
    clip.loop = r.Bool(j, "loop", false, where);
    if (j.contains("rootMotion") && j["rootMotion"].is_object()) {
        const J& rm = j["rootMotion"];
        std::vector<float> v;
        if (rm.contains("velocity") && r.Row(rm["velocity"], 3, v, where + " rootMotion.velocity"))
            clip.rootVelocity = {v[0], v[1], v[2]};
        clip.rootAngularSpeed = r.Float(rm, "angularSpeed", 0.0f, where + " rootMotion");
    }
    if (j.contains("curves") && j["curves"].is_object()) {
        for (auto it = j["curves"].begin(); it != j["curves"].end(); ++it) {
            AnimationCurve curve;
            std::vector<float> row;
            if (!it.value().is_array()) {
                r.Error(where, "curve '" + it.key() + "' must be a list of [time, value]");
                continue;
            }
            for (const auto& k : it.value())
                if (r.Row(k, 2, row, where + " curve '" + it.key() + "'"))
                    curve.keys.push_back({row[0], row[1]});
            // Evaluate does a binary search over the keys, so they must be in ascending order
            // whatever order the file has them in.
            std::sort(curve.keys.begin(), curve.keys.end(),
                      [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            clip.curves[it.key()] = std::move(curve);
        }
    }
    if (const J* events = r.Array(j, "events", where)) {
        for (const auto& e : *events) {
            if (!e.is_object()) continue;
            AnimationEvent ev;
            // Event times are held to the range 0 to 1, so an event written with time 1.5 lands at
            // 1, the clip's end.
            ev.time = std::clamp(r.Float(e, "time", 0.0f, where + " event"), 0.0f, 1.0f);
            ev.function = r.String(e, "function", where + " event");
            if (ev.function.empty()) {
                r.Error(where, "has an event without a 'function'");
                continue;
            }
            // An event carries a single argument and each assignment replaces the one before: with
            // "int": 3 and "float": 0.5 both present, the event ends up with 0.5.
            if (e.contains("string") && e["string"].is_string()) ev.argument = e["string"].get<std::string>();
            if (e.contains("int") && e["int"].is_number_integer()) ev.argument = e["int"].get<int>();
            if (e.contains("float") && e["float"].is_number()) ev.argument = e["float"].get<float>();
            clip.events.push_back(std::move(ev));
        }
        // The stable sort keeps events that share a time in the order the file lists them.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (j.contains("bones") && j["bones"].is_object()) {
        for (auto it = j["bones"].begin(); it != j["bones"].end(); ++it) {
            BoneTrack track;
            track.bone = it.key();
            std::string bw = where + " bone '" + it.key() + "'";
            std::vector<float> row;
            if (const J* pos = r.Array(it.value(), "position", bw))
                for (const auto& k : *pos)
                    if (r.Row(k, 4, row, bw + " position"))
                        track.position.push_back({row[0], {row[1], row[2], row[3]}});
            // Angles are turned into quaternions once at load, so SampleRotation can slerp between
            // keys directly.
            if (const J* rot = r.Array(it.value(), "rotation", bw))
                for (const auto& k : *rot)
                    if (r.Row(k, 4, row, bw + " rotation"))
                        track.rotation.push_back({row[0], Quat::Euler(row[1], row[2], row[3])});
            // Compares times only, since the second member is a vector or a quaternion. Stable
            // sorting matters for keys with equal times: with A then B at 0.5, sampling at 0.5
            // gives A and just after it starts from B, which makes a jump.
            auto byTime = [](const auto& a, const auto& b) { return a.first < b.first; };
            std::stable_sort(track.position.begin(), track.position.end(), byTime);
            std::stable_sort(track.rotation.begin(), track.rotation.end(), byTime);
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

// Names match exactly, including case. An empty result lets the caller log the unknown mode and
// leave the condition out.
std::optional<AnimatorConditionMode> ParseMode(const std::string& s) {
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Transitions name their destination; indices are filled once all states of the layer are known.
struct PendingTransition {
    AnimatorTransition* transition;
    std::string to;
    std::string where;
};

// Reads everything but the destination, which the caller records in a PendingTransition. The
// controller's parameters must already be filled, or every condition would be rejected as naming
// an unknown one.
AnimatorTransition ReadTransition(const J& j, const Reader& r, const AnimatorController& c,
                                  const std::string& where) {
    AnimatorTransition t;
    // The mere presence of the key turns the exit time on; without it the 1.0 read below is just a
    // filler value.
    t.hasExitTime = j.contains("exitTime");
    t.exitTime = r.Float(j, "exitTime", 1.0f, where);
    // "durationSeconds" wins when both keys are given, and "duration" is then not read at all.
    // With neither, the duration is 0.1 and not fixed.
    t.fixedDuration = j.contains("durationSeconds");
    t.duration =
        t.fixedDuration ? r.Float(j, "durationSeconds", 0.1f, where) : r.Float(j, "duration", 0.1f, where);
    t.offset = r.Float(j, "offset", 0.0f, where);
    t.canTransitionToSelf = r.Bool(j, "canTransitionToSelf", false, where);
    if (const J* conds = r.Array(j, "conditions", where)) {
        for (const auto& cj : *conds) {
            if (!cj.is_object()) continue;
            AnimatorCondition cond;
            cond.parameter = r.String(cj, "parameter", where);
            std::string mode = cj.contains("mode") ? r.String(cj, "mode", where) : "If";
            auto m = ParseMode(mode);
            if (!m) {
                r.Error(where, "has an unknown condition mode '" + mode + "'");
                continue;
            }
            cond.mode = *m;
            cond.threshold = r.Float(cj, "threshold", 0.0f, where);
            if (c.FindParameter(cond.parameter) < 0) {
                r.Error(where, "names an unknown parameter '" + cond.parameter + "'");
                continue;
            }
            t.conditions.push_back(cond);
        }
    }
    return t;
}

}  // namespace

// Interpolates linearly between keys and holds the end values outside them; a curve without keys
// gives 0. For keys (0, 0), (0.5, 10), (1, 0) and t = 0.25, the search finds the key at 0.5, the
// one before it is at 0, and the result is 0 + 10 * 0.5 = 5.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two range checks above leave t strictly between the first and last key, so the search
    // can return neither begin nor end, and both *it and *(it - 1) exist.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
}

// An empty result means the track has no position keys, which a caller can tell apart from a
// position of zero. Times before the first or after the last key hold that key's value.
std::optional<Vec3> BoneTrack::SamplePosition(float t) const {
    if (position.empty()) return std::nullopt;
    if (t <= position.front().first) return position.front().second;
    if (t >= position.back().first) return position.back().second;
    for (size_t i = 1; i < position.size(); ++i) {
        // Stops at the first key not earlier than t, so the key before it is earlier and f lies
        // above 0 and at most 1. That is why the unclamped lerp cannot overshoot.
        if (t > position[i].first) continue;
        float span = position[i].first - position[i - 1].first;
        float f = span > 0.0f ? (t - position[i - 1].first) / span : 1.0f;
        return Vec3::LerpUnclamped(position[i - 1].second, position[i].second, f);
    }
    return position.back().second;
}

// Same search as SamplePosition, but blended with Slerp so that the result remains a rotation.
std::optional<Quat> BoneTrack::SampleRotation(float t) const {
    if (rotation.empty()) return std::nullopt;
    if (t <= rotation.front().first) return rotation.front().second;
    if (t >= rotation.back().first) return rotation.back().second;
    for (size_t i = 1; i < rotation.size(); ++i) {
        if (t > rotation[i].first) continue;
        float span = rotation[i].first - rotation[i - 1].first;
        float f = span > 0.0f ? (t - rotation[i - 1].first) / span : 1.0f;
        return Quat::Slerp(rotation[i - 1].second, rotation[i].second, f);
    }
    return rotation.back().second;
}

// Linear scan by exact name; -1 when there is none. Parse refuses empty and repeated state names,
// so a parsed layer has at most one match and an empty name finds nothing.
int AnimatorLayerData::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    return Assets::Get<AnimatorController>(resourcePath);
}

// Returns null only when the text does not parse or its root is not an object. Every other problem
// is logged and the controller is still returned, even without layers.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              std::string_view source) {
    auto parsed = JsonHelpers::Parse(text, source);
    if (!parsed || !parsed->is_object()) {
        if (parsed) Log::Error("{}: an animation controller must be a JSON object", source);
        return nullptr;
    }
    const J& j = *parsed;
    Reader r{std::string(source)};
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(source);

    if (const J* params = r.Array(j, "parameters", "")) {
        for (const auto& pj : *params) {
            if (!pj.is_object()) continue;
            AnimatorParameter p;
            p.name = r.String(pj, "name", "parameter");
            std::string where = "parameter '" + p.name + "'";
            std::string type = pj.contains("type") ? r.String(pj, "type", where) : "Float";
            if (type == "Float") {
                p.type = AnimatorParameterType::Float;
                p.defaultFloat = r.Float(pj, "default", 0.0f, where);
            } else if (type == "Int") {
                p.type = AnimatorParameterType::Int;
                // The default is read as a float and truncated toward zero, so 2.7 becomes 2.
                p.defaultInt = static_cast<int>(r.Float(pj, "default", 0.0f, where));
            } else if (type == "Bool") {
                p.type = AnimatorParameterType::Bool;
                p.defaultBool = r.Bool(pj, "default", false, where);
            } else if (type == "Trigger") {
                p.type = AnimatorParameterType::Trigger;
            } else {
                r.Error(where, "has an unknown type '" + type + "' (Float, Int, Bool or Trigger)");
                continue;
            }
            // Lookups go by name, so the first parameter with a name is kept and later ones with
            // the same name are dropped.
            if (p.name.empty() || c->FindParameter(p.name) >= 0) {
                r.Error(where, "needs a name of its own");
                continue;
            }
            c->parameters.push_back(std::move(p));
        }
    }

    if (const J* clips = r.Array(j, "clips", ""))
        for (const auto& cj : *clips)
            if (cj.is_object()) c->clips.push_back(ReadClip(cj, r));

    auto findClip = [&](const std::string& clipName) {
        for (size_t i = 0; i < c->clips.size(); ++i)
            if (c->clips[i].name == clipName) return static_cast<int>(i);
        return -1;
    };

    if (const J* layers = r.Array(j, "layers", "")) {
        for (const auto& lj : *layers) {
            if (!lj.is_object()) continue;
            AnimatorLayerData layer;
            layer.name = r.String(lj, "name", "layer");
            std::string lw = "layer '" + layer.name + "'";
            // Without a "weight", the first layer stored gets 1 and later ones 0, so three such
            // layers start at 1, 0, 0. Given values are clamped, so 1.5 becomes 1.
            layer.defaultWeight =
                std::clamp(r.Float(lj, "weight", c->layers.empty() ? 1.0f : 0.0f, lw), 0.0f, 1.0f);
            std::string blending = lj.contains("blending") ? r.String(lj, "blending", lw) : "Override";
            // An unknown blending is logged but the layer is kept, and it then behaves as
            // Override.
            layer.additive = blending == "Additive";
            if (blending != "Override" && blending != "Additive")
                r.Error(lw, "has an unknown blending '" + blending + "' (Override or Additive)");
            layer.ikPass = r.Bool(lj, "ikPass", false, lw);
            if (lj.contains("weightParameter")) layer.weightParameter = r.String(lj, "weightParameter", lw);
            if (const J* mask = r.Array(lj, "mask", lw))
                for (const auto& m : *mask)
                    if (m.is_string()) layer.mask.push_back(m.get<std::string>());
            std::vector<PendingTransition> pending;
            if (const J* states = r.Array(lj, "states", lw)) {
                for (const auto& sj : *states) {
                    if (!sj.is_object()) continue;
                    AnimatorStateData s;
                    s.name = r.String(sj, "name", lw);
                    std::string sw = lw + " state '" + s.name + "'";
                    // Skipping the state here also skips its transitions, so pending never gains
                    // an entry whose transition was not stored.
                    if (s.name.empty() || layer.FindState(s.name) >= 0) {
                        r.Error(sw, "needs a name of its own");
                        continue;
                    }
                    s.speed = r.Float(sj, "speed", 1.0f, sw);
                    s.speedParameter = r.String(sj, "speedParameter", sw);
                    std::string clipName = sj.contains("clip") ? r.String(sj, "clip", sw) : s.name;
                    s.clip = findClip(clipName);
                    if (s.clip < 0) {
                        // A state without a clip of its own still has a length and may loop.
                        AnimationClip empty;
                        empty.name = clipName;
                        // Keeps the length above 0 here too: a state with "length": 0 gets 0.001
                        // seconds.
                        empty.length = std::max(1e-3f, r.Float(sj, "length", 1.0f, sw));
                        empty.loop = r.Bool(sj, "loop", false, sw);
                        // Only a clip named outright is reported as unknown. A state that merely
                        // fell back to its own name may have no clip.
                        if (sj.contains("clip")) r.Error(sw, "names an unknown clip '" + clipName + "'");
                        c->clips.push_back(std::move(empty));
                        s.clip = static_cast<int>(c->clips.size()) - 1;
                    }
                    if (const J* tags = r.Array(sj, "tags", sw))
                        for (const auto& t : *tags)
                            if (t.is_string()) s.tags.push_back(t.get<std::string>());
                    // The state is stored before its transitions are read, and they are added
                    // through states.back(). s has been moved from after this line and must not be
                    // used again.
                    layer.states.push_back(std::move(s));
                    if (const J* trs = r.Array(sj, "transitions", sw))
                        for (const auto& tj : *trs)
                            if (tj.is_object()) {
                                layer.states.back().transitions.push_back(ReadTransition(tj, r, *c, sw));
                                // Each stored transition needs exactly one pending entry, pushed
                                // in the same order, since the two are matched by position alone
                                // further down.
                                pending.push_back({nullptr, r.String(tj, "to", sw), sw});
                            }
                }
            }
            if (const J* any = r.Array(lj, "anyState", lw))
                for (const auto& tj : *any)
                    if (tj.is_object()) {
                        layer.anyState.push_back(ReadTransition(tj, r, *c, lw + " any state"));
                        pending.push_back({nullptr, r.String(tj, "to", lw), lw + " any state"});
                    }
            // Resolve destinations now that the layer's vectors no longer move.
            size_t k = 0;
            // Walks the transitions in the order they were read: by state, then any state. If
            // state A has two transitions, B one and any state one, they take entries 0 and 1, 2,
            // and 3. Changing either order would give transitions the wrong destinations.
            for (auto& s : layer.states)
                for (auto& t : s.transitions) pending[k++].transition = &t;
            for (auto& t : layer.anyState) pending[k++].transition = &t;
            for (auto& p : pending) {
                // A transition without "to" has an empty name, which matches no state, so it is
                // reported and removed like one with a misspelt destination.
                p.transition->to = layer.FindState(p.to);
                if (p.transition->to < 0)
                    r.Error(p.where, "has a transition to an unknown state '" + p.to + "'");
            }
            // Erasing shifts the remaining transitions, which spoils the pointers in pending, so
            // this has to come after the loop that uses them. From here on every transition has a
            // valid state index.
            for (auto& s : layer.states)
                s.transitions.erase(std::remove_if(s.transitions.begin(), s.transitions.end(),
                                                   [](const AnimatorTransition& t) { return t.to < 0; }),
                                    s.transitions.end());
            layer.anyState.erase(std::remove_if(layer.anyState.begin(), layer.anyState.end(),
                                                [](const AnimatorTransition& t) { return t.to < 0; }),
                                 layer.anyState.end());
            std::string def = r.String(lj, "defaultState", lw);
            // Without a "defaultState" the first state is used, and an unknown name falls back to
            // it as well. A layer with no states ends with -1, so the index must be checked before
            // it is used.
            layer.defaultState = def.empty() ? 0 : layer.FindState(def);
            if (layer.defaultState < 0) {
                r.Error(lw, "names an unknown default state '" + def + "'");
                layer.defaultState = 0;
            }
            if (layer.states.empty()) layer.defaultState = -1;
            c->layers.push_back(std::move(layer));
        }
    }
    if (c->layers.empty()) r.Error("", "has no layers");
    return c;
}

}  // namespace engine
