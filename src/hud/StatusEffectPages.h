// StatusEffectPages: what the enemy status panel and the status-effects screen share: a character's pages
// (its status effects in its holder's order, then its temporary immunities, then the kinds of attack it takes
// nothing from for good, each with how it is beaten), each page's texts and icon,
// the duration and page-count texts, the wrapping page steps and the fade of the page elements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/DamageImmunities.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;
class PersistentStateControl;
class PersistentTargetedEffect;

struct StatusEffectPage {
    std::string name;
    std::string description;
    std::string duration;
    std::shared_ptr<engine::Sprite> icon;
};

class StatusEffectPages {
public:
    // Takes the character's pages as they are now; nothing without a holder.
    void Read(CharacterStateControl* character);
    int numEffects() const { return effectCount; }
    int numImmunities() const { return immunityCount; }
    int numLastingImmunities() const { return static_cast<int>(lasting.size()); }
    int count() const { return effectCount + immunityCount + numLastingImmunities(); }
    // The page, or false when the index is outside both ranges or its entry is gone.
    bool Page(int index, StatusEffectPage& out) const;

    // −1: empty; below 2: "Effect/1RoundRemaining"; else "Effect/XRoundsRemaining" with "#" = d.
    static std::string DurationText(int rounds);
    // "1 of 3".
    static std::string PageText(int index, int count);
    // The page line with no pages to count ("- of -").
    static std::string NoPageText();
    // Next and previous with wrapping; a list without pages keeps the index.
    static int Next(int index, int count);
    static int Prev(int index, int count);

private:
    engine::Ref<PersistentStateControl> holder;
    std::vector<engine::Ref<PersistentTargetedEffect>> effects;
    int effectCount = 0;
    int immunityCount = 0;
    std::vector<DamageImmunity> lasting;
};

// Sets the alpha of every text and image, colours kept.
void SetFadeAlpha(const std::vector<engine::Ref<engine::Text>>& texts,
                  const std::vector<engine::Ref<engine::Image>>& images, float alpha);

}  // namespace game
