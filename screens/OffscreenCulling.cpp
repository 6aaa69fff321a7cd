/*
 * Compares the vertical extent of each active entry with the viewport's, both in world space, and
 * sets the entry's alpha to match. Entries stay active throughout.
 */
#include "screens/OffscreenCulling.h"

#include "engine/AlphaGroup.h"
#include "engine/Object.h"

namespace ZedovIrod {

void OffscreenCulling::RemapReferences(const Engine::CloneMap& map) {
    content = map.Remap(content);
}

void OffscreenCulling::Cull() {
    if (!content) return;
    Engine::Vector2 view[4];  // bottom-left, top-left, top-right, bottom-right
    Rect().GetWorldCorners(view);
    const float height = view[1].y - view[0].y;
    // A viewport from 0 to 800 with a margin of 0.5 keeps entries that touch the range from -400
    // to 1200.
    const float top = view[1].y + height * margin;
    const float bottom = view[0].y - height * margin;
    drawn = 0;
    for (Engine::Object* entry : content->Children()) {
        if (!entry->ActiveSelf()) continue;
        Engine::Vector2 corners[4];
        entry->Rect().GetWorldCorners(corners);
        const bool near = corners[0].y <= top && corners[1].y >= bottom;
        auto* group = entry->GetComponent<Engine::AlphaGroup>();
        // An entry without a group is already drawn, so it gets one only when it first has to be
        // hidden.
        if (!group) {
            if (near) {
                ++drawn;
                continue;
            }
            group = entry->AddComponent<Engine::AlphaGroup>();
        }
        const float alpha = near ? 1.0f : 0.0f;
        if (group->Alpha() != alpha) group->SetAlpha(alpha);
        drawn += near ? 1 : 0;
    }
}

}  // namespace ZedovIrod
