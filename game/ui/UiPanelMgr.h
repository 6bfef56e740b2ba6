#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <any>
#include <string>
#include <vector>

// Opens panels by name from the templates of the "UI/" folder and keeps the list of open ones (duplicates
// included: a panel opened twice is listed twice).
class UiPanelMgr : public eng::Behaviour {
public:
    static constexpr const char* UiPath = "UI/";
    static UiPanelMgr* Instance;

    std::vector<eng::Ref<eng::GameObject>> panelListMgr;

    void Awake() override;
    void OnDestroy() override;

    void OpenPanel(const std::string& panelName, const std::vector<std::any>& objs);
    // The canvas child of exactly that name, else a new copy of the template "UI/" + name under the canvas.
    eng::Transform* GetPanel(const std::string& panelName);
};
