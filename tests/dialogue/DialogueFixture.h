// DialogueFixture: a headless world whose content root is the game's data with a Dialogues folder of its
// own, so tests write the conversation files they play; the conversation screen comes from its real
// template.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogue/DialogueController2.h"
#include "dialogue/DialoguePanel.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "support/WorldFixture.h"

namespace testing_support {

// Gives each test a private content root inside the save folder, made of links to the game's data
// and a real copy of Dialogues that can be written to. SetUp points the asset system at that root,
// WriteConversation adds files to it, and MakePlayer builds the screen that plays them. Content
// root, template cache and language are shared static state, so TearDown resets all three for the
// tests that follow.
class DialogueFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        root = std::filesystem::path(saveFolder()) / "content";
        std::filesystem::create_directories(root);
        const std::filesystem::path data = VQZ_SOURCE_DATA_DIR;
        // Dialogues must not be linked like the rest: a file written through the link would land
        // in the source data.
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename() != "Dialogues")
                std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        std::filesystem::copy(data / "Dialogues", root / "Dialogues",
                              std::filesystem::copy_options::recursive);
        engine::Assets::SetContentRoot(root);
        // Templates cached under an earlier root would otherwise be reused here.
        engine::TemplateLoader::ClearCache();
        // One known term tells whether the texts are loaded already, which saves reading the
        // folder again for each test.
        if (!engine::Localization::HasTerm("UI/TapClick"))
            engine::Localization::LoadFolder(data / "Localization");
        engine::Localization::SetLanguage("English");
    }
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        engine::TemplateLoader::ClearCache();
        WorldFixture::TearDown();
        // Without this, later tests would look for content in this test's own folder.
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }

    // Writes "Dialogues/<name>.json".
    void WriteConversation(const std::string& name, const std::string& json) {
        std::filesystem::path file = root / "Dialogues" / (name + ".json");
        // Names may hold folders: "Comic/Legacy/Hello" needs Dialogues/Comic/Legacy before the
        // file can be opened.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load reads it.
        std::ofstream(file) << json;
    }

    // The conversation screen from its template, awake in the scene.
    game::DialogueController2* MakePlayer() {
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/UIObjects/UIDialogue");
        engine::SceneObject* made = engine::Instantiate(tpl, nullptr);
        made->SetActive(true);
        return made->GetComponent<game::DialogueController2>();
    }

    static void Submit() { engine::ScriptedInput::KeyTap(engine::KeyCode::Return); }
    static void Cancel() { engine::ScriptedInput::KeyTap(engine::KeyCode::Escape); }

    static game::DialoguePanel* Panel(game::DialogueController2* player, const std::string& id) {
        // An unknown id gives null, and find adds no empty entry to the player's map as operator[]
        // would.
        auto it = player->panels.find(id);
        return it == player->panels.end() ? nullptr : it->second.get();
    }

    std::filesystem::path root;
};

}  // namespace testing_support
