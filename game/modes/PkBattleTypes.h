#pragma once

// Registers the PK duel's types: the match controller, the fighters, the judge, the HUD pieces, the result and
// rank panels.
void RegisterPkBattleTypes();
