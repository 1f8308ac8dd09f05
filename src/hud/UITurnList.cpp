// UITurnList: forwarding the turn loop's news to the portraits and counting rounds.
#include "hud/UITurnList.h"

#include <string>

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "hud/UITurnListPortraits.h"

namespace game {

void UITurnList::InitGame() {
    if (!uiTurnListPortraits) uiTurnListPortraits = GetComponentInChildren<UITurnListPortraits>(true);
    if (UITurnListPortraits* p = uiTurnListPortraits.get()) p->InitGame();
}

void UITurnList::RoundComplete() {
    if (UITurnListPortraits* p = uiTurnListPortraits.get()) p->InitializeList();
    // The number of rounds already played; the first new round leaves the template's text.
    const LevelSession* loop = LevelSession::instance();
    if (loop && loop->roundCount >= 2)
        if (engine::Text* t = turnCountText.get()) t->SetText(std::to_string(loop->roundCount));
}

void UITurnList::CharacterKilled(CharacterStateControl* character) {
    if (UITurnListPortraits* p = uiTurnListPortraits.get()) p->RemoveCharacter(character);
}

void UITurnList::CharacterTurnTurnTaken() {
    if (UITurnListPortraits* p = uiTurnListPortraits.get()) p->TurnTaken();
}

void UITurnList::CharacterAddedToTurnList(CharacterStateControl* character) {
    if (UITurnListPortraits* p = uiTurnListPortraits.get()) p->CharacterAddedToTurnList(character);
}

VQZ_COMPONENT(UITurnList, UITransitionTween) {
    VQZ_FIELDS(r, uiTurnListPortraits, turnCountText);
}

}  // namespace game
