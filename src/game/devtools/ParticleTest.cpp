/*
 * Two test components that spawn a template directly under the world's root. ParticleTest does so
 * at the origin on request; TestObjectSpawner does so at a random spot on the space key and
 * removes the object after a delay. Both go through SpawnInWorld, which returns null if the spawn
 * fails.
 */
#include "game/devtools/ParticleTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace vantorel {
namespace {

/// Under the world itself, so that the position is the world's.
Object* SpawnInWorld(const std::string& address, Vec3 position) {
    Object* spawned = Scenes::I->Spawn(address, World::I->Root());
    if (spawned) {
        spawned->position = position;
    }
    return spawned;
}

}  // namespace

REGISTER_COMPONENT(ParticleTest);
REGISTER_COMPONENT(TestObjectSpawner);

void ParticleTest::Describe(Fields& fields) {
    fields.Add("particle", particle);
    fields.AddHandler("SpawnParticle", [this] { SpawnParticle(); });
}

void ParticleTest::SpawnParticle() {
    SpawnInWorld(particle, Vec3(0));
}

void TestObjectSpawner::Describe(Fields& fields) {
    fields.Add("testObject", testObject);
}

void TestObjectSpawner::Update() {
    if (!Input::I->WasPressed(Key::Space)) {
        return;
    }
    Random& random = *Random::I;
    const Vec3 spot(random.Int(-20, 20), random.Int(-15, 15), random.Int(0, 30));
    // After a failed spawn there is nothing to remove, so no timer is started.
    if (Object* spawned = SpawnInWorld(testObject, spot)) {
        // The timer holds a Ref and tests it, because the object may already be gone when the five
        // seconds are over.
        Delay(LIFE_SECONDS, [life = Ref<Object>(spawned)] {
            if (life) {
                life->Destroy();
            }
        });
    }
}

}  // namespace vantorel
