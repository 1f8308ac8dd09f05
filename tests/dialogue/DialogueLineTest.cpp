// Reading conversation files: defaults, member types, macros, portrait hiding and the resolution of names.
#include "dialogue/DialogueLine.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueController2.h"
#include "dialogue/DialogueFixture.h"
#include "engine/core/Log.h"

using game::DialogueFiles;
using game::DialogueLine;

namespace {

// Checks how conversation text becomes DialogueLine values and how a conversation's name leads to
// its text. Parsing, macros and portrait rules are static functions of DialogueFiles and are
// called directly; only the localized path needs a DialogueController2. A test that resolves a
// name writes its files first, and a language set in a test stays in force until it is changed
// again or the fixture resets it.
class DialogueLineTest : public testing_support::DialogueFixture {};

TEST_F(DialogueLineTest, ALineWithOnlyItsPanelKeepsEveryDefault) {
    // The empty object is a line as well, so two elements give two lines and the second shows the
    // default panel.
    auto lines = DialogueFiles::ParseComic(R"([{"PanelStyle": "RightBattle"}, {}])", "test");
    ASSERT_EQ(lines.size(), 2u);
    const DialogueLine& l = lines[0];
    EXPECT_EQ(l.PanelStyle, "RightBattle");
    EXPECT_EQ(lines[1].PanelStyle, "LeftBattle");
    EXPECT_EQ(l.CharacterPortrait, "Default");
    EXPECT_EQ(l.CharacterEmotion, "Default");
    EXPECT_EQ(l.CharacterName, "Default");
    EXPECT_EQ(l.ZoomPreset, "Default");
    EXPECT_EQ(l.Background, "Default");
    EXPECT_EQ(l.BubbleStyle, "Default");
    EXPECT_EQ(l.Dialogue, "");
    EXPECT_DOUBLE_EQ(l.DurationSeconds, 3.0);
    EXPECT_TRUE(l.Masked);
    EXPECT_FALSE(l.ClearAll);
    EXPECT_FALSE(l.Foreground);
}

TEST_F(DialogueLineTest, MembersOfTheWrongTypeAndBrokenFilesAreLoggedAndLeftOut) {
    engine::LogCapture log;
    bool wellFormed = true;
    // Of three elements two survive. The first keeps Masked at its default true because "false" is
    // a string, yet takes the integer 0 in place of the default 3.0. The bare 7 is no object and
    // is dropped, so the third element becomes lines[1].
    auto lines = DialogueFiles::ParseComic(
        R"([{"Masked": "false", "DurationSeconds": 0}, 7, {"Foreground": true}])", "typed", &wellFormed);
    ASSERT_EQ(lines.size(), 2u) << "the number is left out";
    EXPECT_TRUE(lines[0].Masked) << "a string is not a boolean";
    EXPECT_DOUBLE_EQ(lines[0].DurationSeconds, 0.0) << "an integer is a duration";
    EXPECT_TRUE(lines[1].Foreground);
    // The flag turns false even though two usable lines came back, so it does not mean that
    // nothing was read.
    EXPECT_FALSE(wellFormed);
    EXPECT_TRUE(log.ContainsSubstring("Masked"));
    // An object at the top level, plain text, a lone string and an unclosed array each give no
    // lines at all, unlike a bad element inside a sound array.
    for (const char* text : {R"({"PanelStyle": "LeftBattle"})", "not json", R"("Masked")", "[1, 2"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(DialogueFiles::ParseComic(text, "broken", &wellFormed).empty());
        EXPECT_FALSE(wellFormed);
    }
}

TEST_F(DialogueLineTest, TheLowerCaseMacroIsReplacedBeforeTheShortOne) {
    // #TAPCLICK is the beginning of #TAPCLICKLOWERCASE. Replacing the short macro first would turn
    // the long one into "ClickLOWERCASE".
    EXPECT_EQ(DialogueFiles::ReplaceMacros("Now #TAPCLICKLOWERCASE here. #TAPCLICK there."),
              "Now click here. Click there.");
    engine::Localization::SetLanguage("German");
    // The macro's text follows the current language, and the character right after it is kept.
    EXPECT_EQ(DialogueFiles::ReplaceMacros("#TAPCLICK!"), "Klicke!");
}

TEST_F(DialogueLineTest, HideInUpperCaseAnywhereHidesThePortrait) {
    // HIDE is searched for as a case-sensitive part of either field: "SadHIDE" and "HIDEME" hide,
    // "hide" and "Hide" do not. An empty portrait name hides too.
    struct Case {
        const char* portrait;
        const char* emotion;
        bool hides;
    } cases[] = {{"RoseFullBody", "Default", false}, {"", "Default", true},
                 {"RoseFullBody", "HIDE", true},     {"RoseFullBody", "SadHIDE", true},
                 {"HIDEME", "Default", true},        {"RoseFullBody", "hide", false},
                 {"RoseFullBody", "Hide", false}};
    for (const Case& c : cases)
        EXPECT_EQ(DialogueFiles::HidesPortrait(c.portrait, c.emotion), c.hides)
            << c.portrait << "/" << c.emotion;
    // Portrait and emotion both decide. The portrait's name is matched with its case, and
    // XenFullBody qualifies with Happy but not with Dumpster.
    EXPECT_TRUE(DialogueFiles::UseFullBodyComponent("RoseFullBody", "Default"));
    EXPECT_FALSE(DialogueFiles::UseFullBodyComponent("rosefullbody", "Default"));
    EXPECT_TRUE(DialogueFiles::UseFullBodyComponent("XenFullBody", "Happy"));
    EXPECT_FALSE(DialogueFiles::UseFullBodyComponent("XenFullBody", "Dumpster"));
}

TEST_F(DialogueLineTest, ANameFallsBackToChapterOneThenToTheErrorConversation) {
    engine::LogCapture log;
    // The file exists only under Ch1 while Ch7 is asked for, so the text can come only from the
    // swap of the chapter folder.
    WriteConversation("Comic/Ch1/9.99.Z", R"([{"Dialogue": "from chapter one"}])");
    auto fallback = DialogueFiles::ParseComic(DialogueFiles::ResolveComic("Comic/Ch7/9.99.Z"), "t");
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].Dialogue, "from chapter one");
    // Finding the chapter one file counts as success, so nothing is logged as missing.
    EXPECT_FALSE(log.ContainsSubstring("no asset found"));

