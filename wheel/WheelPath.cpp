/*
 * Turns a word into the screen points of one continuous drag across the letter wheel. Spell drives
 * the work: PickLetters matches characters to free letters, ReachesWheel confirms that a press on
 * the first one would land, and Moves strings together the samples AppendLine makes for each leg.
 * Nothing is stored between calls; positions and selection are read from the wheel each time, so a
 * path fits only the layout it was computed from.
 */
#include "wheel/WheelPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"

namespace ZedovIrod {

using Engine::RectTransform;
using Engine::Vector2;

Vector2 WheelPath::ScreenPoint(const LetterUI& letter) {
    return RectTransform::WorldToScreenPoint(letter.Rect().Position());
}

Vector2 WheelPath::CentreScreenPoint(const LetterWheel& wheel) {
    return RectTransform::WorldToScreenPoint(wheel.Rect().LocalToWorld({0, 0}));
}

std::string WheelPath::LetterOf(const LetterUI& letter) {
    if (!letter.letterText) return {};
    return Engine::Utf8::ToUpper(Engine::Utf8::At(letter.letterText->GetText(), 0));
}

std::vector<const LetterUI*> WheelPath::SlotOrder(const LetterWheel& wheel) {
    std::vector<std::pair<float, const LetterUI*>> byAngle;
    const auto& letters = wheel.LetterUIs();
    // The slot width counts null entries too, although the loop below skips them.
    float step = letters.empty() ? 360.0f : 360.0f / static_cast<float>(letters.size());
    for (const LetterUI* letter : letters) {
        if (!letter) continue;
        Vector2 p = letter->Rect().AnchoredPosition();
        // Counter-clockwise from straight up; half a slot of slack so slot 0 does not wrap to the end.
        float degrees = std::atan2(-p.x, p.y) / Engine::kDeg2Rad + step / 2;
        // Brings the angle into 0 to 360 before sorting. With four letters the step is 90: the top
        // letter gets 0 + 45 = 45, the left one 135, and the right one -90 + 45 = -45, which
        // becomes 315 and sorts last.
        degrees = std::fmod(degrees + 720.0f, 360.0f);
        byAngle.push_back({degrees, letter});
    }
    std::stable_sort(byAngle.begin(), byAngle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const LetterUI*> out;
    for (auto& [angle, letter] : byAngle) out.push_back(letter);
    return out;
}

Engine::Expected<std::vector<const LetterUI*>> WheelPath::PickLetters(const LetterWheel& wheel,
                                                                      const std::string& word) {
    std::vector<const LetterUI*> out;
    const auto& selected = wheel.SelectedLetterUIs();
    for (const std::string& raw : Engine::Utf8::Characters(word)) {
        const std::string c = Engine::Utf8::ToUpper(raw);
        const LetterUI* pick = nullptr;
        for (const LetterUI* letter : wheel.LetterUIs()) {
            if (!letter || LetterOf(*letter) != c) continue;
            // A doubled character needs two separate letters: for the second one, the letter
            // already in out is passed over and the search goes on.
            bool taken = std::find(out.begin(), out.end(), letter) != out.end() ||
                         std::find(selected.begin(), selected.end(), letter) != selected.end();
            if (!taken) {
                pick = letter;
                break;
            }
        }
        if (!pick) {
            std::string shown;
            for (const LetterUI* letter : SlotOrder(wheel))
                if (letter->letterText) shown += letter->letterText->GetText();
            return Engine::Failure("no unselected letter '" + raw + "' on the wheel (it shows \"" + shown +
                                   "\")");
        }
        out.push_back(pick);
    }
    return out;
}

// blocker is written only on failure, so the caller must pass it in empty.
bool WheelPath::ReachesWheel(const LetterWheel& wheel, Vector2 screen, std::string& blocker) {
    Engine::Object* top = wheel.GameObject().GetScene().Events().RaycastTop(screen);
    if (top && top->IsChildOf(&wheel.GameObject())) return true;
    blocker = top ? top->Name() : "nothing";
    return false;
}

void WheelPath::AppendLine(std::vector<Vector2>& out, Vector2 a, Vector2 b) {
    // However far apart the ends (a path off the window, or not finite at all), the line has a
    // bounded number of steps.
    constexpr float kMaxSteps = 4096;
    const float count = std::ceil(Vector2::Distance(a, b) / kStep);
    // The range is compared before the cast, since converting NaN or infinity to int is undefined.
    // 50 pixels give ceil(2.5) = 3 steps; zero distance or NaN gives 1, so an end point is still
    // added; infinity gives 4096.
    const int steps = count >= 1 && count <= kMaxSteps ? static_cast<int>(count)
                      : count > kMaxSteps              ? static_cast<int>(kMaxSteps)
                                                       : 1;
    // Starting at 1 leaves out a, so chained legs do not repeat the point they share.
    for (int i = 1; i <= steps; ++i)
        out.push_back(Vector2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
}

std::vector<Vector2> WheelPath::Moves(Vector2 from, Vector2 centre, Vector2 to) {
    std::vector<Vector2> out;
    AppendLine(out, from, centre);
    AppendLine(out, centre, to);
    return out;
}

Engine::Expected<std::vector<Vector2>> WheelPath::Spell(const LetterWheel& wheel, const std::string& word) {
    const Engine::Expected<std::vector<const LetterUI*>> picked = PickLetters(wheel, word);
    if (!picked) return Engine::Failure(picked.Error());
    const std::vector<const LetterUI*>& letters = *picked;
    std::vector<Vector2> path;
    // An empty word succeeds with an empty path, and must return before letters[0] is read.
    if (letters.empty()) return path;
    std::string blocker;
    if (!ReachesWheel(wheel, ScreenPoint(*letters[0]), blocker)) {
        auto* parent = wheel.GameObject().GetScene().FindObject(blocker);
        std::string error = "the wheel is covered by '" + blocker + "'";
        if (parent && parent->Parent()) error += " (in '" + parent->Parent()->Name() + "')";
        return Engine::Failure(error);
    }
    Vector2 centre = CentreScreenPoint(wheel);
    Vector2 at = ScreenPoint(*letters[0]);
    path.push_back(at);
    for (size_t i = 1; i < letters.size(); ++i) {
        Vector2 next = ScreenPoint(*letters[i]);
        // With both letters 100 pixels from the centre, this adds 5 + 5 points.
        for (Vector2 p : Moves(at, centre, next)) path.push_back(p);
        at = next;
    }
    return path;
}

}  // namespace ZedovIrod
