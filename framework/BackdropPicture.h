#pragma once
// Keeps a full-screen picture out of sight while it has no sprite, so that a pack without a background
// picture shows the screen's own colour instead of a white sheet.
#include <memory>

#include "engine/Component.h"

namespace Engine {
class Image;
}

namespace ZedovIrod {

class BackdropPicture : public Engine::Component {
public:
    Engine::Image* image = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace ZedovIrod
