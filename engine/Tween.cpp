/*
 * Animates object scales from one shared list: Scale appends an entry, and StepAll advances the
 * live ones and writes each object's local scale. Finished, replaced and killed entries are only
 * marked dead, and Compact erases them once no step is under way, so completion callbacks can
 * start and kill tweens. Entries hold plain object pointers, so Forget must be called before an
 * object goes away.
 */
#include "engine/Tween.h"

#include <vector>

#include "engine/Guard.h"
#include "engine/Object.h"

namespace Engine {

namespace {
struct Entry {
    Tween::Id id;
    Object* object;
    Vector3 from, to;
    float duration, elapsed;
    Ease ease;
    std::function<void()> onComplete;
    bool dead = false;
};
struct Registry {
    std::vector<Entry> entries;
    Tween::Id lastId = 0;
    bool stepping = false;
};
Registry& R() {
    static Registry r;
    return r;
}
void Compact() {
    // StepAll walks by index, and erasing during a callback would shift entries it has yet to
    // visit.
    if (!R().stepping) std::erase_if(R().entries, [](const Entry& e) { return e.dead; });
}
}  // namespace

Tween::Id Tween::Scale(Object& object, Vector3 to, float duration, Ease ease,
                       std::function<void()> onComplete) {
    // A new scale tween replaces one still running on the object: two would fight over the scale.
    for (auto& e : R().entries)
        if (e.object == &object) e.dead = true;
    Compact();
    Id id = ++R().lastId;
    // Starting from the current scale avoids a jump when a tween is replaced midway. The replaced
    // tween's onComplete is not called.
    R().entries.push_back(
        {id, &object, object.Rect().LocalScale(), to, duration, 0, ease, std::move(onComplete)});
    return id;
}

void Tween::Kill(Id id) {
    for (auto& e : R().entries)
        if (e.id == id) e.dead = true;
    Compact();
}

void Tween::KillAll(Object& object) {
    Forget(&object);
}

bool Tween::IsRunning(Id id) {
    for (auto& e : R().entries)
        if (e.id == id) return !e.dead;
    return false;
}

float Tween::Apply(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            constexpr float kS = 1.70158f;
            float u = t - 1;
            // Overshoots on the way: t = 0.5 gives about 1.09, so the scale passes its target
            // before settling at 1.
            return 1 + (kS + 1) * u * u * u + kS * u * u;
        }
    }
    return t;
}

bool Tween::AnyRunning() {
    for (const auto& e : R().entries)
        if (!e.dead) return true;
    return false;
}

void Tween::StepAll(float scaledDelta) {
    auto& r = R();
    r.stepping = true;
    // The size is read again each pass, so a tween started by a callback also takes this step's
    // delta.
    for (size_t i = 0; i < r.entries.size(); ++i) {
        if (r.entries[i].dead) continue;
        Entry& e = r.entries[i];
        e.elapsed += scaledDelta;
        // A duration of 0 finishes on its first step. With duration 0.2, elapsed 0.05 and OutQuad,
        // t is 0.25 and k is 0.4375, so a scale going from 1 to 2 stands at 1.4375.
        float t = e.duration > 0 ? e.elapsed / e.duration : 1;
        float k = Apply(e.ease, t);
        Object* object = e.object;
        object->Rect().SetLocalScale(e.from + (e.to - e.from) * k);
        if (t >= 1) {
            // Marked before the callback runs, so IsRunning already gives false inside it.
            e.dead = true;
            // The callback may start tweens, which can move the list: take what we need first.
            auto done = std::move(e.onComplete);
            if (done) Guarded(done, [&] { return "tween completion on '" + object->Name() + "'"; });
        }
    }
    r.stepping = false;
    Compact();
}

void Tween::Forget(Object* object) {
    for (auto& e : R().entries)
        if (e.object == object) e.dead = true;
    Compact();
}

}  // namespace Engine
