// The comms menu, inbox and viewer from their real template, and the viewer's layouts built small: the
// default category, more bulletins than rows, the read mark after back, picture order, overflow boxes, and
// what the layouts do with values a bulletin does not carry.
#include "campaign/hub/UIBulletinScreens.h"

#include <gtest/gtest.h>

#include "campaign/hub/BulletinControl.h"
#include "campaign/hub/UIBulletinTemplate.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

// Follows a bulletin from the store to the screen. The menu picks a category, the inbox fills its
// rows with that category's bulletins, a clicked row opens the viewer, and the viewer shows the
// layout whose id matches the bulletin's viewerID. Populating a layout is also what marks the
// bulletin read. The first fixture loads the whole comms menu from its template, while the second
// builds a single layout by hand so that box sizes and picture order are known. Make supplies a
// bulletin with a valid viewer and text, and tests overwrite the fields they care about.
std::shared_ptr<Bulletin> Make(const std::string& title, const std::string& category = "Justice") {
    auto b = std::make_shared<Bulletin>();
    b->bulletinTitle = title;
    b->bulletinCategory = category;
    b->viewerID = "Wanted";
    b->textResourcePath = "Bulletins/Text/Justice-Wanted01";
    return b;
}

class UIBulletinScreensTest : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        root = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/CommsMenu"));
        ASSERT_TRUE(root);
        store = root->GetComponent<BulletinControl>();
        menu = root->GetComponentInChildren<UICommsButtons>(true);
        inbox = root->GetComponentInChildren<UIBulletinInbox>(true);
        viewer = root->GetComponentInChildren<UIBulletin>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(store && menu && inbox && viewer);
        Step();
    }

    // The inbox has a fixed set of rows and switches off those it does not need, so the active
    // ones are what the player sees. Null entries are skipped and row order is kept. The result is
    // a snapshot: call it again after the inbox has been refilled.
    std::vector<UIBulletinItem*> ShownRows() const {
        std::vector<UIBulletinItem*> out;
        for (const auto& ref : inbox->inboxBulletinItems)
            if (ref && ref->gameObject()->activeSelf()) out.push_back(ref.get());
        return out;
    }

    engine::SceneObject* root = nullptr;
    BulletinControl* store = nullptr;
    UICommsButtons* menu = nullptr;
    UIBulletinInbox* inbox = nullptr;
    UIBulletin* viewer = nullptr;
};

TEST_F(UIBulletinScreensTest, AnEmptyCategoryNameOpensTheJusticeInbox) {
    store->AddBulletin(Make("One"));
    menu->categories = {"", "ColonyTimes"};
    menu->ClickCategory1();
    Step(20);
    EXPECT_EQ(inbox->lastCategory, "Justice");
    EXPECT_TRUE(inbox->isActivated());
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->title->text(), "One");
    // The only bulletin in the store is filed under Justice, so this category has nothing to list.
    // The rows must change within the call, as no frame is stepped before the check.
    menu->ClickCategory2();
    EXPECT_TRUE(ShownRows().empty()) << "a category without bulletins hides every row";
}

TEST_F(UIBulletinScreensTest, MoreBulletinsThanRowsListTheFirstInOrderOfArrival) {
    // The row count comes from the template, so the test survives a change to it. With 5 rows, B0
    // to B6 would be added and B0 to B4 shown, leaving the two latest without a row.
    const size_t rows = inbox->inboxBulletinItems.size();
    ASSERT_GE(rows, 3u);
    for (size_t i = 0; i < rows + 2; ++i) store->AddBulletin(Make("B" + std::to_string(i)));
    inbox->ShowInboxView("Justice");
    const auto shown = ShownRows();
    ASSERT_EQ(shown.size(), rows);
    for (size_t i = 0; i < rows; ++i) EXPECT_EQ(shown[i]->title->text(), "B" + std::to_string(i));
}

