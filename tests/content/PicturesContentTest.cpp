// Every picture a template or scene names exists and is a picture: an icon, portrait, map or sprite
// reference with no PNG behind it would show the checkered stand-in, and one that is a single flat colour
// would show a plain square where the content asks for a drawing. Powers, board characters and the
// portraits the conversations ask for must name their pictures at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "dialogue/DialogueLine.h"
#include "engine/content/Assets.h"
#include "engine/render/Texture.h"
#include "support/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Fields whose string value names a picture, whatever component holds them.
const std::set<std::string> kPictureFields = {"sprite",        "icon",         "uiIcon",
                                              "uiIconRevoked", "turnPortrait", "uiPortrait"};

struct Reference {
    std::string picture;
    std::string where;  // file and field, for the failure message
};

// Tests run from the surest sign to the weakest. A value starting with Sprites/ or Textures/
// counts under any key (rfind at position 0 is a starts-with test), then an exact field name
// counts with any value. A key that merely starts with sprite or icon needs a slash in its value,
// so iconRegen holding "Common/Regen" counts and iconSize holding "large" does not.
bool NamesPicture(const std::string& key, const std::string& value) {
    // An empty field is not a reference here; the fields that must be filled are checked by the
    // two later tests.
    if (value.empty()) return false;
    if (value.rfind("Sprites/", 0) == 0 || value.rfind("Textures/", 0) == 0) return true;
    if (kPictureFields.count(key)) return true;
    // spriteRose, iconRegen, ...: a picture when the value is a resource path
    return (key.rfind("sprite", 0) == 0 || key.rfind("icon", 0) == 0) && value.find('/') != std::string::npos;
}

// Walks the tree depth first and carries down the key that the current value belongs to, since a
// string or array element does not know its own name. The file name serves only the failure
// message.
void Collect(const json& j, const std::string& key, const std::string& file, std::vector<Reference>& out) {
    if (j.is_string()) {
        if (NamesPicture(key, j.get<std::string>())) out.push_back({j.get<std::string>(), file + ": " + key});
    } else if (j.is_object()) {
        // An object with an asset string is judged under the key that holds the object: {"icon":
        // {"asset": "UI/Heart"}} is recorded as icon. The loop below leaves the asset key out,
        // otherwise it would be visited a second time under the name asset.
        if (j.contains("asset") && j["asset"].is_string() && NamesPicture(key, j["asset"].get<std::string>()))
            out.push_back({j["asset"].get<std::string>(), file + ": " + key});
        // The wrappers fields and components hand on the key from outside them, while any other
        // key replaces it.
        for (const auto& [k, v] : j.items())
            if (k != "asset") Collect(v, k == "fields" || k == "components" ? key : k, file, out);
    } else if (j.is_array()) {
        // Elements take the key of their array, so an icon array of two paths gives two
        // references.
        for (const auto& v : j) Collect(v, key, file, out);
    }
}

// With exceptions turned off, text that does not parse, or a file that cannot be opened, comes
// back as a discarded value instead of throwing.
json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

std::vector<std::filesystem::path> JsonUnder(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception. The tests therefore check that they found something.
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Assets::ContentRoot() / folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    // Directory order is unspecified; sorting keeps the order of the references, and so the place
    // named in a failure, the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string Relative(const std::filesystem::path& file) {
    return std::filesystem::relative(file, Assets::ContentRoot()).replace_extension("").generic_string();
}

// How many colours the visible pixels of an image show, on a coarse grid of 4 bits a channel.
size_t VisibleColours(const Texture& t) {
    std::set<uint32_t> colours;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            Color32 c = t.GetPixel32(x, y);
            // Nearly transparent pixels are left out, because the colour stored in them is not
            // seen. A fully transparent image therefore counts 0 colours.
            if (c.a < 32) continue;
            // Packs the top four bits of each channel into 12 bits: (200, 100, 50) becomes 12, 6,
            // 3, which is 0xC63. A red of 200 and one of 207 share a cell, so slight noise inside
            // a cell adds no colour.
            colours.insert((uint32_t(c.r >> 4) << 8) | (uint32_t(c.g >> 4) << 4) | uint32_t(c.b >> 4));
            // The caller only asks whether there are more than two, so the scan stops at the third
            // colour and the result never exceeds 3.
            if (colours.size() > 2) return colours.size();
        }
    return colours.size();
}

class PicturesContentTest : public testing_support::WorldFixture {};

