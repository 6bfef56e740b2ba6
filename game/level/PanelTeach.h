#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "game/level/TeachMgr.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class DoDialogAni;

// The tutorial overlay: one step at a time, over a dark layer, with its text, a pointing finger and the taught
// button lifted above the layer so that it alone can be pressed. It opens a step only when the tutorial table
// allows it, holds one pause for the steps that ask for it, counts every close, chains some steps into the next
// and lends its finger to other screens as a free hint.
class PanelTeach : public eng::Behaviour,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
public:
    static constexpr const char* panelName = "PanelTeach";
    static PanelTeach* self;

    eng::Ref<eng::Transform> teachP;
    eng::Ref<eng::Transform> teachParent;
    eng::Ref<eng::Image> teachBG;
    eng::Ref<eng::Transform> teachRole1TX;
    eng::Ref<DoDialogAni> teachDialog1;
    eng::Ref<eng::Transform> teachRole2TX;
    eng::Ref<DoDialogAni> teachDialog2;
    eng::Ref<eng::Transform> teachDialogDaTF;
    eng::Ref<eng::Text> teachWordDaTX;
    eng::Ref<eng::Transform> teachDialogErTF;
    eng::Ref<eng::Text> teachWordErTX;
    eng::Ref<eng::Transform> teachFingerTX;
    eng::Ref<eng::RectTransform> teachFinger;
    eng::Ref<eng::Transform> teachLightTF;
    eng::Ref<eng::Transform> btnTeackTF;
    eng::Ref<eng::Transform> teachFingerFlyTF;
    eng::Ref<eng::Transform> teachPKFingerTF;
    eng::Ref<eng::Transform> teachPKOpenTF;

    TeachEnum teachEnum = TeachEnum::Teach_Null;
    bool beClickDelay = false;
    bool beShowFreeTeach = false;
    eng::Ref<eng::Transform> freeTeachParent;
    // The overlay and finger of the move step, hidden while the thumb is on the stick.
    bool bePointHidden = false;
    // The button the shown step points at, none when it has none.
    eng::Ref<eng::Transform> teachBtn;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelTeach() override;
    // Runs the time limit and the tap block of a timed step.
    void Update() override;

    // True when the overlay exists and is shown.
    static bool bePanelActive();
    // Shows a step pointing at teachBtn for the 0-based chapter; true when it opened.
    static bool OpenPanel(TeachEnum teachEnum, eng::Transform* teachBtn, int chapterI);
    bool SetTeachEnum(TeachEnum teachEnum, int chapterI, eng::Transform* teachBtn);
    // Ends the shown step when it is `step`, with the follow-up that step has.
    void SetEndTeach(TeachEnum step);
    // A tap on the tap area: completes a typing line of the text steps, else ends the step unless taps are held.
    void BtnTeach();
    void SetDrag();
    void SetEndDrag();
    void SetPointTeachBtn(bool bePoint, TeachEnum teachenum);
    void SetFreeTeach(eng::Transform* parent, eng::Vector3 pos, bool show, TeachFingerDic direction);
    void SetTeachFingerDic(TeachFingerDic direction, bool light);

    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData&) override { SetDrag(); }
    void OnEndDrag(eng::PointerEventData&) override { SetEndDrag(); }

    static void Register(eng::TypeBuilder<PanelTeach>& t);

private:
    // Closes the shown step: the record the opening found is counted once, gets its button back and gives back
    // the pause it took; then the overlay hides.
    void setHideTeach();
    void InitTeach(TeachEnum step);
    void ShowText(const TeachControl& rec);
    // The record the shown step opened with, or null when it has gone from the table.
    TeachControl* ShownRecord();
    static void StartFlySection();

    // Index in the tutorial table of the record the shown step opened with; -1 none.
    int shownRecordI_ = -1;
    bool pausedByStep_ = false;
    // The time limit and tap block of a timed step, in real seconds when the game was paused as they began.
    float limitLeft_ = -1.f;
    bool limitReal_ = false;
    float blockLeft_ = -1.f;
    bool blockReal_ = false;
};
