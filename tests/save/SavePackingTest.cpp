// Tests of the packed dictionary texts: format, reading rules, escaping and malformed entries.
#include "save/SavePacking.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using game::OrderedDictionary;
using game::SavePacking;

namespace {

// Checks the text form of an ordered dictionary: each entry is the key, '!', the value and '~', in
// the order the keys were first set. Pack writes that text; Read fills a dictionary from it and
// returns how many malformed entries it skipped. Text values are escaped and may hold either
// separator, while keys have theirs removed by CleanKey. Entries copies a dictionary into a vector
// of pairs, so that comparisons cover the order as well as the contents.
template <typename V>
std::vector<std::pair<std::string, V>> Entries(const OrderedDictionary<V>& d) {
    return {d.begin(), d.end()};
}

}  // namespace

TEST(SavePacking, PacksEntriesInInsertionOrder) {
    OrderedDictionary<int> ints;
    EXPECT_EQ(SavePacking::Pack(ints), "");
    ints.Set("MONEY", 250);
    ints.Set("GAME_DIFFICULTY", 1);
    ints.Set("DEBT", -7);
    EXPECT_EQ(SavePacking::Pack(ints), "MONEY!250~GAME_DIFFICULTY!1~DEBT!-7~");

    OrderedDictionary<bool> flags;
    flags.Set("A", true);
    flags.Set("B", false);
    EXPECT_EQ(SavePacking::Pack(flags), "A!1~B!0~");
}

