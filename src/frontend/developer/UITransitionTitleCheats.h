// The developer build's cheat screen on the title: unlock chapters and their levels, give resources, and
// clear the achievements or every stored byte. A player's build has none of it.
#pragma once

#ifdef VQZ_DEVELOPER_BUILD

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UITransitionTitleCheats : public UITransition, public engine::SceneSingleton<UITransitionTitleCheats> {
public:
    engine::Ref<UIButtonSimple> BackButton, UnlockChapter1LevelsButton, UnlockChapter2Button,
        UnlockChapter2LevelsButton, UnlockChapter3Button, UnlockChapter3LevelsButton, UnlockChapter4Button,
        UnlockChapter4LevelsButton, FreeTokensButton, FreeCoinsButton, FreeGemShardsButton,
        MakeAllChaptersAvailable, MakeCh2Available, MakeCh3Available, MakeCh4Available,
        ClearAchievementsButton, ClearAllDataButton;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;

    void HandleBack() { Deactivate(); }
    void HandleUnlockChapter(int chapter);
    void HandleUnlockChapterLevels(int chapter);
    void UnlockChapterLevels(int chapter);
    void HandleFreeTokens();
    void HandleFreeCoins();
    void HandleFreeGemShards();
    void HandleMakeAllChaptersAvailable();
    void HandleMakeChapterAvailable(int chapter);
    void HandleClearAchievements();
    void HandleClearAllData();

    // 11234 as "11,234" in English, "11.234" in German, "11 234" in French.
    static std::string GroupedNumber(int value);
};

}  // namespace game

#endif
