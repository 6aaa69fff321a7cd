#pragma once
// The extra words found in the level, sorted, one label per word; a "no words yet" panel when there
// are none. Shown with {std::vector<std::string>*}: the level record's own list, which it sorts in place.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/Popup.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class ObjectPool;

class ExtraWordsPopup : public Tolvik::Popup {
public:
    static constexpr const char* kLogTag = "[ExtraWordsPopup]";

    // Settings.
    Engine::Object* noWordsContainer = nullptr;         // shown when the list is empty
    Engine::Object* extraWordsListContainer = nullptr;  // holds the entries; may be a scroll view's content
    Engine::Object* extraWordsTextTemplate = nullptr;   // one entry, cloned; its first label shows the word

    ExtraWordsPopup();
    ExtraWordsPopup(const ExtraWordsPopup& other);  // settings only (defaulted): Initialize makes the pool
    ~ExtraWordsPopup() override;

    void Initialize() override;
    void OnShowing(const Tolvik::PopupData& inData) override;
    void SetupExtraWordsList(const std::vector<std::string>& extraWords);
    // An entry was tapped: entries do nothing.
    void OnTextItemClicked(int categoryIndex, const std::any& data);

    // The labels showing words, in list order.
    const std::vector<Engine::Text*>& ShownEntries() const { return runtime->shownEntries; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // What Initialize and the showing make; a copy starts without it.
    struct Runtime {
        std::unique_ptr<ObjectPool> extraWordsTextPool;
        std::vector<Engine::Text*> shownEntries;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