TEST_F(UIBulletinScreensTest, BackFromAnUnreadBulletinShowsItsRowRead) {
    store->AddBulletin(Make("Wanted"));
    inbox->ShowInboxView("Justice");
    Step(20);
    // at(0) throws if no row is shown, where an index would read past the end.
    UIBulletinItem* row = ShownRows().at(0);
    EXPECT_TRUE(row->unreadImage->gameObject()->activeSelf());
    const engine::Color unread = inbox->GetColourForCategory("Justice", true);
    EXPECT_EQ(row->background->color(), unread);
    row->Click();
    Step(20);
    EXPECT_TRUE(viewer->isActivated());
    EXPECT_FALSE(inbox->isActivated());
    // Opening the bulletin changes the store's own entry, and the inbox reads that entry when it
    // comes back.
    EXPECT_FALSE(store->GetBulletins()[0]->isUnread);
    menu->buttonBack->clickEvents.Invoke();  // the viewer's back
    Step(20);
    EXPECT_TRUE(inbox->isActivated());
    EXPECT_FALSE(viewer->isActivated());
    // Rows are fetched again because the inbox has been shown anew and may have filled them
    // differently.
    row = ShownRows().at(0);
    EXPECT_FALSE(row->unreadImage->gameObject()->activeSelf());
    EXPECT_EQ(row->background->color(), inbox->GetColourForCategory("Justice", false));
    // Guards the check above it: if both states had the same colour, that one would pass without
    // the row having changed.
    EXPECT_NE(row->background->color(), unread);
    menu->buttonBack->clickEvents.Invoke();  // now the inbox's back: inbox and menu close
    Step(20);
    EXPECT_FALSE(inbox->isActivated());
    EXPECT_FALSE(menu->isActivated());
}

TEST_F(UIBulletinScreensTest, AViewerIdWithNoLayoutShowsNoneAndLeavesTheBulletinUnread) {
    auto b = Make("Odd");
    b->viewerID = "NoSuchLayout";
    store->AddBulletin(b);
    viewer->ShowBulletinView(b.get());
    for (const auto& t : viewer->templates) EXPECT_FALSE(t->gameObject()->activeSelf());
    // No layout was populated, so nothing marked the bulletin read, and it still counts as new in
    // the inbox.
    EXPECT_TRUE(b->isUnread);
}

// A layout built small: a body box and two overflow boxes, two pictures, one custom text.
class UIBulletinTemplateTest : public testing_support::GameWorldFixture {
protected:
    // Makes a text of fixed size. At font size 16 a box of 200 by 40 shows only a little text,
    // which is what forces a long body into the overflow boxes.
    engine::Text* Box(engine::SceneObject* parent, const std::string& name, float w, float h) {
        auto* o = engine::SceneObject::Create(name, parent);
        auto* r = o->AddComponent<engine::RectTransform>();
        r->SetSizeDelta({w, h});
        auto* t = o->AddComponent<engine::Text>();
        t->SetFontSize(16);
        return t;
    }
    void SetUp() override {
        GameWorldFixture::SetUp();
        storeObject = engine::SceneObject::Create("Store");
        storeObject->AddComponent<BulletinControl>();
        auto* canvasObject = engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        layoutObject = engine::SceneObject::Create("Layout", canvasObject);
        layoutObject->AddComponent<engine::RectTransform>();
        engine::Text* body = Box(layoutObject, "Body", 200, 40);
        more1 = Box(layoutObject, "More1", 200, 40);
        more2 = Box(layoutObject, "More2", 200, 40);
        bodyText = body->gameObject()->AddComponent<UIBulletinText>();
        bodyText->useBodyText = true;
        // The order of this list is the order in which the text flows on: body, then more1, then
        // more2.
        bodyText->overflows = {more1, more2};
        custom = Box(layoutObject, "Custom", 200, 40);
        // Gives the box visible text beforehand, so a test can tell a cleared box from one that
        // was never touched.
        custom->SetText("placeholder");
        custom->gameObject()->AddComponent<UIBulletinText>()->customLookup = "Name";
        // Created in reverse on purpose: pictures[0] asks for image 1 and pictures[1] for image 0,
        // so a layout that went by element order instead of imageIndex would be caught.
        for (int index : {1, 0}) {
            auto* o = engine::SceneObject::Create("Picture" + std::to_string(index), layoutObject);
            o->AddComponent<engine::RectTransform>();
            pictures.push_back(o->AddComponent<engine::Image>());
            o->AddComponent<UIBulletinImage>()->imageIndex = index;
        }
        // Added last, once the texts and pictures exist beneath it, since nothing here hands them
        // to it.
        layout = layoutObject->AddComponent<UIBulletinTemplate>();
        Step();
    }

