/*
 * Checks the life of objects and components: which hooks run, in what order, and in which frame.
 * Components write their hooks into a journal, a test changes the scene or steps the runner, and
 * the journal is then compared with the expected entries. Activation hooks run at once inside the
 * call that causes them, whereas Start, Update and destruction wait for a step. Cloning, hierarchy
 * search, the current scene and cascading destruction are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

// Writes every hook it receives into a shared journal as "name:Hook".
class Recorder : public Component {
public:
    // The journal may be null, in which case Note records nothing; the search test uses a Recorder
    // just as a type to look for.
    explicit Recorder(std::vector<std::string>* journal_ = nullptr) : journal(journal_) {}
    std::vector<std::string>* journal;
    Object* partner = nullptr;  // a reference that Instantiate must re-point
    // The copy takes over the journal pointer, so clones write into the same journal as their
    // original.
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    // A partner inside the cloned subtree becomes its clone, and one outside it stays as it was.
    void RemapReferences(const CloneMap& map) override { partner = map.Remap(partner); }

protected:
    void Note(const char* hook) {
        if (journal) journal->push_back(Name() + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

// Has no Clone of its own, so Instantiate leaves it out of the copy and logs a warning.
class NotCloneable : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the scene, which writes to it when it goes
    HeadlessRunner runner;
    Scene scene;
    // Hands over the entries and leaves the journal empty, so each check sees just the hooks run
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderOfLife) {
    Object* a = scene.CreateObject("a");
    a->AddComponent<Recorder>(&journal);
    // Adding a component to an active object runs Awake and OnEnable before AddComponent returns;
    // Start is held back until the next step.
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable"}));
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"a:Start", "a:Update"}));
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"a:Update"}));
    scene.Pause(true);
    scene.Pause(false);
    EXPECT_EQ(Take(), (Journal{"a:Pause", "a:Resume"}));
    a->SetActive(false);
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"a:OnDisable"}));
    a->SetActive(true);
    // Reactivation repeats OnEnable but not Awake, which runs once in a component's life.
    EXPECT_EQ(Take(), (Journal{"a:OnEnable"}));
    Destroy(a);
    EXPECT_EQ(Take(), Journal{}) << "destruction waits for the end of the frame";
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"a:OnDisable", "a:OnDestroy"})) << "an object being destroyed is not updated";
    EXPECT_EQ(scene.FindObject("a"), nullptr);
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsActiveInTheHierarchy) {
    Object* parent = scene.CreateObject("parent");
    // The child's own active flag stays on; the inactive parent alone keeps its hooks from
    // running.
    parent->SetActive(false);
    Object* child = scene.CreateObject("child", parent);
    child->AddComponent<Recorder>(&journal);
    runner.Step();
    EXPECT_EQ(Take(), Journal{});
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child:Awake", "child:OnEnable"}));
    // A disabled component is awoken but not enabled, and never updated.
    auto* late = child->AddComponent<Recorder>(&journal);
    // Both recorders sit on the same object and write the same name, so the Awake and OnEnable of
    // the second are dropped here to keep them out of the next check.
    Take();
    late->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"child:OnDisable"}));
    runner.Step();
    // One Start and one Update, both from the first recorder; had the disabled one taken part,
    // each entry would appear twice.
    EXPECT_EQ(Take(), (Journal{"child:Start", "child:Update"}));
}

TEST_F(LifecycleTest, DestroyRunsChildrenFirstAndClearsTheSubtree) {
    Object* root = scene.CreateObject("root");
    Object* mid = scene.CreateObject("mid", root);
    Object* leaf = scene.CreateObject("leaf", mid);
    for (Object* o : {root, mid, leaf}) o->AddComponent<Recorder>(&journal);
    runner.Step();
    Take();
    Destroy(leaf);  // queued before its ancestor: must not be freed twice
    Destroy(root);
    Destroy(root);
    runner.Step();
    Journal j = Take();
    Journal destroys;
    // Only OnDestroy entries are kept, so the check fixes their order and that each comes exactly
    // once, and leaves the place of OnDisable open.
    for (auto& e : j)
        if (e.ends_with("OnDestroy")) destroys.push_back(e);
    EXPECT_EQ(destroys, (Journal{"leaf:OnDestroy", "mid:OnDestroy", "root:OnDestroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DestroyedComponentLeavesAtTheEndOfTheFrame) {
    Object* a = scene.CreateObject("a");
    auto* r = a->AddComponent<Recorder>(&journal);
    runner.Step();
    Take();
    Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr) << "a component being destroyed is no longer found";
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"a:OnDisable", "a:OnDestroy"}));
    // No other component was added here, so the one that remains is what an object is created
    // with.
    EXPECT_EQ(a->Components().size(), 1u);
}

TEST_F(LifecycleTest, InstantiateClonesDeeplyAndRemapsReferences) {
    Object* tmpl = scene.CreateObject("tmpl");
    // Made inactive first, so that the recorders added below stay silent and the journal shows
    // only what the clone does.
    tmpl->SetActive(false);
    Object* child = scene.CreateObject("child", tmpl);
    auto* rec = tmpl->AddComponent<Recorder>(&journal);
    // One reference points inside the template and the other, set below, points outside it, which
    // covers both outcomes of the remapping.
    rec->partner = child;
    auto* outside = scene.CreateObject("outside");
    child->AddComponent<Recorder>(&journal)->partner = outside;
    child->AddComponent<NotCloneable>();
    tmpl->Rect().SetSizeDelta({30, 40});

    std::vector<std::string> warnings;
    Engine::Subscription logMessages =
        Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, Log::Type t) {
            if (t == Log::Type::Warning) warnings.push_back(m);
        });
    Object* parent = scene.CreateObject("parent");
    Object* clone = Instantiate(*tmpl, parent);
    // Ends the listening right after the clone is made, so the warnings counted below come from
    // Instantiate alone.
    logMessages.Reset();

    EXPECT_FALSE(clone->ActiveSelf()) << "the clone keeps the original's active flag";
    EXPECT_EQ(Take(), Journal{}) << "an inactive clone is not awoken";
    ASSERT_EQ(clone->ChildCount(), 1);
    Object* cloneChild = clone->GetChild(0);
    EXPECT_EQ(clone->GetComponent<Recorder>()->partner, cloneChild);
    EXPECT_EQ(cloneChild->GetComponent<Recorder>()->partner, outside);
    EXPECT_EQ(cloneChild->GetComponent<NotCloneable>(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NotCloneable"), std::string::npos);
    EXPECT_EQ(clone->Rect().SizeDelta(), Vector2(30, 40));
    EXPECT_EQ(clone->Parent(), parent);

    clone->SetActive(true);
    // The clones keep the names of their originals. Waking goes from parent to child, the reverse
    // of destruction, where the leaf comes first.
    EXPECT_EQ(Take(), (Journal{"tmpl:Awake", "tmpl:OnEnable", "child:Awake", "child:OnEnable"}));
}

class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the count shows that the hook is called again in the frame
        // after a failure.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> exceptions;
    Engine::Subscription logMessages =
        Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, Log::Type t) {
            if (t == Log::Type::Exception) exceptions.push_back(m);
        });
    Object* a = scene.CreateObject("a");
    auto* thrower = a->AddComponent<Thrower>();
    scene.CreateObject("b")->AddComponent<Recorder>(&journal);
    Take();
    runner.Step(2);
    logMessages.Reset();
    EXPECT_EQ(thrower->updates, 2);
    // The other object gets its Start and both of its updates although a throws in each of the two
    // frames.
    EXPECT_EQ(Take(), (Journal{"b:Start", "b:Update", "b:Update"}));
    ASSERT_EQ(exceptions.size(), 2u);
    // The message names the hook, the full type of the component and the object, which is enough
    // to find the culprit from the log.
    EXPECT_NE(exceptions[0].find("Update of Engine::(anonymous namespace)::Thrower on 'a'"),
              std::string::npos)
        << exceptions[0];
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, HierarchyOrderAndSearch) {
    Object* root = scene.CreateObject("root");
    Object* a = scene.CreateObject("a", root);
    Object* b = scene.CreateObject("b", root);
    Object* c = scene.CreateObject("c", root);
    c->SetAsFirstSibling();
    // Children are created in the order a, b, c; moving c to the front gives c, a, b, and index 2
    // puts it last again.
    EXPECT_EQ(root->Children(), (std::vector<Object*>{c, a, b}));
    c->SetSiblingIndex(2);
    EXPECT_EQ(root->Children(), (std::vector<Object*>{a, b, c}));
    Object* deep = scene.CreateObject("deep", b);
    // Find follows a path of names separated by slashes from the object down, while FindDeep looks
    // for one name at any depth.
    EXPECT_EQ(root->Find("b/deep"), deep);
    EXPECT_EQ(root->Find("b/missing"), nullptr);
    EXPECT_EQ(root->FindDeep("deep"), deep);
    deep->AddComponent<Recorder>();
    // Deactivating b hides deep as well, so the default search misses its component until inactive
    // objects are asked for.
    b->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Recorder>(Engine::Inactive::Include), nullptr);
    // Re-parenting under a descendant would make a cycle: refused.
    root->SetParent(deep);
    EXPECT_EQ(root->Parent(), nullptr);
    // Away from the inactive b, deep is active again, since its own flag was never switched off.
    deep->SetParent(nullptr);
    EXPECT_TRUE(deep->ActiveInHierarchy());
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), deep->GetComponent<Recorder>());
}

TEST(SceneCurrent, IsTheMostRecentLiveScene) {
    auto first = std::make_unique<Scene>();
    EXPECT_EQ(Scene::Current(), first.get());
    {
        Scene second;
        EXPECT_EQ(Scene::Current(), &second);
    }
    // When the inner scene goes, Current falls back to the older one that still lives instead of
    // becoming null.
    EXPECT_EQ(Scene::Current(), first.get());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Destroys another object when it goes, and spawns a clone of itself in its first Update.
class Chain : public Component {
public:
    Object* alsoDestroy = nullptr;
    bool spawn = false;
    // Must be set before the object is destroyed, because OnDestroy writes through it without a
    // check.
    int* destroyed = nullptr;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void Update() override {
        if (!spawn) return;
        // Cleared before cloning, because the copy takes over the fields: a copy with the flag
        // still set would spawn another in its own first Update.
        spawn = false;
        // The copy becomes a sibling of the original, so a clone of leaf lands under a and is
        // destroyed along with it.
        Object* copy = Instantiate(GameObject(), GameObject().Parent());
        copy->GetComponent<Chain>()->spawn = false;
        copy->SetName("spawned");
    }
    void OnDestroy() override {
        ++*destroyed;
        // Runs while destruction is already under way. The target may be null, as it is for b, or
        // may already be queued, as when the spawned copy asks for a again.
        Destroy(alsoDestroy);
    }
};

TEST(LifecycleEdges, DestructionThatCascadesAndHierarchyChangesDuringTheFrame) {
    HeadlessRunner runner;
    int destroyed = 0;
    Scene scene;
    Object* root = scene.CreateObject("root");
    Object* a = scene.CreateObject("a", root);
    Object* b = scene.CreateObject("b", root);
    Object* leaf = scene.CreateObject("leaf", a);
    auto* chainA = a->AddComponent<Chain>();
    chainA->destroyed = &destroyed;
    chainA->alsoDestroy = b;  // OnDestroy of a takes b with it
    auto* chainLeaf = leaf->AddComponent<Chain>();
    chainLeaf->destroyed = &destroyed;
    chainLeaf->alsoDestroy = a;  // and the leaf asks for its own parent again
    chainLeaf->spawn = true;
    b->AddComponent<Chain>()->destroyed = &destroyed;

    runner.Step();
    ASSERT_NE(a->Find("spawned"), nullptr) << "objects made during Update join the scene";
    EXPECT_EQ(destroyed, 0);
    Destroy(leaf);
    runner.Step();
    // A single step has to work through the whole chain, requests made from within OnDestroy
    // included: leaf, a, the spawned copy and b make 4.
    EXPECT_EQ(destroyed, 4) << "leaf, then a (asked by leaf) with its spawned child, then b (asked by a)";
    EXPECT_EQ(root->ChildCount(), 0);
}

}  // namespace
}  // namespace Engine
