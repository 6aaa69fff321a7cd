/*
 * Compares the height of the content with that of its view each frame and switches the two edge
 * fades to match. Both tests rest on Hidden, which gives 0 when there is no scroll view or
 * content.
 */
#include "screens/ScrollCue.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"

namespace ZedovIrod {

namespace {

constexpr float kLeast = 1;  // less than this beyond the edge reads as nothing

// Touches the object only when its state differs, as this runs every frame.
void Show(Engine::Object* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void ScrollCue::RemapReferences(const Engine::CloneMap& map) {
    scrollView = map.Remap(scrollView);
    topFade = map.Remap(topFade);
    bottomFade = map.Remap(bottomFade);
}

float ScrollCue::Hidden() const {
    if (!scrollView || !scrollView->content) return 0;
    const float view = scrollView->Rect().GetRect().height;
    const float content = scrollView->content->Rect().GetRect().height;
    return std::max(0.f, content - view);
}

// Position 1 is the top, 0 the foot: with 200 hidden at 0.75, 50 lie above and 150 below. Testing
// `hidden` first also keeps a null scrollView from being read.
bool ScrollCue::MoreAbove() const {
    const float hidden = Hidden();
    return hidden >= kLeast && (1 - scrollView->VerticalNormalizedPosition()) * hidden >= kLeast;
}

bool ScrollCue::MoreBelow() const {
    const float hidden = Hidden();
    return hidden >= kLeast && scrollView->VerticalNormalizedPosition() * hidden >= kLeast;
}

void ScrollCue::Update() {
    Show(topFade, MoreAbove());
    Show(bottomFade, MoreBelow());
}

}  // namespace ZedovIrod