    engine::SceneObject* storeObject = nullptr;
    engine::SceneObject* layoutObject = nullptr;
    UIBulletinTemplate* layout = nullptr;
    UIBulletinText* bodyText = nullptr;
    engine::Text *more1 = nullptr, *more2 = nullptr, *custom = nullptr;
    std::vector<engine::Image*> pictures;
};

TEST_F(UIBulletinTemplateTest, ALongBodyFlowsThroughTheOverflowBoxesInOrder) {
    // A copy of its own, since the shared bulletin from Make is gone after this statement. It has
    // to outlive the frames stepped after Populate, which receives only a pointer to it.
    Bulletin b = *Make("Long");
    b.textResourcePath = "Bulletins/Text/News-ColonyTimes01";  // far more than three small boxes hold
    b.imageResourcePaths =
        std::vector<std::string>{"Sprites/Bulletins/WantedVane", "Sprites/Bulletins/NewsPumps"};
    b.customData = std::map<std::string, std::string>{{"Name", "Orrin"}};
    layout->Populate(&b);
    // The split depends on how many characters each box really shows, so the boxes are read only
    // after some frames have passed.
    Step(30);
    const std::string whole = BulletinControl::Localized("Bulletin/News/ColonyTimes01/Body");
    const std::string& first = bodyText->gameObject()->GetComponent<engine::Text>()->text();
    ASSERT_FALSE(more1->text().empty());
    ASSERT_FALSE(more2->text().empty());
    // The body box keeps the full text and merely shows less of it; only the overflow boxes
    // receive a cut string.
    EXPECT_EQ(first, whole);
    // Each box holds the rest of the one before it, from where that one stopped showing.
    const size_t shown0 =
        static_cast<size_t>(bodyText->gameObject()->GetComponent<engine::Text>()->visibleCharacterCount());
    // If the body showed 60 characters, more1 would start at character 60; if more1 then showed
    // 50, more2 would start at character 110 of the whole.
    EXPECT_EQ(more1->text(), whole.substr(shown0));
    const size_t shown1 = static_cast<size_t>(more1->visibleCharacterCount());
    EXPECT_EQ(more2->text(), more1->text().substr(shown1));
    EXPECT_LT(more2->visibleCharacterCount(), static_cast<int>(more2->text().size()))
        << "the rest stays unseen";
    EXPECT_EQ(custom->text(), "Orrin");
    // Element order is 1 then 0: the first shows the second picture.
    ASSERT_TRUE(pictures[0]->sprite() && pictures[1]->sprite());
    // Rules out both pictures having ended up with one and the same sprite.
    EXPECT_NE(pictures[0]->sprite(), pictures[1]->sprite());
    EXPECT_EQ(pictures[1]->sprite(), engine::Assets::Get<engine::Sprite>("Sprites/Bulletins/WantedVane"));
    // Populate was called without a viewer here, so the read mark comes from the layout.
    EXPECT_FALSE(b.isUnread);
}

TEST_F(UIBulletinTemplateTest, MissingValuesShowNothingAndOutsidePathsAreNotLoaded) {
    Bulletin b = *Make("Short");
    b.textResourcePath = "Scenes/Start";  // outside the bulletin folder
    // One path for two pictures: index 0 meets a path that is refused, and index 1 finds no entry,
    // which gives the message about insufficient images.
    b.imageResourcePaths = std::vector<std::string>{"Sprites/Shop/SocketEmpty"};
    // The capture has to exist before Populate for its messages to be caught.
    engine::LogCapture log;
    layout->Populate(&b);
    Step(30);
    EXPECT_TRUE(log.Contains("no asset found."));
    EXPECT_TRUE(log.Contains("Tried to lookup an image resource, but Bulletin has insufficient images."));
    EXPECT_EQ(bodyText->gameObject()->GetComponent<engine::Text>()->text(), "");
    EXPECT_EQ(custom->text(), "") << "a key the bulletin lacks shows nothing, not the layout's placeholder";
    EXPECT_FALSE(pictures[1]->sprite()) << "a picture outside the bulletin folder is not loaded";
}

}  // namespace
