/*
 * Subscribes to the button once and passes clicks on with the entry's Index and Data, until
 * OnDestroy drops the subscription.
 */
#include "screens/ClickableListItem.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace ZedovIrod {

void ClickableListItem::RemapReferences(const Engine::CloneMap& map) {
    uiButton = map.Remap(uiButton);
}

// A found button is cached; while none is found, each call looks again.
Engine::Button* ClickableListItem::UIButton() {
    if (!uiButton) uiButton = GetComponent<Engine::Button>();
    return uiButton;
}

void ClickableListItem::Start() {
    Engine::Button* button = UIButton();
    if (!button) {
        Engine::Log::Error(std::string(kLogTag) + " The object " + GameObject().Name() + " has no button");
        return;
    }
    *click = button->OnClick.Subscribe([this] { OnButtonClicked(); });
}

void ClickableListItem::OnDestroy() {
    click->Reset();
}

// Index, Data and the handler are read at click time, so a reused entry needs no new subscription.
void ClickableListItem::OnButtonClicked() {
    if (OnListItemClicked)
        OnListItemClicked(Index, Data);
    else
        Engine::Log::Warning(std::string(kLogTag) + " OnListItemClicked has not been set on object " +
                             GameObject().Name());
}

}  // namespace ZedovIrod
