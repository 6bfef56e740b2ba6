#pragma once

// Registers the chapter manager and its table, the task display and its banners, the finish line, and the
// neighbours they call that have no registration of their own yet (fly section, card tips).
void RegisterChapterTypes();
