#pragma once

// Registers the revive panel, the tutorial table and its level trigger.
void RegisterReviveTypes();
