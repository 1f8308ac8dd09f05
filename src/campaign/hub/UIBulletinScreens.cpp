// The comms menu, the inbox and the bulletin viewer, and the back button they share.
#include "campaign/hub/UIBulletinScreens.h"

#include "campaign/UIPartyConversation.h"
#include "campaign/hub/BulletinControl.h"
#include "campaign/hub/UIBulletinTemplate.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"

// Moves the player between the comms menu, the inbox list and the bulletin viewer. A category
// button opens the inbox, which fills its rows from BulletinControl; clicking a row hands its
// bulletin to the viewer, which shows the layout matching the bulletin's viewerID. Inbox and
// viewer close each other as they open, and each points the menu's single back button at its own
// handler. Going back from the viewer reopens the inbox at lastCategory, and going back from the
// inbox closes the menu too.
VQZ_STRUCT(game::UIBulletinInbox::CategoryColour, category, color)

namespace game {

namespace {

// Open on an active object: the screens close each other only when there is something to close.
bool IsOpen(const UITransition* screen) {
    return screen && screen->enabled() && screen->gameObject()->activeInHierarchy() && screen->isActivated();
}

}  // namespace

// ---- UICommsButtons ----

void UICommsButtons::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = buttonChat.get()) b->clickEvents.Add(this, &UICommsButtons::ClickChat);
    if (UIButtonSimple* b = buttonCat1.get()) b->clickEvents.Add(this, &UICommsButtons::ClickCategory1);
    if (UIButtonSimple* b = buttonCat2.get()) b->clickEvents.Add(this, &UICommsButtons::ClickCategory2);
    if (UIButtonSimple* b = buttonCat3.get()) b->clickEvents.Add(this, &UICommsButtons::ClickCategory3);
    if (UIButtonSimple* b = buttonCat4.get()) b->clickEvents.Add(this, &UICommsButtons::ClickCategory4);
}

void UICommsButtons::ClickChat() {
    if (UIBulletinInbox* inbox = UIBulletinInbox::instance(); IsOpen(inbox)) inbox->Deactivate();
    if (UIBulletin* viewer = UIBulletin::instance(); IsOpen(viewer)) viewer->Deactivate();
    Deactivate();
    if (UIPartyConversation* chat = UIPartyConversation::instance()) chat->Activate();
}

void UICommsButtons::ClickCategory(size_t index) {
    UIBulletinInbox* inbox = UIBulletinInbox::instance();
    if (!inbox) return;
    // An index past the configured categories sends an empty name, which ShowInboxView turns into
    // the default category.
    inbox->ShowInboxView(index < categories.size() ? categories[index] : std::string());
}

// ---- UIBulletinItem ----

void UIBulletinItem::Populate(Bulletin* input) {
    // The row keeps a bare pointer and Click uses it later, so the bulletin must stay alive for as
    // long as the row can be clicked.
    bulletin = input;
    gameObject()->SetActive(true);
    if (!input) return;
    if (engine::Text* t = title.get())
        t->SetText(BulletinControl::Localized(input->bulletinTitle.value_or("")));
    // Shown by its object, not by its enabled flag: the inbox's own show enables every graphic it gathered.
    if (engine::Image* mark = unreadImage.get()) mark->gameObject()->SetActive(input->isUnread);
    if (engine::Image* back = background.get())
        if (UIBulletinInbox* inbox = UIBulletinInbox::instance())
            back->SetColor(
                inbox->GetColourForCategory(input->bulletinCategory.value_or(""), input->isUnread));
}

void UIBulletinItem::Hide() {
    gameObject()->SetActive(false);
}

void UIBulletinItem::Click() {
    if (UIBulletin* viewer = UIBulletin::instance()) viewer->ShowBulletinView(bulletin);
}

// ---- UIBulletinInbox ----

void UIBulletinInbox::Awake() {
    inboxBulletinItems.clear();
    // The order in which the rows are gathered is the order in which bulletins fill them.
    for (UIBulletinItem* item : GetComponentsInChildren<UIBulletinItem>())
        inboxBulletinItems.emplace_back(item);
    UITransition::Awake();
}

