/*
 * Checks the two object pools, one in ZedovIrod and one in Tolvik, against the same prototype and
 * container. The first tells free clones from used ones by their active flag alone; the second
 * puts a PoolObject on each clone that records its pool and whether it is inside. Both hand out a
 * free clone when there is one and otherwise make another, and both move returned objects back
 * under the container.
 */
#include "engine/AlphaGroup.h"
#include "framework/ObjectPool.h"
#include "framework/game/ObjectPool.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;

class Tag : public Engine::Component {
public:
    int value = 0;
    // Cloning an object copies its components through this method, which is how a clone made later
    // still carries the value 5 of the prototype.
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
};

class Pools : public SceneTest {
protected:
    Pools() {
        prototype = Make("item");
        prototype->AddComponent<Tag>()->value = 5;
        prototype->SetActive(false);
        container = Make("container");
    }
    Engine::Object* prototype;
    Engine::Object* container;
};

TEST_F(Pools, GamePoolHandsOutTheFirstInactiveCloneAndGrowsWhenAllAreInUse) {
    ZedovIrod::ObjectPool pool(prototype, 3, container);
    ASSERT_EQ(pool.InstantiatedObjects().size(), 3u);
    for (Engine::Object* o : pool.InstantiatedObjects()) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->Parent(), container);
    }
    // This is a copy of the list, so the indexes below keep their meaning when the pool grows.
    auto clones = pool.InstantiatedObjects();
    clones[0]->SetActive(true);
    clones[2]->SetActive(true);

    // With the first and third clones in use, the first free one is at index 1. Switching clones
    // on directly is enough, because this pool keeps no other record of use.
    EXPECT_EQ(pool.GetObject(), clones[1]);
    EXPECT_TRUE(clones[1]->ActiveSelf());

    Engine::Object* fourth = pool.GetObject();
    EXPECT_EQ(pool.InstantiatedObjects().size(), 4u);
    EXPECT_EQ(pool.InstantiatedObjects().back(), fourth);
    EXPECT_TRUE(fourth->ActiveSelf());
    EXPECT_EQ(fourth->GetComponent<Tag>()->value, 5);
}

TEST_F(Pools, GamePoolReturnAllThenGetGivesTheFirstCloneEver) {
    ZedovIrod::ObjectPool pool(prototype, 2, container);
    Engine::Object* elsewhere = Make("list");
    Engine::Object* a = pool.GetObject(elsewhere);
    Engine::Object* b = pool.GetObject(elsewhere);
    EXPECT_EQ(a->Parent(), elsewhere);
    EXPECT_NE(a, b);
    pool.ReturnAllObjectsToPool();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), container);
    // After the return, the search starts from the front again and finds a. The templated form
    // gives the component on the clone instead of the object.
    EXPECT_EQ(pool.GetObject<Tag>(), a->GetComponent<Tag>());
}

TEST_F(Pools, GamePoolDestroyAllEmptiesTheList) {
    ZedovIrod::ObjectPool pool(prototype, 2, container);
    pool.DestroyAllObjects();
    // Destroyed objects leave the container only when a frame runs, so the child count is read
    // afterwards.
    Frames();
    EXPECT_TRUE(pool.InstantiatedObjects().empty());
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST_F(Pools, PoolContainersOfTheTwoCopies) {
    Engine::Object* framework = Tolvik::ObjectPool::CreatePoolContainer(canvas, "framework_pool");
    Engine::Object* game = ZedovIrod::ObjectPool::CreatePoolContainer(canvas, "level_item_pool_container");
    EXPECT_EQ(framework->Name(), "framework_pool");
    EXPECT_EQ(framework->Parent(), canvas);
    // The two functions differ here: this container starts inactive, the other one active.
    EXPECT_FALSE(framework->ActiveSelf());
    EXPECT_EQ(game->Parent(), canvas);
    EXPECT_TRUE(game->ActiveSelf());
}

TEST_F(Pools, FrameworkPoolWithActiveFlag) {
    Tolvik::ObjectPool pool(prototype, 2, container);
    ASSERT_EQ(pool.PoolObjects().size(), 2u);
    for (Tolvik::PoolObject* p : pool.PoolObjects()) {
        EXPECT_TRUE(p->isInPool);
        EXPECT_EQ(p->pool, &pool);
        EXPECT_FALSE(p->GameObject().ActiveSelf());
    }
    // Starts as true so that the false below proves that the pool wrote to it.
    bool instantiated = true;
    Engine::Object* first = pool.GetObject(instantiated);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(first, &pool.PoolObjects()[0]->GameObject());
    EXPECT_TRUE(first->ActiveSelf());
    pool.GetObject();
    Engine::Object* list = Make("list");
    Engine::Object* third = pool.GetObject(list, instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(third->Parent(), list);
    EXPECT_FALSE(third->GetComponent<Tolvik::PoolObject>()->isInPool);

    // The call is static and gets only the object; the PoolObject on it leads to the right pool
    // and so to the container.
    Tolvik::ObjectPool::ReturnObjectToPool(third);
    EXPECT_FALSE(third->ActiveSelf());
    EXPECT_EQ(third->Parent(), container);
    EXPECT_TRUE(third->GetComponent<Tolvik::PoolObject>()->isInPool);
}

TEST_F(Pools, FrameworkPoolWithAlphaGroupKeepsClonesActive) {
    // The fixture switches the prototype off, but in this mode clones stay active and are hidden
    // by alpha 0 with input disabled, so it is switched on again before cloning.
    prototype->SetActive(true);
    Tolvik::ObjectPool pool(prototype, 1, container, Tolvik::ObjectPool::PoolBehaviour::AlphaGroup);
    Tolvik::PoolObject* p = pool.PoolObjects()[0];
    ASSERT_NE(p->alphaGroup, nullptr);
    EXPECT_EQ(p->alphaGroup, p->GameObject().GetComponent<Engine::AlphaGroup>());
    EXPECT_TRUE(p->GameObject().ActiveSelf());
    EXPECT_EQ(p->alphaGroup->Alpha(), 0);
    EXPECT_FALSE(p->alphaGroup->Interactable());
    EXPECT_FALSE(p->alphaGroup->BlocksPointer());

    Engine::Object* got = pool.GetObject();
    EXPECT_EQ(got, &p->GameObject());
    EXPECT_EQ(p->alphaGroup->Alpha(), 1);
    EXPECT_TRUE(p->alphaGroup->Interactable());
    EXPECT_TRUE(p->alphaGroup->BlocksPointer());
}

TEST_F(Pools, ReturningAnObjectOfNoPoolWarns) {
    Engine::Object* stray = Make("stray");
    Tolvik::ObjectPool::ReturnObjectToPool(stray);
    EXPECT_EQ(log.Count(Log::Type::Warning, "[ObjectPool] ReturnToPool:"), 1);
    EXPECT_EQ(log.Count(Log::Type::Warning, "stray"), 1);
    // An object without a PoolObject is left as it was; only the warning is given.
    EXPECT_TRUE(stray->ActiveSelf());
}

}  // namespace
