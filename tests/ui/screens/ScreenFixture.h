// ScreenFixture: a headless world (frames of exactly 1/64 s) with helpers that build screens in code: the
// parts are added while the screen's object is inactive, so the creation hooks run in the scene's order
// (the screen first, then its children) when it becomes active.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"
#include "ui/screens/UITransition.h"

namespace testing_support {

class ScreenFixture : public WorldFixture {
public:
    // An inactive object (under the parent, when given) to build a screen or one of its parts on.
    static engine::SceneObject* Part(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        if (!parent) o->SetActive(false);
        return o;
    }

    // Adds the screen component last and wakes the tree.
    template <typename T = game::UITransition>
    static T* Open(engine::SceneObject* root) {
        T* screen = root->AddComponent<T>();
        root->SetActive(true);
        return screen;
    }

protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }

    // Steps one frame at a time until the screen reaches the state; the frames it took, or -1.
    int FramesUntil(const game::UITransition* screen, game::UITransition::State state,
                    int maxFrames = 64 * 10) {
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (screen->currentState() == state) return frames;
            Step();
        }
        return -1;
    }

    // A spy on a screen's completion events.
    struct Completions {
        std::vector<game::UITransition::CompletionType> seen;
        int Count(game::UITransition::CompletionType type) const {
            int n = 0;
            for (auto t : seen) n += t == type;
            return n;
        }
    };
    static void Listen(game::UITransition* screen, Completions& spy) {
        screen->completeEvents.Add(
            [&spy](game::UITransition::CompletionType type) { spy.seen.push_back(type); });
    }
};

}  // namespace testing_support
