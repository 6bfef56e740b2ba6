/*
 * Shows one spoken line at a level's opening and reports back to the tank when it is over. A call
 * to conversation looks up the selected chapter, picks the line for its goal kind and the speaker,
 * fills the matching bubble, places it and starts a timer. The timer and an early disable both end
 * in Finish, and pending_ makes sure that one showing is reported once.
 */
#include "game/level/Conversation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/player/Player.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void Conversation::TypeDia::Register(TypeBuilder<TypeDia>& t) {
    t.field("type", &TypeDia::type)
        .field("word", &TypeDia::word)
        .field("speakAudio", &TypeDia::speakAudio)
        .field("speakSecond", &TypeDia::speakSecond);
}

void Conversation::Dialoue::Register(TypeBuilder<Dialoue>& t) {
    t.field("kind", &Dialoue::kind).field("typeDias", &Dialoue::typeDias);
}

void Conversation::Register(TypeBuilder<Conversation>& t) {
    t.field("Brannoc", &Conversation::Brannoc)
        .field("Tumbry", &Conversation::Tumbry)
        .field("TextBrannoc", &Conversation::TextBrannoc)
        .field("TextTumbry", &Conversation::TextTumbry)
        .field("PlayerDialogues", &Conversation::PlayerDialogues)
        .field("missingLineTm", &Conversation::missingLineTm);
}

const Conversation::TypeDia* Conversation::FindLine(ChapterTargetType kind, RoleType type) const {
    // The rescue-by-mode chapters speak the rescue lines.
    const ChapterTargetType want =
        kind == ChapterTargetType::Resuce_Animal_Mode ? ChapterTargetType::Resuce_Animal : kind;
    for (const Dialoue& d : PlayerDialogues) {
        if (d.kind != want) continue;
        for (const TypeDia& line : d.typeDias)
            if (line.type == type) return &line;
        // The first entry of the wanted kind decides: a later entry of the same kind is not
        // searched, so all lines of a kind belong in one entry.
        return nullptr;
    }
    return nullptr;
}

void Conversation::conversation(RoleType type, Vector3 pos) {
    const ChapterMgr* chapter = ChapterMgr::self;
    const Data* d = Data::self;
    const ChapterMgr::ChapterContrl* row = chapter && d ? chapter->GetChapter(d->selectChapterI) : nullptr;
    const TypeDia* line = row ? FindLine(row->chapterType, type) : nullptr;

    const bool plane = type == RoleType::T_Plane;
    // Both bubbles are set on every call, because a reused object may still have the other
    // speaker's bubble on. Without a line neither is shown.
    if (Brannoc) Brannoc->SetActive(!plane && line);
    if (Tumbry) Tumbry->SetActive(plane && line);
    if (line) {
        if (Text* t = (plane ? TextTumbry : TextBrannoc).get()) t->text = line->word;
        if (line->speakAudio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(line->speakAudio);
        speakTm = line->speakSecond;
    } else {
        Log::Warning("Conversation: no ", plane ? "plane" : "tank", " line for chapter ", d ? d->selectChapterI + 1 : 0,
                     "; the bubble ends without one");
        speakTm = missingLineTm;
    }
    SetPos(pos);
    // The timer of an earlier call has to stop first, or it would hide this line too soon.
    StopAllRoutines();
    pending_ = true;
    StartRoutine(HideAfter(speakTm));
}

void Conversation::SetPos(Vector3 pos) {
    Camera* main = Camera::main();
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    // Without both cameras the bubble keeps its old position, but the line and its timer go on.
    if (!main || !ui) return;
    const Vector3 onUi = ui->ScreenToWorldPoint(main->WorldToScreenPoint(pos));
    transform().SetPosition(Vector3(onUi.x, onUi.y, 1.f));
}

Routine Conversation::HideAfter(float seconds) {
    co_await WaitSeconds{seconds};
    // Finish runs before the object is switched off, so the Finish in OnDisable finds pending_
    // false and does nothing.
    Finish();
    gameObject().SetActive(false);
}

void Conversation::Finish() {
    if (!pending_) return;
    pending_ = false;
    if (Brannoc) Brannoc->SetActive(false);
    if (Tumbry) Tumbry->SetActive(false);
    // The tank waits for this flag, so each way out of a showing has to pass through here.
    if (Player::self) Player::self->isCanShowDialogue = true;
}

void Conversation::OnDisable() {
    // Hidden before its time (the pool cleared at a level's end, a scene change): the opening still goes on.
    Finish();
}
