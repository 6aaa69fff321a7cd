#pragma once
// The ring round the keyboard's focus: a rounded frame drawn around the focused object's rectangle while
// the event system shows the focus, following it as it moves or scales. Put it on an object that fills
// the canvas and is drawn last; it takes no pointer hits. A round control (a circle image) gets a round
// ring, a rounded one a ring with its corners.
#include "engine/Graphic.h"

namespace Engine {

class FocusRing : public Graphic {
public:
    FocusRing() { raycastTarget = false; }
    float thickness = 8;                             // local units of the ring
    float gap = 6;                                   // between the control's edge and the ring
    float cornerRadius = 24;                         // for a control with square corners
    Color halo = Color(0.06f, 0.04f, 0.14f, 0.85f);  // a dark rim outside, so the ring reads on light too
    float haloThickness = 4;

    void Draw(IRenderer& renderer, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void PopulateMesh(VertexHelper& vh) override;
    bool MeshIsPlainColor() const override { return false; }

private:
    VertexHelper frame;
};

}  // namespace Engine