TEST_F(PicturesContentTest, EveryPictureATemplateOrSceneNamesIsADrawing) {
    std::vector<Reference> refs;
    for (const char* folder : {"Prefabs", "Portraits", "Scenes", "Bulletins"})
        for (const auto& file : JsonUnder(folder)) {
            json j = Read(file);
            // Collect finds nothing in a discarded value, so without this check a broken file
            // would pass unnoticed.
            ASSERT_FALSE(j.is_discarded()) << file;
            Collect(j, "", Relative(file), refs);
        }
    // Guards the loop below, which would pass without checking anything if the folders were empty
    // or had moved.
    ASSERT_GT(refs.size(), 100u);
    std::map<std::string, std::string> checked;  // picture -> the first place that names it
    for (const Reference& r : refs) {
        // emplace reports false for a picture already seen, so each image is decoded once however
        // many templates share it, and a failure names the first place that asks for it.
        if (!checked.emplace(r.picture, r.where).second) continue;
        SCOPED_TRACE(r.where);
        // An ASSERT, not an EXPECT: the next line dereferences the result of the file lookup, so
        // the test must stop here when there is no file.
        ASSERT_TRUE(Assets::Exists(r.picture, ".png")) << r.picture << " has no picture";
        auto texture = Texture::LoadFile(*Assets::FileFor(r.picture, ".png"));
        ASSERT_TRUE(texture) << r.picture << " cannot be read";
        EXPECT_GT(VisibleColours(*texture), 2u) << r.picture << " is one flat colour, not a drawing";
    }
}

TEST_F(PicturesContentTest, EveryPowerAndBoardCharacterNamesItsPictures) {
    for (const auto& file : JsonUnder("Prefabs/SpecialPower")) {
        json j = Read(file);
        for (const auto& c : j.value("components", json::array())) {
            // value returns a temporary; binding it to a const reference keeps it alive for the
            // rest of the loop body.
            const json& f = c.value("fields", json::object());
            // A component counts as a power by having this field, so the other components of the
            // same template are passed over.
            if (!f.contains("powerType")) continue;
            // The default makes a missing field and an empty one fail alike. Whether the named
            // file exists is left to the first test, which covers all of Prefabs.
            EXPECT_FALSE(f.value("uiIcon", "").empty()) << Relative(file) << " has no icon";
            EXPECT_FALSE(f.value("uiIconRevoked", "").empty()) << Relative(file) << " has no revoked icon";
        }
    }
    // Counted over all three folders together, so that the check at the end fails if the field
    // that marks a character is no longer found.
    int characters = 0;
    for (const char* folder : {"Prefabs/PlayerControl", "Prefabs/EnemyControl", "Prefabs/Terrain"})
        for (const auto& file : JsonUnder(folder)) {
            json j = Read(file);
            for (const auto& c : j.value("components", json::array())) {
                const json& f = c.value("fields", json::object());
                if (!f.contains("characterNameKey")) continue;
                ++characters;
                EXPECT_FALSE(f.value("turnPortrait", "").empty())
                    << Relative(file) << " has no turn portrait";
                EXPECT_FALSE(f.value("uiPortrait", "").empty()) << Relative(file) << " has no panel portrait";
            }
        }
    EXPECT_GT(characters, 50);
}

TEST_F(PicturesContentTest, EveryPortraitAConversationAsksForHasATemplateWithAPicture) {
    // A set, because many lines can ask for the same portrait; each pair of character and emotion
    // is looked up once.
    std::set<std::pair<std::string, std::string>> asked;
    for (const auto& file : JsonUnder("Dialogues")) {
        json j = Read(file);
        if (!j.is_array()) continue;
        for (const auto& line : j) {
            if (!line.is_object()) continue;
            std::string who = line.value("CharacterPortrait", ""),
                        emotion = line.value("CharacterEmotion", "");
            // Only lines that show a portrait, and take it from a full-body template, put a pair
            // into the set.
            if (who.empty() || game::DialogueFiles::HidesPortrait(who, emotion)) continue;
            if (game::DialogueFiles::UseFullBodyComponent(who, emotion)) asked.insert({who, emotion});
        }
    }
    ASSERT_FALSE(asked.empty());
    for (const auto& [who, emotion] : asked) {
        // The character is both folder and file prefix: Rose with Happy gives
        // Portraits/Rose/Rose_Happy.
        const std::string resource = "Portraits/" + who + "/" + who + "_" + emotion;
        ASSERT_TRUE(Assets::Exists(resource, ".json")) << resource << " is asked for but not there";
        std::vector<Reference> refs;
        // One reference is enough here; the image behind it is checked by the first test, which
        // also walks the Portraits folder. A template that does not parse yields no reference and
        // fails as well.
        Collect(Read(*Assets::FileFor(resource, ".json")), "", resource, refs);
        EXPECT_FALSE(refs.empty()) << resource << " shows no picture";
    }
}

}  // namespace
