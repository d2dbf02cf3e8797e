#pragma once

// Registers the battle-pass panels' component types for scene content.
void RegisterBattlePassTypes();
