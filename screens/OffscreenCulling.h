#pragma once
// Keeps the entries of a long scrolling list that lie well outside its viewport from being drawn: each
// entry's alpha group goes to 0 there and back to 1 near the viewport. Layout and taps are untouched,
// so a list of a hundred entries draws like one of a dozen.
#include <memory>

#include "framework/game/UIComponent.h"

namespace ZedovIrod {

class OffscreenCulling : public UIComponent {
public:
    Engine::Object* content = nullptr;  // the scrolled child whose children are the entries
    float margin = 0.5f;                // drawn this many viewport heights beyond each edge

    // Applies the rule now (the list calls it after a rebuild; it also runs every frame).
    void Cull();
    int DrawnEntries() const { return drawn; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override { Cull(); }

private:
    int drawn = 0;
};

}  // namespace ZedovIrod