    // ResolveComic returns JSON text, not a path. For a name found nowhere it returns a one-line
    // conversation carrying that name, so the quotes must be escaped or ParseComic would give no
    // lines.
    auto error = DialogueFiles::ParseComic(DialogueFiles::ResolveComic("Comic/Ch7/\"Odd\" name"), "t");
    ASSERT_EQ(error.size(), 1u) << "a quote in the name cannot break the error file";
    EXPECT_NE(error[0].Dialogue.find("Missing: Comic/Ch7/\"Odd\" name"), std::string::npos)
        << error[0].Dialogue;
    EXPECT_TRUE(log.Contains("no asset found: Dialogues/Comic/Ch7/\"Odd\" name"));
    // Tail keeps what follows the last slash, or the whole name if there is none.
    EXPECT_EQ(DialogueFiles::Tail("Comic/Ch1/1.00.CHAT"), "1.00.CHAT");
    EXPECT_EQ(DialogueFiles::Tail("Plain"), "Plain");
}

TEST_F(DialogueLineTest, TheLocalizedPathPrefersTheLanguageVariantAndFallsBackToTheName) {
    WriteConversation("Test/Both", R"([{"Dialogue": "Hello"}])");
    WriteConversation("Test/Both.de", R"([{"Dialogue": "Hallo"}])");
    WriteConversation("Test/EnglishOnly", R"([{"Dialogue": "Only"}])");
    game::DialogueController2* player = MakePlayer();
    // German looks for the name with ".de" added and finds it for Test/Both only. French has no
    // variant file here, so it gets the plain name, as English does.
    struct Case {
        const char* language;
        const char* name;
        const char* path;
    } cases[] = {{"English", "Test/Both", "Test/Both"},
                 {"German", "Test/Both", "Test/Both.de"},
                 {"French", "Test/Both", "Test/Both"},
                 {"German", "Test/EnglishOnly", "Test/EnglishOnly"}};
    for (const Case& c : cases) {
        // The same player serves all rows, so the path has to be worked out from the language at
        // the time of the call.
        engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(player->GetLocalizedPath(c.name), c.path) << c.language << " " << c.name;
    }
}

TEST_F(DialogueLineTest, TheOldFormatNeedsItsMembers) {
    engine::LogCapture log;
    // The second object lacks its name and emotion, among others. The comic format would fill such
    // gaps with defaults; the old one drops the line, so one of two remains.
    auto lines = DialogueFiles::ParseLegacy(
        R"([{"CharacterPortrait": "Rose", "CharacterName": "Rose", "CharacterEmotion": "Default",
             "LeftSpeaking": false, "Dialogue": "Hi", "DurationSeconds": 2.0, "Command": "OnExit|Wave"},
            {"CharacterPortrait": "Rose", "Dialogue": "no name"}])",
        "old");
    ASSERT_EQ(lines.size(), 1u);
    // The file's member is called LeftSpeaking, the field it fills LeftCharacterSpeaking.
    EXPECT_FALSE(lines[0].LeftCharacterSpeaking);
    // Parsing keeps the command whole, with the OnExit part and the bar still in it.
    EXPECT_EQ(lines[0].Command, "OnExit|Wave");
    EXPECT_TRUE(log.ContainsSubstring("left out"));
}

}  // namespace