void UIBulletinInbox::ShowInboxView(std::string category) {
    if (category.empty()) category = kDefaultCategory;
    // Remembered so that the viewer's back button can return to the same list.
    lastCategory = category;
    // Activation comes before the rows are filled, so what Populate and Hide set on them is
    // applied last.
    Activate();
    // The back button is shared, so its handler is assigned afresh on each opening; otherwise it
    // would still act for the viewer after a return to the inbox.
    if (UICommsButtons* menu = UICommsButtons::instance())
        if (UIButtonSimple* back = menu->buttonBack.get())
            back->clickEvents.Assign(this, &UIBulletinInbox::ClickInboxBackButton);
    if (UIBulletin* viewer = UIBulletin::instance(); IsOpen(viewer)) viewer->Deactivate();
    BulletinControl* store = BulletinControl::Instance();
    const auto* list = store ? store->GetBulletinsForCategory(category) : nullptr;
    if (!list || list->empty()) {
        ShowNoBulletins();
        return;
    }
    // The rows are a fixed set. With 5 rows, 2 bulletins fill rows 0 and 1 and hide the rest,
    // while 8 bulletins show only the first 5.
    for (size_t i = 0; i < inboxBulletinItems.size(); ++i) {
        UIBulletinItem* row = inboxBulletinItems[i].get();
        if (!row) continue;
        if (i < list->size())
            row->Populate((*list)[i].get());
        else
            row->Hide();
    }
}

void UIBulletinInbox::ShowNoBulletins() {
    for (const auto& ref : inboxBulletinItems)
        if (UIBulletinItem* row = ref.get()) row->Hide();
}

void UIBulletinInbox::ClickInboxBackButton() {
    Deactivate();
    if (UICommsButtons* menu = UICommsButtons::instance()) menu->Deactivate();
}

engine::Color UIBulletinInbox::GetColourForCategory(const std::string& category, bool unread) const {
    // The read state picks the list, then the first entry with the category's name wins; a
    // category without an entry gets defaultColour.
    for (const CategoryColour& entry : unread ? unreadCategoryColors : readCategoryColors)
        if (entry.category == category) return entry.color;
    return defaultColour;
}

// ---- UIBulletin ----

void UIBulletin::Awake() {
    templates.clear();
    for (UIBulletinTemplate* t : GetComponentsInChildren<UIBulletinTemplate>()) templates.emplace_back(t);
    UITransition::Awake();
}

void UIBulletin::ShowBulletinView(Bulletin* bulletinToShow) {
    // Checked before anything changes, so a row without a bulletin leaves the inbox and the back
    // button as they were.
    if (!bulletinToShow) return;
    if (UICommsButtons* menu = UICommsButtons::instance())
        if (UIButtonSimple* back = menu->buttonBack.get())
            back->clickEvents.Assign(this, &UIBulletin::ClickBulletinBackButton);
    if (UIBulletinInbox* inbox = UIBulletinInbox::instance(); IsOpen(inbox)) inbox->Deactivate();
    Activate();
    engine::Log::Info("about to show a bulletin!");
    const std::string viewer = bulletinToShow->viewerID.value_or("");
    engine::Log::Info("{}", viewer);
    for (const auto& ref : templates) {
        UIBulletinTemplate* layout = ref.get();
        if (!layout) continue;
        // The name must match exactly. Layouts that do not match are switched off, which also
        // clears the one used for the previous bulletin; if none matches, no layout is shown.
        const bool match = layout->templateName == viewer;
        layout->gameObject()->SetActive(match);
        if (match) layout->Populate(bulletinToShow);
    }
}

void UIBulletin::ClickBulletinBackButton() {
    engine::Log::Info("bulletin. clickback");
    // The viewer closes first; ShowInboxView then reads the list from the store again, so the rows
    // reflect its present state, and takes the back button over for the inbox.
    Deactivate();
    if (UIBulletinInbox* inbox = UIBulletinInbox::instance()) inbox->ShowInboxView(inbox->lastCategory);
}

VQZ_COMPONENT(UICommsButtons, UITransition) {
    VQZ_FIELDS(r, buttonChat, buttonBack, buttonCat1, buttonCat2, buttonCat3, buttonCat4, categories);
    r.Operation("Activate", &UICommsButtons::Activate);
    r.Operation("Deactivate", &UICommsButtons::Deactivate);
}

VQZ_COMPONENT(UIBulletinItem, engine::Component) {
    VQZ_FIELDS(r, title, unreadImage, background);
    r.Operation("Click", &UIBulletinItem::Click);
}

VQZ_COMPONENT(UIBulletinInbox, UITransition) {
    VQZ_FIELDS(r, readCategoryColors, unreadCategoryColors, defaultColour);
}

VQZ_COMPONENT(UIBulletin, UITransition) {}

}  // namespace game