TEST(SavePacking, ReadsTextEntriesAsTheFormatDefines) {
    struct Case {
        const char* packed;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // A value ends at a second '!', so "a!b!c~" reads as "b"; this is why Pack has to escape a '!'
    // inside a value. Empty entries between tildes are passed over and not counted as malformed.
    const Case cases[] = {
        {"", {}},
        {"a!b!c~", {{"a", "b"}}},
        {"a!~", {{"a", ""}}},
        {"~~a!1~~", {{"a", "1"}}},
        {"a!1~b!2~a!3~", {{"a", "3"}, {"b", "2"}}},  // the later value, at the first position
        {"a!1~a~", {{"a", "1"}}},                    // a repeated key without '!' is ignored
        {"k!x", {{"k", "x"}}},                       // a last entry without '~'
    };
    for (const auto& c : cases) {
        OrderedDictionary<std::string> out;
        EXPECT_EQ(SavePacking::Read(c.packed, out, "test"), 0) << c.packed;
        EXPECT_EQ(Entries(out), c.expected) << c.packed;
    }
}

TEST(SavePacking, FlagsAreTrueOnlyForOne) {
    OrderedDictionary<bool> out;
    // A flag value other than 1, such as "yes", reads as false and is not counted as malformed.
    EXPECT_EQ(SavePacking::Read("k!1~k!0~j!yes~i!1~", out, "test"), 0);
    EXPECT_EQ(Entries(out),
              (std::vector<std::pair<std::string, bool>>{{"k", false}, {"j", false}, {"i", true}}));
}

TEST(SavePacking, TextValuesWithSeparatorsRoundTrip) {
    const std::string values[] = {"Hello!", "a~b", "!!", "~~", "!-", "x!y~z", "[\"wow!\",\"~\"]", ""};
    OrderedDictionary<std::string> in;
    for (std::size_t i = 0; i < std::size(values); ++i) in.Set("K" + std::to_string(i), values[i]);
    std::string packed = SavePacking::Pack(in);
    OrderedDictionary<std::string> out;
    EXPECT_EQ(SavePacking::Read(packed, out, "test"), 0);
    EXPECT_EQ(out, in);
}

TEST(SavePacking, ValuesWithoutSeparatorsAreStoredByteForByte) {
    OrderedDictionary<std::string> in;
    in.Set("MissionHistory", "[\"Level1\",\"Level 2\"]");
    // The export's separator "@&@" means nothing in this format and is left alone, as are bytes
    // beyond ASCII.
    in.Set("Name", "Zo\xC3\xAB @&@ 100%");
    EXPECT_EQ(SavePacking::Pack(in), "MissionHistory![\"Level1\",\"Level 2\"]~Name!Zo\xC3\xAB @&@ 100%~");
}

TEST(SavePacking, MalformedEntriesAreSkippedAndCounted) {
    engine::LogCapture log;
    OrderedDictionary<std::string> texts;
    // Reading goes on after a bad entry, so "also" is still found.
    EXPECT_EQ(SavePacking::Read("good!1~broken~also!2~", texts, "MasterString"), 1);
    EXPECT_EQ(Entries(texts),
              (std::vector<std::pair<std::string, std::string>>{{"good", "1"}, {"also", "2"}}));
    EXPECT_TRUE(log.Contains("Save: skipped 1 malformed entry of MasterString (first: 'broken')"));

    OrderedDictionary<int> ints;
    // Three are skipped: "12x" has trailing letters, b is empty, and 99999999999 does not fit an
    // int. A plus sign and surrounding blanks are allowed.
    EXPECT_EQ(SavePacking::Read("a!12x~b!~c!99999999999~d!+5~e! 6 ~", ints, "MasterInt"), 3);
    EXPECT_EQ(Entries(ints), (std::vector<std::pair<std::string, int>>{{"d", 5}, {"e", 6}}));

    OrderedDictionary<bool> flags;
    // For a flag the missing '!' is what makes an entry malformed, whatever its key.
    EXPECT_EQ(SavePacking::Read("lonely~", flags, "MasterBool"), 1);
    EXPECT_TRUE(flags.empty());
}

TEST(SavePacking, CleanKeyRemovesSeparators) {
    // Separators are removed, not replaced, so "a!b" and "ab" end up as the same key.
    EXPECT_EQ(SavePacking::CleanKey("a!b"), "ab");
    EXPECT_EQ(SavePacking::CleanKey("x~y!!z"), "xyz");
    EXPECT_EQ(SavePacking::CleanKey("PLAYED_CUTSCENE_intro"), "PLAYED_CUTSCENE_intro");
}

namespace {

// The dictionary's index grows many times over: every key is still found, a key set again keeps its first
// place, copies and cleared dictionaries stand alone, and the empty key is a key like any other.
TEST(SavePacking, ADictionaryOfManyKeysFindsEachAndKeepsFirstInsertionOrder) {
    OrderedDictionary<int> d;
    EXPECT_EQ(d.Find("absent"), nullptr);
    constexpr int kKeys = 20000;
    for (int i = 0; i < kKeys; ++i) d.Set("Key" + std::to_string(i), i);
    d.Set("", -1);
    // Sets the even keys a second time; they must change value without moving to the end.
    for (int i = 0; i < kKeys; i += 2) d.Set("Key" + std::to_string(i), -i);
    ASSERT_EQ(d.size(), size_t(kKeys) + 1);
    int at = 0;
    for (const auto& [key, value] : d) {
        // The empty key was added after all the numbered ones, so it stands at position kKeys.
        if (at == kKeys) {
            EXPECT_EQ(key, "");
            EXPECT_EQ(value, -1);
            break;
        }
        ASSERT_EQ(key, "Key" + std::to_string(at));
        EXPECT_EQ(value, at % 2 ? at : -at);
        ++at;
    }
    for (int i = 0; i < kKeys; i += 997) ASSERT_TRUE(d.Contains("Key" + std::to_string(i)));
    EXPECT_FALSE(d.Contains("Key" + std::to_string(kKeys)));
    // A prefix of every numbered key, but a lookup must match the whole key.
    EXPECT_FALSE(d.Contains("Key"));

    OrderedDictionary<int> copy = d;
    copy.Set("Key1", 5);
    EXPECT_EQ(*d.Find("Key1"), 1);
    EXPECT_EQ(*copy.Find("Key1"), 5);
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.Find("Key1"), nullptr);
    // Reserving and setting after clear() shows that no index entry of the old contents is left to
    // be found.
    d.reserve(100);
    d.Set("Key1", 7);
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"Key1", 7}}));
    EXPECT_EQ(copy.size(), size_t(kKeys) + 1);
}

}  // namespace
