#pragma once

// Registers the Monster1 family, the ground monsters Monster2 to Monster6, the sky monsters Monster7 to Monster9
// and their aimed bullets.
void RegisterMonsterTypes();
