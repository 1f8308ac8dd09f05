// The map's comms screens: the comms menu (chat and four category buttons, a shared back button), the inbox
// of one category (a fixed set of rows) and the viewer that shows one bulletin in the layout it names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "save/Bulletin.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIBulletinTemplate;
class UIButtonSimple;

class UICommsButtons : public UITransition, public engine::SceneSingleton<UICommsButtons> {
public:
    engine::Ref<UIButtonSimple> buttonChat, buttonBack, buttonCat1, buttonCat2, buttonCat3, buttonCat4;
    // The categories of buttons 1 to 4, in order.
    std::vector<std::string> categories;

    static UICommsButtons* instance() { return engine::SceneSingleton<UICommsButtons>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Activate() override { UITransition::Activate(); }

    void ClickChat();
    void ClickCategory1() { ClickCategory(0); }
    void ClickCategory2() { ClickCategory(1); }
    void ClickCategory3() { ClickCategory(2); }
    void ClickCategory4() { ClickCategory(3); }

private:
    void ClickCategory(size_t index);
};

class UIBulletinItem : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> unreadImage;
    engine::Ref<engine::Image> background;

    void Populate(Bulletin* input);
    void Hide();
    void Click();
    Bulletin* bulletinRef() const { return bulletin; }

private:
    // The record lives in the bulletin store for the map scene's life.
    Bulletin* bulletin = nullptr;
};

class UIBulletinInbox : public UITransition, public engine::SceneSingleton<UIBulletinInbox> {
public:
    struct CategoryColour {
        std::string category;
        engine::Color color = engine::Color::white();
    };

    static constexpr const char* kDefaultCategory = "Justice";

    std::vector<CategoryColour> readCategoryColors;
    std::vector<CategoryColour> unreadCategoryColors;
    engine::Color defaultColour = engine::Color::white();
    std::string lastCategory;
    std::vector<engine::Ref<UIBulletinItem>> inboxBulletinItems;

    static UIBulletinInbox* instance() { return engine::SceneSingleton<UIBulletinInbox>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Deactivate() override { UITransition::Deactivate(); }

    void ShowInboxView(std::string category);
    void ShowNoBulletins();
    void ClickInboxBackButton();
    engine::Color GetColourForCategory(const std::string& category, bool unread) const;
};

class UIBulletin : public UITransition, public engine::SceneSingleton<UIBulletin> {
public:
    std::vector<engine::Ref<UIBulletinTemplate>> templates;

    static UIBulletin* instance() { return engine::SceneSingleton<UIBulletin>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Activate() override { UITransition::Activate(); }

    void ShowBulletinView(Bulletin* bulletinToShow);
    void ClickBulletinBackButton();
};

}  // namespace game
