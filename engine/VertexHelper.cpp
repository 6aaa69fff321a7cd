/*
 * Builds a quad from four vertices and two triangles that share the bottom-left to top-right
 * diagonal.
 */
#include "engine/VertexHelper.h"

namespace Engine {

void VertexHelper::AddQuad(Rect r, Color color, Rect uv) {
    // Bottom corners take uv.yMax, so images stand upright.
    int bl = AddVert({r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMax()});
    int tl = AddVert({r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMin()});
    int tr = AddVert({r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMin()});
    int br = AddVert({r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMax()});
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

}  // namespace Engine
