/*
 * Checks how two copies of a self-registering component base, and a base for settings assets,
 * find, store and give up one instance per type. Small managers derive from each copy, are placed
 * in a scene, and the cases compare returned pointers and count log lines. The copies differ when
 * nothing is registered: the framework one warns, while the game one searches in Exists. Several
 * cases share the same manager types, so an instance from an earlier case must not turn up in a
 * later one.
 */
#include "framework/SingletonComponent.h"
#include "framework/SingletonSettingsAsset.h"
#include "framework/game/SingletonComponent.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;

class FrameworkManager : public Tolvik::SingletonComponent<FrameworkManager> {
public:
    bool awoken = false;

protected:
    void Awake() override {
        SingletonComponent::Awake();
        awoken = true;
    }
};

class GameManager : public ZedovIrod::SingletonComponent<GameManager> {};

// Asks for the manager during its own creation step, which runs before the manager's.
class EarlyCaller : public Engine::Component {
public:
    FrameworkManager* seen = nullptr;
    // Starts true, so a false value proves that Awake ran and met a manager that was not awake
    // yet.
    bool seenAwoken = true;

protected:
    void Awake() override {
        seen = FrameworkManager::Instance();
        seenAwoken = seen && seen->awoken;
    }
};

using Singletons = SceneTest;

TEST_F(Singletons, InstanceBeforeCreationStepIsFoundBySearch) {
    Engine::Object* root = Make("root");
    // An inactive root holds back the creation steps of both children. Activating it runs the
    // caller's step first, so the caller asks while the manager exists but has not registered
    // itself.
    root->SetActive(false);
    auto* caller = Make("caller", root)->AddComponent<EarlyCaller>();
    auto* manager = Make("manager", root)->AddComponent<FrameworkManager>();
    root->SetActive(true);

    EXPECT_EQ(caller->seen, manager);
    EXPECT_FALSE(caller->seenAwoken);
    EXPECT_EQ(FrameworkManager::Instance(), manager);
    // The manager registers itself after the search has already found it. Meeting itself as the
    // instance must not count as a duplicate.
    EXPECT_EQ(log.Count(Log::Type::Warning), 0);
}

TEST_F(Singletons, MissingInstanceWarnsOncePerRequestInTheFrameworkCopyOnly) {
    EXPECT_EQ(FrameworkManager::Instance(), nullptr);
    EXPECT_EQ(FrameworkManager::Instance(), nullptr);
    // The full name of a type in an anonymous namespace carries that namespace too.
    EXPECT_EQ(
        log.Count(Log::Type::Warning, "[SingletonComponent] Returning null instance for component of type "),
        2);
    EXPECT_EQ(log.Count(Log::Type::Warning, "FrameworkManager."), 2);
    EXPECT_FALSE(FrameworkManager::Exists());

    log.Clear();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_FALSE(GameManager::Exists());
    EXPECT_EQ(log.Count(Log::Type::Warning), 0);
}

// Managers whose creation step never registers them: only a search can find them.
class SilentFrameworkManager : public Tolvik::SingletonComponent<SilentFrameworkManager> {
protected:
    void Awake() override {}
};
class SilentGameManager : public ZedovIrod::SingletonComponent<SilentGameManager> {
protected:
    void Awake() override {}
};

TEST_F(Singletons, ExistsSearchesOnlyInTheGameCopy) {
    Make("f")->AddComponent<SilentFrameworkManager>();
    Make("g")->AddComponent<SilentGameManager>();
    // With an empty Awake nothing is registered, so a check of the stored instance fails here. The
    // Instance call below stores what it finds, which turns the later Exists true.
    EXPECT_FALSE(SilentFrameworkManager::Exists());
    EXPECT_TRUE(SilentGameManager::Exists());
    EXPECT_NE(SilentFrameworkManager::Instance(), nullptr);  // the accessor itself searches
    EXPECT_TRUE(SilentFrameworkManager::Exists());
}

TEST_F(Singletons, SecondComponentWarnsAndDoesNotBecomeTheInstance) {
    auto* first = Make("first")->AddComponent<GameManager>();
    auto* second = Make("second")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first);
    // Counted before the SetInstance calls below, so both counts cover the creation steps alone.
    EXPECT_EQ(log.Count(Log::Type::Warning, "[SingletonComponent] Instance already set for type "), 1);
    EXPECT_EQ(log.Count(Log::Type::Warning, "GameManager"), 1);
    EXPECT_TRUE(second->Enabled());
    EXPECT_FALSE(second->SetInstance());
    EXPECT_TRUE(first->SetInstance());
}

TEST_F(Singletons, DestroyedInstanceIsNotHandedOutAgain) {
    auto* first = Make("first")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first);
    Engine::Destroy(&first->GameObject());
    Frames();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    auto* next = Make("next")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), next);
}

class EmptySettings : public Tolvik::SingletonSettingsAsset<EmptySettings> {
public:
    int value = 7;
    void Load(const Engine::JsonNode& json) override { value = static_cast<int>(json["value"].AsInt()); }
};

TEST_F(Singletons, MissingSettingsAssetGivesOneDefaultInstanceInMemory) {
    EmptySettings* a = EmptySettings::Instance();
    EmptySettings* b = EmptySettings::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->value, 7);
    // Two requests but one log line: the second gets the object already in memory. With no JSON to
    // load, value keeps its initial 7.
    EXPECT_EQ(log.Count(Log::Type::Info, "EmptySettings.json"), 1);
}

}  // namespace
