// Perk: one node of a character's talent tree: its line and level, what a purchase costs and what it adds
// to the character's stored record, its save name and texts, and its place in the tree (dependencies,
// lock and purchase state).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SceneObject;
}  // namespace engine

namespace game {

struct CharacterInfo;
class UIButtonSimpleAnim;
class UILineRenderer;
class PerkControl;

namespace perk_detail {
VQZ_ENUM(PerkType, HP = 0, Regen = 1, BoostStrength = 2, BoostAgility = 3, BoostVitality = 4, BoostWill = 5,
         ChannelVitality = 6, ChannelWill = 7, ChannelAgility = 8, ChannelStrength = 9, OverchargeBoost = 10,
         PowerMastery = 11, SwiftJustice = 12, ZerididResistance = 13, Harvester = 14, SpecialRose = 15,
         SpecialWolf = 16, SpecialDoc = 17, SpecialSeven = 18)
}

class Perk : public engine::Component {
public:
    using PerkType = perk_detail::PerkType;

    static constexpr const char* perkHighlightColorString = "<color=#FFD95FFF>";
    static constexpr int perkStatBoostAmount = 3;
    static constexpr int channelStatBoostAmount = 1;
    static constexpr int HPGainedPerPerkEasyBonus = 20;
    static constexpr int kNoPerkCost = 1000000;

    PerkType perkType = PerkType::HP;
    int perkLevel = 1;
    bool locked = true;
    bool purchased = false;
    std::vector<engine::Ref<Perk>> dependencies;  // one of which must be bought first
    // Line i joins the node to dependency i; the tree makes them when none are set.
    std::vector<engine::Ref<UILineRenderer>> dependantConnections;
    engine::Ref<UILineRenderer> independentConnection;  // optional, from a root toward the top
    std::shared_ptr<engine::Sprite> iconHarvestor, iconHitPoints, iconPowerMastery, iconRegen,
        iconStatsGeneric, iconTileChannel, iconJustice, iconSpecial;
    engine::Ref<engine::Image> imageIcon, imageBackground, imageBackgroundSelected;
    engine::Color colorLocked{0.25f, 0.25f, 0.28f, 1.0f};
    engine::Color colorHP{0.86f, 0.24f, 0.26f, 1.0f}, colorRegen{0.35f, 0.8f, 0.45f, 1.0f};
    engine::Color colorBoostStrength{0.9f, 0.45f, 0.2f, 1.0f}, colorBoostAgility{0.3f, 0.75f, 0.9f, 1.0f},
        colorBoostVitality{0.85f, 0.3f, 0.5f, 1.0f}, colorBoostWill{0.6f, 0.4f, 0.9f, 1.0f};
    engine::Color colorChannelVitality{0.9f, 0.35f, 0.55f, 1.0f}, colorChannelWill{0.55f, 0.45f, 0.95f, 1.0f},
        colorChannelAgility{0.35f, 0.8f, 0.95f, 1.0f}, colorChannelStrength{0.95f, 0.55f, 0.25f, 1.0f};
    engine::Color colorOverchargeBoost{0.95f, 0.85f, 0.3f, 1.0f}, colorPowerMastery{0.4f, 0.6f, 1.0f, 1.0f},
        colorSwiftJustice{1.0f, 0.8f, 0.35f, 1.0f}, colorZerididResistance{0.5f, 0.9f, 0.3f, 1.0f},
        colorHarvester{0.3f, 0.9f, 0.75f, 1.0f}, colorSpecial{1.0f, 0.6f, 0.85f, 1.0f};
    engine::Ref<UIButtonSimpleAnim> buttonSimpleAnim;

    const std::string& PerkName();
    static std::string GetPerkName(PerkType perkType, int perkLevel, bool nameOnly);
    static std::string GetPerkLocalisedName(PerkType perkType, int perkLevel, bool nameOnly);
    static std::string FormatPerkLevel(int level);
    static PerkCategory GetCategory(PerkType perkType);
    static int GetPerkLevel(const Perk& perk, const CharacterInfo& info);
    static int HPGainedPerPerk();
    // The line's cost at the character's level, clamped to the table's last entry.
    int GetPurchaseCost(const CharacterInfo& info) const;
    // One purchase of the line on the stored record of the character.
    void ApplyPerkEffects(PlayerType character, bool save) const;
    void SetGameobjectNameFromType();
    // The talent screen's title (name only), description and details of the node for the character's record.
    static void GetPerkDescription(const Perk& perk, const CharacterInfo& characterInfo, std::string& title,
                                   std::string& description, std::string& details);
    // Logs every line whose save name differs from its translated name.
    static void DebugComparePerkNamestoLocalized();

    // Stores the tree, listens to the button, hides the highlight, sets the look and, when the node has no
    // lines yet, draws one to each dependency from the tree's line template.
    virtual void Init(PerkControl* control);
    void Clicked();
    void ActivatedInUI();
    void DeactivatedInUI();
    void SetButtonInteractable(bool value);
    // Icon and background by line and by locked, bought or open.
    void SetSprite();
    // Each line is unlocked-coloured when both of its ends are open; the top line follows the node.
    void EvaluateLinkColors();
    std::vector<engine::Vec3> GetDependentPathAsTransforms(int index) const;
    std::vector<engine::Vec3> GetIndependentPathAsTransforms() const;
    // The line colour of the node's type; the locked colour for a type outside the lines.
    engine::Color LineColour() const;
    PerkControl* perkControl() const;

private:
    int defaultPerkTokenCost = 4;
    std::string perkName;
    engine::Ref<PerkControl> m_control;
    engine::Ref<UIButtonSimpleAnim> m_listenedButton;
    engine::HandlerId m_clickHandler = 0;
};

}  // namespace game
