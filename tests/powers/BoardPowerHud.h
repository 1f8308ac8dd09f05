// The HUD stand-in of the board power tests: the cancel button of the fixture, plus a confirm button, a
// slot machine with a set result and the detonation's colour choice, each of which a test can press.
#pragma once

#include <functional>
#include <memory>

#include "powers/PowerBoardFixture.h"

namespace testing_support {

class BoardPowerHud : public CancelButtonHud {
public:
    std::function<void()> onConfirm;
    bool confirmOpen = false;
    game::SlotMachineSpin spinResult;
    bool detonateOpen = false;
    int detonateCounts[5] = {};  // melee, ranged, health, will, zeridid
    DetonateTileResponse detonateResponse = DetonateTileResponse::PENDING;

    void ActivateConfirm(std::function<void()> callback) override {
        onConfirm = std::move(callback);
        confirmOpen = true;
    }
    void DeactivateConfirm() override { confirmOpen = false; }
    void PressConfirm() {
        if (confirmOpen && onConfirm) onConfirm();
    }
    engine::Routine SpinSlotMachine(engine::Ref<game::CharacterStateControl>,
                                    engine::Ref<game::CharacterStateControl>,
                                    game::slot_wheel_detail::PowerContext,
                                    std::shared_ptr<game::SlotMachineSpin> result) override {
        if (result) *result = spinResult;
        co_return;
    }
    void ActivateDetonateSelect(int melee, int ranged, int health, int will, int zeridid) override {
        detonateOpen = true;
        detonateResponse = DetonateTileResponse::PENDING;
        const int counts[5] = {melee, ranged, health, will, zeridid};
        for (int i = 0; i < 5; ++i) detonateCounts[i] = counts[i];
    }
    DetonateTileResponse DetonateSelectResponse() override { return detonateResponse; }
    void CancelDetonateSelect() override {
        detonateResponse = DetonateTileResponse::CANCELLED;
        detonateOpen = false;
    }
    void ChooseColour(DetonateTileResponse colour) {
        detonateResponse = colour;
        detonateOpen = false;
    }
};

}  // namespace testing_support
