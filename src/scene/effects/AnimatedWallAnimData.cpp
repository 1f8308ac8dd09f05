// AnimatedWallAnimData: the sequence routines and the authoring operations.
#include "scene/effects/AnimatedWallAnimData.h"

#include <algorithm>

#include "board/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "scene/effects/AnimatedWall.h"

namespace game {

// Plays a looping list of steps on an AnimatedWall, each step holding one whole offset per block.
// Start picks one of two routines: RunSequence advances by time, RunSequenceFromAction waits for
// readyToContinue before each step. Both put the wall straight into the first step with PlaceStep,
// then move on through NextIndex and Glide, and a step may signal another wall's component as it
// begins. The remaining functions edit the step data. Reads outside the data give 0, the rest
// place, and writes outside it are ignored.
int AnimatedWallAnimData::AnimatedData::Get(int col, int row) const {
    if (col < 0 || col >= static_cast<int>(animDataCols.size())) return 0;
    const std::vector<int>& rows = animDataCols[col].animDataRows;
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : 0;
}

void AnimatedWallAnimData::AnimatedData::Set(int col, int row, int value) {
    if (col < 0 || col >= static_cast<int>(animDataCols.size())) return;
    std::vector<int>& rows = animDataCols[col].animDataRows;
    if (row >= 0 && row < static_cast<int>(rows.size())) rows[row] = value;
}

// Negative sizes count as 0, since a negative count turned into a vector size would be enormous.
AnimatedWallAnimData::AnimatedData AnimatedWallAnimData::AnimatedData::CreateEmptyData(int cols, int rows) {
    AnimatedData d;
    d.animDataCols.assign(std::max(0, cols), NestedArray{std::vector<int>(std::max(0, rows), 0)});
    return d;
}

void AnimatedWallAnimData::Start() {
    if (animationSequence.empty()) {
        engine::Log::Warning("AnimatedWallAnimData '{}' has no steps; its wall stays at rest",
                             gameObject()->name);
        return;
    }
    // The routines index animationSequence with this value directly, so it has to name a step
    // before either one starts.
    if (!HasStep(startSequenceIndex)) {
        engine::Log::Warning("AnimatedWallAnimData '{}': startSequenceIndex {} names no step; starting at 0",
                             gameObject()->name, startSequenceIndex);
        startSequenceIndex = 0;
    }
    if (!targetWall) {
        engine::Log::Warning("AnimatedWallAnimData '{}' has no targetWall", gameObject()->name);
        return;
    }
    if (incrementedByAction)
        StartRoutine(RunSequenceFromAction(), "RunSequenceFromAction");
    else
        StartRoutine(RunSequence(), "RunSequence");
}

int AnimatedWallAnimData::NextIndex(int index) const {
    return index + 1 < static_cast<int>(animationSequence.size()) ? index + 1 : 0;
}

// The step before the first is the last one, mirroring NextIndex, so the wrap from the end back to
// step 0 glides from where the wall really stands. With a single step, it is its own predecessor.
int AnimatedWallAnimData::GetOffsetForPreviousSequence(int currentIndex, int col, int row) const {
    if (animationSequence.empty()) return 0;
    const int previous = currentIndex > 0 ? currentIndex - 1 : static_cast<int>(animationSequence.size()) - 1;
    return GetValue(previous, col, row);
}

// Sent as the step begins, before its glide, so a waiting wall can move alongside this one rather
// than after it.
void AnimatedWallAnimData::SendReadyEvent(int index) {
    if (!HasStep(index)) return;
    if (AnimatedWallAnimData* other = animationSequence[index].sendReadyEventOnStart.get())
        other->SetReadyToContinue();
}

void AnimatedWallAnimData::PlaceStep(int index) {
    AnimatedWall* wall = targetWall.get();
    if (!wall) return;
    current = index;
    // Step data is addressed by column then row, the wall by row then column, hence the swapped
    // arguments. Cells missing from the data put their block at rest.
    for (int r = 0; r < wall->rowCount(); ++r)
        for (int c = 0; c < wall->gridSizeCol; ++c) wall->OffsetWall(r, c, GetValue(index, c, r));
}

// The index must name a step on entry. The glide starts from the preceding step's stored offsets,
// not from the wall's current vertices, so steps have to be played in order to avoid a jump.
engine::Routine AnimatedWallAnimData::Glide(int index) {
    // The component may be destroyed while the routine is suspended. This reference is tested
    // after each wait, before any member is touched.
    engine::Ref<AnimatedWallAnimData> self(this);
    current = index;
    const float time = animationSequence[index].animTransitionTime;
    float progress = 0.0f;
    for (;;) {
        AnimatedWall* wall = targetWall.get();
        // Checked every frame because the wall can go away, and the sequence can get shorter,
        // between frames.
        if (!wall || !HasStep(index)) co_return;
        // A step without transition time shows at once; 1 / 0 would make the glide's progress undefined
        // while the game is paused.
        progress = time > 0.0f
                       ? std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) / time)
                       : 1.0f;
        // Progress grows before the first write: with a transition of 2 seconds and frames of 0.5,
        // the wall is drawn at 0.25, 0.5, 0.75 and 1.
        for (int r = 0; r < wall->rowCount(); ++r)
            for (int c = 0; c < wall->gridSizeCol; ++c)
                wall->OffsetWallForLerp(r, c, GetValue(index, c, r),
                                        GetOffsetForPreviousSequence(index, c, r), progress);
        if (progress >= 1.0f) co_return;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

engine::Routine AnimatedWallAnimData::RunSequence() {
    engine::Ref<AnimatedWallAnimData> self(this);
    int index = startSequenceIndex;
    PlaceStep(index);
    SendReadyEvent(index);
    co_await engine::WaitSeconds{animationSequence[index].postAnimDelay};
    if (!self) co_return;
    index = NextIndex(index);
    for (;;) {
        // An inactive object ends the sequence here instead of pausing it.
        if (!self || !gameObject()->activeInHierarchy() || !HasStep(index)) co_return;
        SendReadyEvent(index);
        co_await Glide(index);
        if (!self || !HasStep(index)) co_return;
        if (animationSequence[index].postAnimDelay > 0.0f) {
            co_await engine::WaitSeconds{animationSequence[index].postAnimDelay};
            if (!self) co_return;
        }
        index = NextIndex(index);
        // At least a frame per step, so steps without time or delay never spin within one frame.
        co_await engine::NextFrame{};
    }
}

engine::Routine AnimatedWallAnimData::RunSequenceFromAction() {
    engine::Ref<AnimatedWallAnimData> self(this);
    // Anything set before this point does not count; only signals from here on advance the wall.
    readyToContinue = false;
    int index = startSequenceIndex;
    PlaceStep(index);
    SendReadyEvent(index);
    for (;;) {
        while (!readyToContinue) {
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
        // Cleared before the glide, so a signal that arrives during it is kept and starts the next
        // step straight afterwards. It is a flag, not a count: several signals during one glide
        // give one further step.
        readyToContinue = false;
        index = NextIndex(index);
        if (!gameObject()->activeInHierarchy() || !HasStep(index)) co_return;
        SendReadyEvent(index);
        co_await Glide(index);
        if (!self) co_return;
    }
}

// ---- authoring ----

template <typename F>
void AnimatedWallAnimData::ForEachCell(int index, F&& f) {
    // This check covers the grid operations below: an index that names no step leaves the data
    // untouched.
    if (!HasStep(index)) return;
    for (NestedArray& col : animationSequence[index].animDataCols)
        for (int& cell : col.animDataRows) f(cell);
}

void AnimatedWallAnimData::AddNewAnimData() {
    AnimatedWall* wall = targetWall.get();
    if (!wall) return;
    AnimatedData d = AnimatedData::CreateEmptyData(wall->gridSizeCol, wall->gridSizeRow);
    // The new step starts as a copy of the last one's cells. If the wall has grown from 4 to 5
    // columns, the fifth reads outside the old data and becomes 0.
    if (!animationSequence.empty()) CopyBetweenData(animationSequence.back(), d);
    d.animTransitionTime = 1.0f;
    animationSequence.push_back(std::move(d));
}

void AnimatedWallAnimData::DeleteAnimData(int index) {
    // Later steps move down by one, so an index held elsewhere may then name a different step or
    // none.
    if (HasStep(index)) animationSequence.erase(animationSequence.begin() + index);
}

int AnimatedWallAnimData::GetValue(int animIndex, int col, int row) const {
    return HasStep(animIndex) ? animationSequence[animIndex].Get(col, row) : 0;
}

void AnimatedWallAnimData::SetValue(int value, int animIndex, int col, int row) {
    // The index must be valid even when copyDataToAll makes the write go to every step.
    if (!HasStep(animIndex)) return;
    if (copyDataToAll)
        for (AnimatedData& d : animationSequence) d.Set(col, row, value);
    else
        animationSequence[animIndex].Set(col, row, value);
}

// The target's size decides what is copied: surplus source cells are dropped and missing ones read
// as 0. Times, delay and the ready receiver are not copied.
void AnimatedWallAnimData::CopyBetweenData(const AnimatedData& source, AnimatedData& target) {
    for (int c = 0; c < static_cast<int>(target.animDataCols.size()); ++c)
        for (int r = 0; r < static_cast<int>(target.animDataCols[c].animDataRows.size()); ++r)
            target.Set(c, r, source.Get(c, r));
}

void AnimatedWallAnimData::ResetGrid(int index) {
    ForEachCell(index, [](int& v) { v = 0; });
}
void AnimatedWallAnimData::AddValueToGrid(int index, int value) {
    ForEachCell(index, [value](int& v) { v += value; });
}
void AnimatedWallAnimData::MultiplyGrid(int index, int value) {
    ForEachCell(index, [value](int& v) { v *= value; });
}
// Only 0 and 1 trade places; a cell holding 2 or -1 keeps its value.
void AnimatedWallAnimData::FlipIfBinary(int index) {
    ForEachCell(index, [](int& v) { v = v == 1 ? 0 : v == 0 ? 1 : v; });
}
void AnimatedWallAnimData::RandomizeGrid(int index) {
    ForEachCell(index, [](int& v) { v = engine::Random::Range(-1, 3); });
}

void AnimatedWallAnimData::PasteFromData(int targetIndex) {
    if (!copiedData.empty() && HasStep(targetIndex))
        CopyBetweenData(copiedData.front(), animationSequence[targetIndex]);
}

void AnimatedWallAnimData::OffsetDataHor(int targetIndex) {
    if (!HasStep(targetIndex)) return;
    AnimatedData& d = animationSequence[targetIndex];
    const int cols = static_cast<int>(d.animDataCols.size());
    // Reading from a copy is essential: shifting in place, column 1 would take column 0's new
    // value and pass it on to column 2, and so on. Column 0 asks for column -1, which goes through
    // IntRepeat.
    const AnimatedData old = d;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < static_cast<int>(d.animDataCols[c].animDataRows.size()); ++r)
            d.Set(c, r, old.Get(Utilities::IntRepeat(c - 1, cols), r));
}

// A time of 0 makes Glide show each step at once.
void AnimatedWallAnimData::SetTimeAll(float time) {
    for (AnimatedData& d : animationSequence) d.animTransitionTime = time;
}
// With a delay of 0, RunSequence goes on to the next step one frame after the glide ends.
void AnimatedWallAnimData::SetDelayAll(float delay) {
    for (AnimatedData& d : animationSequence) d.postAnimDelay = delay;
}

VQZ_COMPONENT(AnimatedWallAnimData, engine::Component) {
    VQZ_FIELDS(r, targetWall, startSequenceIndex, animationSequence, incrementedByAction, readyToContinue,
               copiedData, copyDataToAll);
}

}  // namespace game
