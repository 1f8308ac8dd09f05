// UISlotWheelControl: the spin from the reels coming up to the machine closing, its grading and its damage.
#include "hud/UISlotWheelControl.h"

#include <cmath>

#include "characters/CharacterStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "hud/UISlotWheel.h"
#include "save/SaveControl.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Runs one slot machine spin from start to damage figure. SpinWheelRoutine drives the order: reels
// spin freely until a press, each is sent to a rigged or random stop, and once they have stopped
// their results are copied, graded by CreateResult and turned into damage by
// CalcTotalAttackDamage. The grade, school and context live in members that the later steps read,
// so a step moved ahead of the one that fills them would work on the last spin's values. The texts
// are filled before the result is shown, and the running flag drops only after the screen has been
// told to close.
constexpr float kAutoSpinDegreesPerSecond = 1700.0f;
constexpr float kResultSeconds = 3.5f;
// Serves both as the number of school values counted in CreateResult and as the bound for rigged
// section indexes, so a change here affects both.
constexpr int kSchools = 5;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.get()) o->SetActive(on);
}

// Builds the localization key from grade and school. Jackpot, TwoPair and Nothing ignore the
// school.
const char* ResultTerm(UISlotWheelControl::Result grade, SpecialType school) {
    using Result = UISlotWheelControl::Result;
    switch (grade) {
        case Result::Jackpot:
            return "SlotMachine/Jackpot";
        case Result::TwoPair:
            return "SlotMachine/PairedFate";
        case Result::Nothing:
            return "SlotMachine/LuckOut";
        case Result::FourOfAKind:
            switch (school) {
                case SpecialType::Health:
                    return "SlotMachine/BeatingHeart";
                case SpecialType::Will:
                    return "SlotMachine/SoulMirror";
                case SpecialType::Melee:
                    return "SlotMachine/GripOfFate";
                case SpecialType::Ranged:
                    return "SlotMachine/EyesOfTheAbyss";
                // Four Justice tiles never come here from CreateResult, which grades them as
                // Jackpot.
                default:
                    return "SlotMachine/LuckOut";
            }
        case Result::ThreeOfAKind:
            switch (school) {
                case SpecialType::Health:
                    return "SlotMachine/HeartQuake";
                case SpecialType::Will:
                    return "SlotMachine/SoulJunction";
                case SpecialType::Melee:
                    return "SlotMachine/GripOfShadow";
                case SpecialType::Ranged:
                    return "SlotMachine/TriLobedEye";
                case SpecialType::Justice:
                    return "SlotMachine/PathOfJustice";
            }
            break;
        case Result::OnePair:
            switch (school) {
                case SpecialType::Health:
                    return "SlotMachine/RadiantHeart";
                case SpecialType::Will:
                    return "SlotMachine/SoulShield";
                case SpecialType::Melee:
                    return "SlotMachine/GripOfIron";
                case SpecialType::Ranged:
                    return "SlotMachine/EyesOfVictory";
                case SpecialType::Justice:
                    return "SlotMachine/ManifestJustice";
            }
            break;
    }
    return "SlotMachine/LuckOut";
}

