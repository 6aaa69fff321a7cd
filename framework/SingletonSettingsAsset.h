#pragma once
// A settings asset with one shared instance per type, loaded on first use from the resource folder as
// the JSON text asset named after the type's simple class name ("MobileAdsSettings.json"). When there
// is none, a default instance lives in memory only.
//
//   class MobileAdsSettings : public Tolvik::SingletonSettingsAsset<MobileAdsSettings> {
//   public:
//       void Load(const Engine::JsonNode& json) override { ... }
//   };
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/TypeName.h"

namespace Tolvik {

template <class T>
class SingletonSettingsAsset {
public:
    virtual ~SingletonSettingsAsset() = default;

    static T* Instance() {
        if (!instance) {
            instance = std::make_unique<T>();
            const std::string name = SimpleTypeName(typeid(T));
            auto text = Engine::Resources::LoadText(name);
            std::optional<Engine::JsonNode> json;
            if (text) json = Engine::JsonNode::Parse(*text);
            if (json && json->IsObject())
                instance->Load(*json);
            else
                Engine::Log::Info("[SingletonSettingsAsset] No settings asset " + name +
                                  ".json in the resource folder (" + Engine::Resources::Root() +
                                  "); using the defaults of " + name + " held in memory.");
        }
        return instance.get();
    }
    // Replaces the shared instance (the scene builder or a test sets its own settings).
    static void SetInstance(std::unique_ptr<T> settings) { instance = std::move(settings); }

    // Reads the asset's members; a member that is absent keeps its default.
    virtual void Load(const Engine::JsonNode& /*json*/) {}

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Tolvik
