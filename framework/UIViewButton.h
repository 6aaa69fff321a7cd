#pragma once
// Press feedback for the button on its object: a pressed-state image shown while held (after 0.3 s
// unless told otherwise), and a scale bounce on click.
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "framework/RuntimeState.h"

namespace Tolvik {

class UIViewButton : public Engine::Component {
public:
    Engine::Image* pointerDownImage = nullptr;
    bool ScaleWhenPointerClick = true;
    bool DelayShowPointerDownImage = true;

    void PointerDown();
    void ShowPointerDownImage();
    void PointerUp();
    void PointerClick();
    bool IsPointerDown() const { return pointerDown; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        pointerDownImage = map.Remap(pointerDownImage);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowPointerDownImageAfterDelay();
    bool pointerDown = false;
    Engine::RoutineHandle delayedShow;
    Engine::Tween::Id bounce = 0;
    RuntimeState<Engine::Subscriptions> subscriptions;
};

}  // namespace Tolvik
