// The key-value cloud copy on the title: what the screen offers from the store, a backup, and a restore
// whose outcome is recorded once it is known and which changes nothing when the copy is refused.
#include "frontend/title/UITransitionTitleiCloud.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeCloudKeyValueStore.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

// Drives the title scene's cloud screen against a fake key-value store and a recording analytics
// sink. A test puts a copy under VQZ_SAVE or leaves it absent, opens the screen through the
// title's own button, and answers the confirmation dialog that stands between pressing backup or
// restore and its effect. Results are read from the store, from SaveControl, from the screen's
// stored copy and from the recorded events. A copy is judged twice: on opening, which decides
// whether it is offered, and on import, which can still refuse it.
constexpr const char* kGoodCopy = "2024/03/05 14:07:09.120@&@2@&@F!1~@&@MONEY!77~@&@S!x~";
// Its header passes, its body does not.
constexpr const char* kRefusedCopy = "2024/03/05 14:07:09.120@&@2@&@F!1~@&@MONEY!many~@&@S!x~";

class UITransitionTitleiCloudTest : public testing_support::StartUpFixture {
protected:
    // As a fixture member, the fake is built before SetUp runs and destroyed after TearDown, so it
    // outlasts every scene the tests load.
    engine::ScopedService<engine::CloudKeyValueStore, engine::FakeCloudKeyValueStore> store;

    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Analytics::SetSink(std::make_unique<engine::RecordingAnalyticsSink>());
        SaveControl::SelectedPlayerProfile = "Mira";
    }
    // The sink is static state, so it is cleared here; otherwise events recorded by one test would
    // reach the next.
    void TearDown() override {
        engine::Analytics::SetSink(nullptr);
        StartUpFixture::TearDown();
    }
    // Loads the Start scene afresh on each call, so the screen returned belongs to that load and
    // reads the store as it stands then. ASSERT macros cannot be used in a function that returns a
    // value, so callers check the pointer themselves.
    UITransitionTitleiCloud* Open() {
        EXPECT_TRUE(world().LoadScene("Start"));
        Step();
        TitleScreen::instance()->cloudCopyButton->clickEvents.Invoke();
        Step(30);
        return UITransitionTitleiCloud::instance();
    }
    // Backup and restore share this one dialog, so the helper answers whichever question was
    // raised last. The frames afterwards let the accepted action finish before results are read.
    void Confirm() {
        UITransitionTitleConfirmationDialog::instance()->OkButton->clickEvents.Invoke();
        Step(30);
    }
    // Gives the success value of each recorded restore event as text, "true" or "false". The list
    // grows over a whole test, so a second restore is checked against both entries.
    static std::vector<std::string> Outcomes() {
        std::vector<std::string> out;
        for (const auto* e : engine::Analytics::Recording()->FindAll("titleCloudRestore"))
            out.push_back(e->Value("success"));
        return out;
    }
};

TEST_F(UITransitionTitleiCloudTest, OnlyACopyTheSaveAcceptsIsOfferedAndItIsNeverLogged) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool offered;
    } cases[] = {{"nothing stored", std::nullopt, false},
                 {"not a save", std::string("hello"), false},
                 {"a save", std::string(kGoodCopy), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->values.clear();
        // With nullopt the key stays absent, which is a different case from a key holding unusable
        // text.
        if (c.stored) store->values["VQZ_SAVE"] = *c.stored;
        // The capture starts before the screen opens, so messages written while the copy is being
        // read are included.
        engine::LogCapture log;
        UITransitionTitleiCloud* screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(!screen->storedCopy().empty(), c.offered);
        // Both sides are booleans: the label must read NO_DATA exactly when the copy is not
        // offered, so a wrong label fails in either direction.
        EXPECT_EQ(screen->CloudInfoText->text() == UITransitionTitleiCloud::NO_DATA, !c.offered);
        // MONEY occurs only in the third case's copy, so finding it in a message would mean that
        // the save's contents were written to the log.
        for (const auto& m : log.Messages()) EXPECT_EQ(m.text.find("MONEY"), std::string::npos) << m.text;
    }
}

TEST_F(UITransitionTitleiCloudTest, ABackupStoresTheSaveAndAChangeFromElsewhereIsShown) {
    UITransitionTitleiCloud* screen = Open();
    SaveControl::instance()->SetInt("MONEY", 42);
    SaveControl::instance()->Save();
    screen->SaveToCloudButton->clickEvents.Invoke();
    Step(30);
    Confirm();
    // This check must come before the lookup below, because operator[] would insert an empty entry
    // for a missing key.
    ASSERT_TRUE(store->values.count("VQZ_SAVE"));
    // The closing ~ is part of the search, so a value such as 420 would not match.
    EXPECT_NE(store->values["VQZ_SAVE"].find("MONEY!42~"), std::string::npos);
    EXPECT_EQ(engine::Analytics::Recording()->Count("titleCloudBackup"), 1);

    store->SimulateExternalChange({engine::KeyValueChangeReason::ServerChange, {{"VQZ_SAVE", kGoodCopy}}});
    Step(2);
    EXPECT_EQ(screen->storedCopy(), kGoodCopy);
    // The good copy is already on show at this point, so the screen has to drop it when the
    // replacement is unusable, not merely ignore the change.
    store->SimulateExternalChange({engine::KeyValueChangeReason::ServerChange, {{"VQZ_SAVE", "junk"}}});
    Step(2);
    EXPECT_TRUE(screen->storedCopy().empty());
    EXPECT_EQ(screen->CloudInfoText->text(), UITransitionTitleiCloud::NO_DATA);
}

TEST_F(UITransitionTitleiCloudTest, ARestoreRecordsItsRealOutcomeAfterTheAnswerAndARefusedOneChangesNothing) {
    store->values["VQZ_SAVE"] = kRefusedCopy;
    UITransitionTitleiCloud* screen = Open();
    // The header alone is checked when the screen opens; the import itself refuses it.
    ASSERT_FALSE(screen->storedCopy().empty());
    // 5 is neither the good copy's 77 nor a likely default of 0, so finding it after the refusal
    // shows that the running save was left alone.
    SaveControl::instance()->SetInt("MONEY", 5);
    screen->RestoreFromCloudButton->clickEvents.Invoke();
    Step(30);
    EXPECT_TRUE(Outcomes().empty()) << "nothing is recorded before the player answers";
    {
        engine::LogCapture log;
        Confirm();
    }
    EXPECT_EQ(SaveControl::instance()->GetInt("MONEY"), 5);
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"false"});
    // The refusal is reported in a message dialog, which has to be dismissed before the screen is
    // used again.
    UITransitionTitleMessageDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);

    // Writing to the map directly announces no change, so the screen is left and activated again
    // before the second restore.
    store->values["VQZ_SAVE"] = kGoodCopy;
    screen->HandleBack();
    Step(30);
    screen->Activate();
    Step(30);
    screen->RestoreFromCloudButton->clickEvents.Invoke();
    Step(30);
    Confirm();
    EXPECT_EQ(SaveControl::instance()->GetInt("MONEY"), 77);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"false", "true"}));
}

}  // namespace
