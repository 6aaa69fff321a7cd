#pragma once
// Base of the entries of the selection lists: a button that reports the entry's index and data to
// whoever listens. Pooled entries get a new handler by plain assignment each time they are set up.
#include <any>
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "framework/RuntimeState.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class Button;
}

namespace ZedovIrod {

class ClickableListItem : public UIComponent {
public:
    static constexpr const char* kLogTag = "[ClickableListItem]";

    Engine::Button* uiButton = nullptr;  // the entry's button; looked up on the entry's object when unset
    int Index = 0;
    std::any Data;
    std::function<void(int index, const std::any& data)> OnListItemClicked;

    Engine::Button* UIButton();
    void OnButtonClicked();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tolvik::RuntimeState<Engine::Subscription> click;
};

}  // namespace ZedovIrod
