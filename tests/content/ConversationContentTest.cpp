// Every conversation of the game reads cleanly in all three languages, with the same lines in each, names
// only panels, bubbles, presets, backgrounds, motions and portraits the conversation screen has, and fits
// its speech bubble in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "ContentTerms.h"
#include "dialogue/DialogueLine.h"
#include "dialogue/DialoguePanel.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

using game::DialogueFiles;
using game::DialogueLine;

namespace {

class ConversationContentTest : public testing_support::WorldFixture {};

// Walks the English files, parses each with its German and French partners, then compares them
// line by line and looks up what the line names in the screen's template. The ASSERT checks guard
// a later dereference or index, so a failure there ends the whole test, while an EXPECT failure
// lets the remaining lines be checked.
TEST_F(ConversationContentTest, EveryConversationReadsInThreeLanguagesAndUsesOnlyWhatTheScreenHas) {
    engine::SceneObject* screen = engine::TemplateLoader::Load("Prefabs/UIObjects/UIDialogue");
    ASSERT_TRUE(screen);
    // The panels are keyed by id, which is what a line's PanelStyle is matched against below. The
    // pointers belong to the loaded template.
    std::map<std::string, const game::DialoguePanel*> panels;
    for (game::DialoguePanel* p : screen->GetComponentsInChildren<game::DialoguePanel>(true))
        panels[p->id] = p;
    const std::set<std::string> motions = {"",         "None",       "SlightLeft", "SlightRight",
                                           "SlightUp", "SlightDown", "GentleLeft", "GentleRight",
                                           "GentleUp", "GentleDown", "EntryLeft",  "EntryRight"};
    const std::filesystem::path root = engine::Assets::ContentRoot() / "Dialogues";
    // The speaker check below reads the character names from these tables, so they must be loaded
    // before the loop.
    ASSERT_TRUE(engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization"));
    int conversations = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // One conversation is three files, and the one without a language suffix stands for all of
        // them. The size check makes sure there are five characters to cut off as ".json" below.
        std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file.size() < 5 || file.ends_with(".de.json") ||
            file.ends_with(".fr.json"))
            continue;
        std::string name = std::filesystem::relative(entry.path(), root).string();
        name = name.substr(0, name.size() - 5);
        SCOPED_TRACE(name);
        ++conversations;
        std::vector<std::vector<DialogueLine>> languages;
        // The order matters: index 0 is English and the reference for the others, index 1 is
        // German and index 2 French, as the messages below assume.
        for (const char* suffix : {"", ".de", ".fr"}) {
            engine::LogCapture log;
            auto text = engine::Assets::LoadFile("Dialogues/" + name + suffix, ".json");
            ASSERT_TRUE(text) << suffix;
            // Starts as false, so the parser has to confirm the text explicitly. The log check
            // comes on top, because a text can be accepted and still cause a message.
            bool wellFormed = false;
            languages.push_back(DialogueFiles::ParseComic(*text, name + suffix, &wellFormed));
            EXPECT_TRUE(wellFormed) << suffix;
            EXPECT_TRUE(log.Messages().empty()) << suffix << ": " << log.Messages().front().text;
        }
        ASSERT_FALSE(languages[0].empty());
        // Equal line counts make it valid to read languages[l][i] with an index taken from the
        // English lines.
        for (size_t l = 1; l < languages.size(); ++l) ASSERT_EQ(languages[l].size(), languages[0].size());
        for (size_t i = 0; i < languages[0].size(); ++i) {
            const DialogueLine& line = languages[0][i];
            // A translation changes the words only: the same panel, portrait, picture, motion and sound.
            for (size_t l = 1; l < languages.size(); ++l) {
                const DialogueLine& other = languages[l][i];
                // The tuple holds references, so comparing two of them copies no strings. A new
                // staging field of DialogueLine is compared between languages once it is added
                // here.
                auto staging = [](const DialogueLine& d) {
                    return std::tie(d.PanelStyle, d.CharacterPortrait, d.CharacterEmotion,
                                    d.LeftCharacterSpeaking, d.Command, d.ZoomPreset, d.Masked, d.Background,
                                    d.Animation, d.ClearAll, d.Foreground, d.BubbleStyle, d.Music,
                                    d.MovieBackground);
                };
                EXPECT_TRUE(staging(other) == staging(line))
                    << "line " << i << " is staged otherwise in " << (l == 1 ? "German" : "French");
                // A line without words must be wordless in each language, otherwise a bubble would
                // have text in one language and none in another.
                EXPECT_EQ(other.Dialogue.empty(), line.Dialogue.empty()) << "line " << i;
                const char* language = l == 1 ? "German" : "French";
                // Identical text is reported from four words of three or more letters: "Open the
                // gate now" left as it is fails, while "Open the gate" passes.
                EXPECT_FALSE(content_terms::LeftInEnglish(line.Dialogue, other.Dialogue))
                    << "line " << i << " is left in English in " << language;
                // The bubble shows the speaker as written: the name the tables give the character, so that
                // the German label says "Sieben" where the German lines do.
                std::string named =
                    engine::Localization::Translation("CharacterName/" + line.CharacterName, language);
                // An empty translation means the tables give no name in that language, and the
                // speaker must then be written as in the English file.
                EXPECT_EQ(other.CharacterName, named.empty() ? line.CharacterName : named)
                    << "line " << i << ": the speaker's name in " << language;
            }
            auto it = panels.find(line.PanelStyle);
            ASSERT_NE(it, panels.end()) << "line " << i << " panel " << line.PanelStyle;
            const game::DialoguePanel* panel = it->second;
            // A line without words needs no bubble, so its BubbleStyle is not looked up.
            if (!line.Dialogue.empty()) {
                game::SpeechBubble* bubble = panel->GetSpeechBubbleFromLookup(line.BubbleStyle);
                EXPECT_TRUE(bubble) << "line " << i;
                // The bubble cuts off what does not fit; every language's text must show whole.
                engine::Text* box = bubble ? bubble->dialogueText.get() : nullptr;
                // Without a box the loop does not run, so a missing bubble is reported above and
                // not dereferenced here.
                for (size_t l = 0; box && l < languages.size(); ++l) {
                    box->SetText(languages[l][i].Dialogue);
                    // The same text box is reused for the three languages, so the layout is forced
                    // after each change and before the counts are read.
                    box->ForceLayout();
                    EXPECT_EQ(box->visibleCharacterCount(), box->characterCount())
                        << "line " << i << " language " << l << " is cut off: " << box->text();
                }
            }
            // The preset must be among the positions of the line's own panel; one that exists on
            // another panel does not count.
            bool preset = false;
            for (const auto& p : panel->portraitPositions) preset |= p.id == line.ZoomPreset;
            EXPECT_TRUE(preset) << "line " << i << " preset " << line.ZoomPreset;
            EXPECT_TRUE(motions.count(line.Animation)) << "line " << i << " motion " << line.Animation;
            if (!DialogueFiles::HidesPortrait(line.CharacterPortrait, line.CharacterEmotion)) {
                ASSERT_TRUE(
                    DialogueFiles::UseFullBodyComponent(line.CharacterPortrait, line.CharacterEmotion));
                // Folder and file both carry the portrait's name: portrait "Guard" with emotion
                // "Angry" gives "Portraits/Guard/Guard_Angry".
                std::string portrait = "Portraits/" + line.CharacterPortrait + "/" + line.CharacterPortrait +
                                       "_" + line.CharacterEmotion;
                EXPECT_TRUE(engine::TemplateLoader::Exists(portrait)) << portrait;
            }
        }
    }
    // Guards against a walk that finds too few files and so passes without checking much. The
    // number counts conversations, not language files.
    EXPECT_GE(conversations, 14);
}

}  // namespace
