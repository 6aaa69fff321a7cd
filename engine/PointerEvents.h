#pragma once
// Pointer events and the interfaces of the components that take them. The event system sends each
// event to the nearest component on the hit object or its ancestors that takes that kind of event.
#include "engine/Math.h"

namespace Engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                  // screen pixels, y down
    Vector2 pressPosition;             // where the pointer went down
    Vector2 delta;                     // since the last event of this pointer
    Object* pointerPress = nullptr;    // the object that took the pointer down
    Object* pointerCurrent = nullptr;  // the object under the pointer now (as at the down while a
                                       // drag handler holds the pointer)
    bool dragging = false;
    Vector2 scrollDelta;  // for scroll events
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace Engine
