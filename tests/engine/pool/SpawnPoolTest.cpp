// Pools reuse despawned copies and refuse strangers.
#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/pool/SpawnPool.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Drives pools fetched by name from PoolManager through a copy's life: built as a template,
// spawned, despawned, spawned again, or destroyed from outside. The pool has to keep its free and
// spawned tallies in step with each of these, and an object it did not spawn is refused or,
// through DespawnOrDestroy, destroyed.
class SpawnPoolTest : public testing_support::WorldFixture {};

TEST_F(SpawnPoolTest, DespawnedCopiesAreReusedAndStrangersRefused) {
    TemplateBuilder b("Spark");
    SceneObject* spark = b.Build();
    SpawnPool* pool = PoolManager::Get("PooledObjects");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(PoolManager::Get("PooledObjects"), pool);

    SceneObject* a = pool->Spawn(spark, Vec3{1, 2, 3}, Quat{});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->CountFree(spark), 1);
    // The single free copy must come back, so the same pointer is expected rather than a second
    // object.
    EXPECT_EQ(pool->Spawn(spark), a);

    SceneObject* stranger = SceneObject::Create("Stranger");
    LogCapture log;
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(log.Contains("Pool 'PooledObjects': 'Stranger' was not spawned by this pool"));
}

TEST_F(SpawnPoolTest, DestroyedCopiesAreForgotten) {
    TemplateBuilder b("Coin");
    SceneObject* coin = b.Build();
    SpawnPool* pool = PoolManager::Get("SpawnPool");
    SceneObject* a = pool->Spawn(coin);
    Destroy(a);
    Step();
    SceneObject* c = pool->Spawn(coin);
    EXPECT_NE(c, nullptr);
    // Had the destroyed copy stayed on the books, the count here would be 2.
    EXPECT_EQ(pool->CountSpawned(), 1);
}

TEST_F(SpawnPoolTest, DespawnOrDestroyReturnsPooledCopiesAndDestroysOthers) {
    TemplateBuilder b("Ember");
    SceneObject* ember = b.Build();
    SpawnPool* pool = PoolManager::Get("PooledObjects");
    SceneObject* pooled = pool->Spawn(ember);
    Ref<SceneObject> loose = SceneObject::Create("Loose");
    PoolManager::DespawnOrDestroy(pooled, "PooledObjects");
    PoolManager::DespawnOrDestroy(loose.get(), "PooledObjects");
    EXPECT_TRUE(pooled->IsAlive());
    EXPECT_FALSE(pool->IsSpawned(pooled));
    // The Ref reads as empty straight after the call, with no Step between.
    EXPECT_FALSE(loose);
}

}  // namespace
