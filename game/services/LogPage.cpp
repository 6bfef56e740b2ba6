/*
 * Turns the enabling and disabling of its object into paired Add and Remove calls, keyed by
 * pageId; ids of zero or below are kept out of both.
 */
#include "game/services/LogPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/LogPageManager.h"

void LogPage::OnEnable() {
    if (pageId <= 0) {
        eng::Log::Error(gameObject().name(), " 的界面ID设置为非正数，请检查预制体脚本设置");
        return;
    }
    if (LogPageManager* m = LogPageManager::Instance()) m->Add(pageId);
}

void LogPage::OnDisable() {
    if (pageId <= 0) return;
    // Current makes no new manager, which matters when pages are disabled during teardown.
    if (LogPageManager* m = LogPageManager::Current()) m->Remove(pageId);
}

void LogPage::Register(eng::TypeBuilder<LogPage>& t) {
    t.field("pageId", &LogPage::pageId).field("CN_Name", &LogPage::CN_Name);
}
