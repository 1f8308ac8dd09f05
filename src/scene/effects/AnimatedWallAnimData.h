// AnimatedWallAnimData: a looping sequence of block patterns played on an AnimatedWall, either on its own
// timing or one step each time another sequence (or a scene event) lets it continue. Each pattern says how
// many steps every block stands out; blocks glide from the previous pattern into the next.
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class AnimatedWall;
class AnimatedWallAnimData;

class AnimatedWallAnimData : public engine::Component {
public:
    struct NestedArray {
        std::vector<int> animDataRows;  // one offset (in steps, may be negative) per row
    };
    struct AnimatedData {
        float animTransitionTime = 1.0f;        // seconds of the glide into this step
        float postAnimDelay = 0.0f;             // seconds held after the glide (time-driven sequences)
        std::vector<NestedArray> animDataCols;  // one per column
        engine::Ref<AnimatedWallAnimData> sendReadyEventOnStart;

        // Cells are (column, row) here; outside the arrays a read gives 0 and a write is ignored.
        int Get(int col, int row) const;
        void Set(int col, int row, int value);
        static AnimatedData CreateEmptyData(int cols, int rows);
    };

    engine::Ref<AnimatedWall> targetWall;
    int startSequenceIndex = 0;
    std::vector<AnimatedData> animationSequence;
    bool incrementedByAction = false;
    bool readyToContinue = false;
    std::vector<AnimatedData> copiedData;  // at most one entry: the source of PasteFromData
    bool copyDataToAll = false;

    void Start() override;

    void SetReadyToContinue() { readyToContinue = true; }
    int GetOffsetForPreviousSequence(int currentIndex, int col, int row) const;

    // Authoring operations; nothing calls them during play.
    void AddNewAnimData();
    void DeleteAnimData(int index);
    int GetValue(int animIndex, int col, int row) const;
    void SetValue(int value, int animIndex, int col, int row);
    static void CopyBetweenData(const AnimatedData& source, AnimatedData& target);
    void ResetGrid(int index);
    void AddValueToGrid(int index, int value);
    void MultiplyGrid(int index, int value);
    void FlipIfBinary(int index);
    void PasteFromData(int targetIndex);
    void OffsetDataHor(int targetIndex);
    void SetTimeAll(float time);
    void SetDelayAll(float delay);
    void RandomizeGrid(int index);

    // The step whose pattern the wall is gliding into or holds.
    int currentStep() const { return current; }

private:
    engine::Routine RunSequence();
    engine::Routine RunSequenceFromAction();
    // Puts every block at its offset in step `index`; shared by both routines.
    void PlaceStep(int index);
    // One glide into `index`, frame by frame; a step without transition time shows at once.
    engine::Routine Glide(int index);
    void SendReadyEvent(int index);
    int NextIndex(int index) const;
    bool HasStep(int index) const { return index >= 0 && index < static_cast<int>(animationSequence.size()); }
    template <typename F>
    void ForEachCell(int index, F&& f);
    int current = 0;
};

}  // namespace game

VQZ_STRUCT(game::AnimatedWallAnimData::NestedArray, animDataRows)
VQZ_STRUCT(game::AnimatedWallAnimData::AnimatedData, animTransitionTime, postAnimDelay, animDataCols,
           sendReadyEventOnStart)
