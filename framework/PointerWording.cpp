/*
 * Rewords touch instructions for a mouse and keeps the added texts in step with the pointer last
 * seen. Add stores each text beside its touch wording, and pointer events reach Seen, which
 * rewrites the stored texts only when the kind of pointer changes. The wording shown is derived
 * from the stored touch original each time, so switching back and forth loses nothing.
 */
#include "framework/PointerWording.h"

#include <algorithm>
#include <cctype>

#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace ZedovIrod {

namespace {

bool IsLetter(char c) {
    // The cast matters: std::isalpha is undefined for a negative char, which bytes beyond ASCII
    // can be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// "click" in the case of the word it replaces: all capitals, a capital first, or lower case.
std::string InCaseOf(const std::string& word, std::string replacement) {
    // For "Tap" the second letter is lower case, so only position 0 is raised and "click" becomes
    // "Click"; "TAP" raises all five letters. The word must not be empty, because word[0] is read
    // below.
    const bool allUpper = std::all_of(word.begin(), word.end(),
                                      [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
    for (size_t i = 0; i < replacement.size(); ++i)
        if (allUpper || (i == 0 && std::isupper(static_cast<unsigned char>(word[0]))))
            replacement[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(replacement[i])));
    return replacement;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string PointerWording::Say(const std::string& touchWording, Pointer pointer) {
    if (pointer == Pointer::Touch) return touchWording;
    static const std::pair<const char*, const char*> kWords[] = {
        {"tap", "click"}, {"taps", "clicks"}, {"tapped", "clicked"}, {"tapping", "clicking"}};
    std::string out;
    size_t i = 0;
    while (i < touchWording.size()) {
        if (!IsLetter(touchWording[i])) {
            out += touchWording[i++];
            continue;
        }
        // Takes the whole run of letters, so "tape" is compared as one word and stays as it is,
        // while "Tap!" yields "Tap" and leaves the "!" for the next round.
        size_t end = i;
        while (end < touchWording.size() && IsLetter(touchWording[end])) ++end;
        const std::string word = touchWording.substr(i, end - i);
        const std::string lower = Lower(word);
        std::string said = word;
        for (const auto& [touch, mouse] : kWords)
            if (lower == touch) said = InCaseOf(word, mouse);
        out += said;
        i = end;
    }
    return out;
}

void PointerWording::Add(Engine::Text* text) {
    if (!text) return;
    // The words read here become the original for good, so add a text while it still shows its
    // touch wording. The pointer is kept and used again on later changes; the text must stay alive
    // as long as those can arrive.
    texts.emplace_back(text, text->GetText());
    Apply(text, texts.back().second);
}

void PointerWording::Awake() {
    *pointerActivity = GameObject().GetScene().Events().OnPointerActivity.Subscribe(
        [this](int pointerId) { Seen(pointerId); });
}

void PointerWording::OnDestroy() {
    // The subscribed lambda holds this, so it must not outlive the component.
    pointerActivity->Reset();
}

void PointerWording::Seen(int pointerId) {
    if (std::find(ignoredPointers.begin(), ignoredPointers.end(), pointerId) != ignoredPointers.end()) return;
    const Pointer now = pointerId == Engine::EventSystem::kMousePointer ? Pointer::Mouse : Pointer::Touch;
    if (now == current) return;
    current = now;
    for (const auto& [text, touchWording] : texts) Apply(text, touchWording);
}

void PointerWording::Apply(Engine::Text* text, const std::string& touchWording) const {
    text->SetText(Say(touchWording, current));
}

}  // namespace ZedovIrod
