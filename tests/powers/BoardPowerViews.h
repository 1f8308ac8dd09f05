// Avatars for the board power tests: an enemy's and a player's, the player's counting its ducks, so the
// powers that ask which kind of avatar stands on a tile see the real answer.
#pragma once

#include "support/NullCharacterView.h"

namespace testing_support {

class EnemyTestView : public NullCharacterView {
public:
    bool IsEnemyAvatar() const override { return true; }
};

class PlayerTestView : public NullCharacterView {
public:
    int ducks = 0;
    bool IsPlayerAvatar() const override { return true; }
    void Duck(float seconds, float blendSpeed) override { ++ducks; }
};

}  // namespace testing_support
