/*
 * On start and on every update, compares the image's enabled state with whether it has a sprite,
 * and switches it only when they differ.
 */
#include "framework/BackdropPicture.h"

#include "engine/Image.h"
#include "engine/Object.h"

namespace ZedovIrod {

void BackdropPicture::RemapReferences(const Engine::CloneMap& map) {
    image = map.Remap(image);
}

void BackdropPicture::Refresh() {
    if (!image) return;
    bool shown = !image->Sprite().empty();
    if (image->Enabled() != shown) image->SetEnabled(shown);
}

}  // namespace ZedovIrod