// Trims the six decimals that to_string writes: 2.5 becomes "2.500000" and then "2.5", while 5
// becomes "5." and then "5". The decimal point stops the loop, so zeros of the whole part survive.
std::string DecimalText(float value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

void UISlotWheelControl::Awake() {
    // A wrong count is logged but does not stop the setup. Later loops go by the real size of the
    // list, and only the first kWheels results are graded.
    if (slotWheels.size() != kWheels)
        engine::Log::Error("EXPECTING 4 SLOT WHEELS IN UISLOTWHEELCONTROL! THIS WILL BREAK THINGS!");
    for (const auto& wheel : slotWheels)
        if (UISlotWheel* w = wheel.get()) w->Init();
    transform().SetLocalPosition({0, 0, 0});
}

// True only in the frame in which a press begins, so holding a button or finger down does not
// count again.
bool UISlotWheelControl::Pressed() {
    return engine::Input::GetMouseButtonDown(0) || engine::Input::GetButtonDown("Submit") ||
           (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

engine::Routine UISlotWheelControl::SpinUntilTapped() {
    for (int n = 0; n < static_cast<int>(slotWheels.size()); ++n) {
        // The waits add up because they run one after another: four reels start at 0, 0.1, 0.3 and
        // 0.6 seconds.
        if (n > 0) co_await engine::WaitSeconds{static_cast<float>(n) * 0.1f};
        if (UISlotWheel* wheel = slotWheels[n].get()) {
            wheel->StartRoutine(wheel->ScaleUp(), "ScaleUp");
            wheel->AutoSpin(kAutoSpinDegreesPerSecond);
        }
    }
    SetActive(instructionsTrigger, true);
    tapWaiting = true;
    // Presses while the reels come up were before this wait began, so they do not count.
    do {
        co_await engine::NextFrame{};
    } while (!Pressed());
    tapWaiting = false;
    co_await engine::NextFrame{};
    SetActive(instructionsTrigger, false);
    // The free spin must end before SpinMe, or Update would go on adding to the angle that the
    // stopping turn sets.
    for (const auto& wheel : slotWheels)
        if (UISlotWheel* w = wheel.get()) w->StopAutoSpinning();
}

// Returns how many leading reels share one section: 2 without a save or its key, 3 when enough
// minutes have passed and the roll succeeds, and 0 for an unrigged spin. With a probability of
// 0.25, a roll of 25 or less succeeds.
int UISlotWheelControl::RigFor(const SaveControl* save, int roll) const {
    if (!save || !save->ContainsKey(kFudgeKey)) return 2;
    if (save->GetMinutesSinceLastFudgedLuckyShot() >= fudgeRollEveryMinutes &&
        fudgeSuccessProb * 100.0f >= static_cast<float>(roll))
        return 3;
    return 0;
}

engine::Routine UISlotWheelControl::SpinWheelRoutine(engine::Ref<CharacterStateControl> shooter,
                                                     engine::Ref<CharacterStateControl> victim,
                                                     PowerContext powerContext) {
    running = true;
    context = powerContext;
    SetActive(luckyShotFace, context == PowerContext::LUCKY_SHOT);
    SetActive(magicBulletFace, context == PowerContext::MAGIC_BULLET);
    engine::Audio::PlaySound("LuckyShotSpinBegin");
    engine::Audio::PlaySound("LuckyShotClick");
    if (UITransition* screen = slotMachineTransition.get()) screen->Activate();
    // Reels missing from the list keep this Justice value and are graded with it.
    for (SpecialType& r : spinResult) r = SpecialType::Justice;

    co_await SpinUntilTapped();

    SaveControl* save = SaveControl::instance();
    // Only the draw of a chance rig is taken when one may happen: the first spin of a save draws nothing.
    const bool mayRoll = save && save->ContainsKey(kFudgeKey) &&
                         save->GetMinutesSinceLastFudgedLuckyShot() >= fudgeRollEveryMinutes;
    // Where no roll may happen, 100 only fills the argument: RigFor decides on the absent save or
    // key, or on the minutes, before it looks at the roll.
    const int rig = RigFor(save, mayRoll ? engine::Random::Range(0, 100) : 100);
    if (rig > 0) {
        // b and c are section indexes, not schools. The first rig reels get b and the others c, so
        // four reels give b b c c for 2 and b b b c for 3. If the reels list the same distinct
        // schools in the same order, those are two pairs and three of a kind. The redraw keeps c
        // different, as an equal one would make four alike.
        const int b = engine::Random::Range(0, kSchools);
        int c = engine::Random::Range(0, kSchools);
        while (c == b) c = engine::Random::Range(0, kSchools);
        for (int n = 0; n < static_cast<int>(slotWheels.size()); ++n)
            if (UISlotWheel* wheel = slotWheels[n].get()) wheel->SpinMe(n, n < rig ? b : c);
        if (save) save->FudgedLuckyShot();
    } else {
        for (int n = 0; n < static_cast<int>(slotWheels.size()); ++n)
            if (UISlotWheel* wheel = slotWheels[n].get()) wheel->SpinMe(n, -1);
    }

    // A reel that could not spin (no sections) counts as stopped, so the machine never waits forever.
    // A named awaiter: the compiler destroys a braced temporary with captures inside co_await twice.
    engine::WaitUntil stopped{[this] {
        for (const auto& wheel : slotWheels)
            if (const UISlotWheel* w = wheel.get(); w && w->usable() && !w->isComplete()) return false;
        return true;
    }};
    co_await stopped;
    // Bounded by both the result array and the list, so a longer or shorter list of reels cannot
    // run past either.
    for (int n = 0; n < kWheels && n < static_cast<int>(slotWheels.size()); ++n)
        if (const UISlotWheel* w = slotWheels[n].get()) spinResult[n] = w->spinResult();
    CreateResult();
    int baseDamage = 0;
    float scale = 1.0f;
    // Must follow CreateResult, which sets the grade. The shooter is looked up only now, after the
    // waits, and may be null, which gives a base damage of 0.
    totalAttackDamage = CalcTotalAttackDamage(shooter.get(), victim.get(), grade, baseDamage, scale);

    co_await engine::WaitSeconds{0.5f};
    if (engine::Text* text = resultText.get()) text->SetText(GetResultString());
    if (engine::Text* text = baseDamageText.get()) {
        std::string line;
        if (context == PowerContext::LUCKY_SHOT) {
            line = engine::Localization::Get("SlotMachine/LuckyShotDamage");
            // The translated line carries the markers: # is the base damage, @ the factor and %
            // the total. A base of 20 with three of a kind fills in 20, 2.5 and 50.
            line = engine::ReplaceAll(line, "#", std::to_string(baseDamage));
            line = engine::ReplaceAll(line, "@", DecimalText(scale));
            line = engine::ReplaceAll(line, "%", std::to_string(totalAttackDamage));
        } else {
            line = engine::ReplaceAll(engine::Localization::Get("SlotMachine/MagicBulletDamage"), "#",
                                      std::to_string(totalAttackDamage));
        }
        text->SetText(line);
    }
    SetActive(resultTrigger, true);

    float shown = 0.0f;
    // The result stays for 3.5 seconds or until a press, whichever comes first.
    while (shown < kResultSeconds && !Pressed()) {
        co_await engine::NextFrame{};
        shown += static_cast<float>(engine::Time::deltaTime());
    }

    for (int n = 0; n < static_cast<int>(slotWheels.size()); ++n)
        if (UISlotWheel* wheel = slotWheels[n].get())
            wheel->StartRoutine(wheel->HideWheel(static_cast<float>(n) * 0.1f, 0.3f), "HideWheel");
    SetActive(resultTrigger, false);
    if (UITransition* screen = slotMachineTransition.get()) screen->Deactivate();
    co_await engine::WaitSeconds{0.5f};
    running = false;
}

// Counts the reels per school and grades the counts. Melee, Melee, Will, Will gives two counts of
// 2 and so TwoPair, with both schools in resultsTypes in enum order and tileType holding the later
// one. With no match, tileType stays Justice.
void UISlotWheelControl::CreateResult() {
    for (int& r : results) r = 0;
    tileType = SpecialType::Justice;
    grade = Result::Nothing;
    resultsTypes.clear();
    int pairs = 0;
    for (SpecialType r : spinResult) {
        const int value = static_cast<int>(r);
        // Values outside the counted range are skipped, so they can't index past the counters.
        if (value >= 0 && value < kSchools) ++results[value];
    }
    for (int j = 0; j < kSchools; ++j) {
        const auto school = static_cast<SpecialType>(j);
        if (results[j] == 2) {
            tileType = school;
            resultsTypes.push_back(school);
            ++pairs;
        } else if (results[j] == 3) {
            grade = Result::ThreeOfAKind;
            tileType = school;
            resultsTypes.push_back(school);
            // With four reels, three or four alike leave no room for a pair, so the search can end
            // here.
            break;
        } else if (results[j] == 4) {
            grade = school == SpecialType::Justice ? Result::Jackpot : Result::FourOfAKind;
            tileType = school;
            resultsTypes.push_back(school);
            break;
        }
    }
    if (grade == Result::Nothing) {
        if (pairs == 1) grade = Result::OnePair;
        if (pairs == 2) grade = Result::TwoPair;
    }
    // Ends the spin sound that SpinWheelRoutine started, before the win or loss sound plays.
    engine::Audio::StopAllOfSound("LuckyShotSpinBegin");
    switch (grade) {
        case Result::Jackpot:
        case Result::FourOfAKind:
        case Result::ThreeOfAKind:
            engine::Audio::PlaySound("LuckyShotBigWin");
            break;
        case Result::OnePair:
        case Result::TwoPair:
            engine::Audio::PlaySound("LuckyShotLittleWin");
            break;
        case Result::Nothing:
            engine::Audio::PlaySound("LuckyShotNoWin");
            break;
    }
}

// Also returns the base and the factor through its reference arguments, for the damage text. The
// member context picks the rule: a lucky shot scales the shooter's attack value, while a magic
// bullet has fixed damage, ignores both characters and leaves the factor at 1.
int UISlotWheelControl::CalcTotalAttackDamage(CharacterStateControl* shooter, CharacterStateControl* victim,
                                              Result result, int& baseDamage, float& scaleFactor) const {
    baseDamage = 0;
    scaleFactor = 1.0f;
    if (context == PowerContext::LUCKY_SHOT) {
        switch (result) {
            case Result::Jackpot:
            case Result::FourOfAKind:
                scaleFactor = 5.0f;
                break;
            case Result::ThreeOfAKind:
                scaleFactor = 2.5f;
                break;
            case Result::TwoPair:
                scaleFactor = 1.75f;
                break;
            case Result::OnePair:
                scaleFactor = 1.25f;
                break;
            case Result::Nothing:
                scaleFactor = 1.05f;
                break;
        }
        baseDamage = shooter ? shooter->CalculateFinalAttackValue(victim) : 0;
        // Rounds up, so a base of 7 with one pair gives 8.75 and then 9. Even without a match, a
        // base of 10 becomes 10.5 and then 11.
        return static_cast<int>(std::ceil(static_cast<float>(baseDamage) * scaleFactor));
    }
    if (context == PowerContext::MAGIC_BULLET) {
        switch (result) {
            case Result::Jackpot:
            case Result::FourOfAKind:
                baseDamage = 50;
                break;
            case Result::ThreeOfAKind:
                baseDamage = 30;
                break;
            case Result::TwoPair:
            case Result::OnePair:
                baseDamage = 10;
                break;
            case Result::Nothing:
                baseDamage = 0;
                break;
        }
        return baseDamage;
    }
    // Any other context still yields 1 for both base and total, so the caller gets a usable
    // number.
    engine::Log::Warning("UISlotWheelControl unhandled context");
    baseDamage = 1;
    return 1;
}

// Valid for the last graded spin, as it reads the grade and school that CreateResult stored.
std::string UISlotWheelControl::GetResultString() const {
    return engine::Localization::Get(ResultTerm(grade, tileType));
}

// The context loaded here is replaced by the argument of SpinWheelRoutine at each spin.
VQZ_COMPONENT(UISlotWheelControl, engine::Component) {
    VQZ_FIELDS(r, fudgeRollEveryMinutes, fudgeSuccessProb, slotWheels, instructionsTrigger, resultText,
               baseDamageText, resultTrigger, luckyShotFace, magicBulletFace, debugSetup, debugThisResult,
               slotMachineTransition, context);
}

}  // namespace game
