// MapPowerShortcuts: the two roads into the power and information screens.
#include "shops/MapPowerShortcuts.h"

#include "campaign/MapIntroPages.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "save/SaveControl.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerShop.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Hooks two map buttons to static openers and keeps the pair out of sight while a map intro page
// is showing. Update decides the visibility, while the openers work through the screens'
// singletons and need no object of this class, so other code can call them too. Each opener skips
// a screen that is absent or already activated.
void MapPowerShortcuts::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = justiceButton.get()) b->clickEvents.Add(&MapPowerShortcuts::OpenPowerShop);
    if (UIButtonSimple* b = infoButton.get()) b->clickEvents.Add(&MapPowerShortcuts::OpenCharacterInfo);
}

void MapPowerShortcuts::Update() {
    // Hidden while the map's intro pages cover it, so their buttons stay the only ones.
    bool covered = false;
    // One showing page is enough to count as covered; with no pages in the world the buttons show.
    for (MapIntroPages* intro : engine::World::Current().FindObjectsOfType<MapIntroPages>())
        covered |= intro->isShowing();
    // Comparing with isActivated() makes this act on a change only, not restart the transition on
    // each call.
    if (covered && isActivated())
        Deactivate();
    else if (!covered && !isActivated())
        Activate();
}

void MapPowerShortcuts::OpenPowerShop() {
    // Stored apart from the opening, so a press counts as a visit even when the shop is already
    // open.
    if (SaveControl* save = SaveControl::instance()) save->SaveTimeDateVisitedPowerShop();
    if (UIPowerShop* shop = UIPowerShop::instance(); shop && !shop->isActivated()) shop->Activate();
}

void MapPowerShortcuts::OpenCharacterInfo() {
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    if (switcher && !switcher->isActivated())
        switcher->Activate(PlayerType::Undefined,
                           UITransitionCharacterSwitcher::CharacterBackground::General);
    if (UIInfoNavBar* bar = UIInfoNavBar::instance(); bar && !bar->isActivated()) bar->Activate();
    if (UIGeneralInfo* summary = UIGeneralInfo::instance(); summary && !summary->isActivated())
        summary->Activate();
}

VQZ_COMPONENT(MapPowerShortcuts, UITransition) {
    VQZ_FIELDS(r, justiceButton, infoButton);
}

}  // namespace game
