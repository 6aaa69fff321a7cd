/*
 * Copies a wheel letter and passes its label and indicator references through the clone map for
 * the copy.
 */
#include "wheel/LetterUI.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace ZedovIrod {

std::unique_ptr<Engine::Component> LetterUI::Clone() const {
    return Engine::CloneAs(*this);
}

void LetterUI::RemapReferences(const Engine::CloneMap& map) {
    letterText = map.Remap(letterText);
    selectedIndicator = map.Remap(selectedIndicator);
}

}  // namespace ZedovIrod
