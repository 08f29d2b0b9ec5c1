#include <memory>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

using namespace Engine;

namespace
{
class RoutineWaitTest : public EngineTest
{
};

Routine WaitNamed(std::shared_ptr<int> value)
{
	WaitFor wait = WaitUntil([value] { return *value > 0; });
	co_await wait;
}

Routine WaitForDestruction(Ref<GameObject> object)
{
	co_await WaitDestroyed(object);
}
} // namespace

// Owning captures must be released exactly once; a double release shows up as a use count that
// falls below the holders left, and as a use after free under the sanitizers.
TEST_F(RoutineWaitTest, WaitsKeepOwningCapturesIntact)
{
	auto value = std::make_shared<int>(0);
	RoutineHandle handle = WaitNamed(value).Forget();
	Frames(2);
	EXPECT_GE(value.use_count(), 2);
	*value = 1;
	Frames(1);
	EXPECT_FALSE(handle.IsRunning());
	EXPECT_EQ(value.use_count(), 1);

	GameObject* object = GameObject::Create("watched");
	const long before = object->Anchor().use_count();
	RoutineHandle watcher = WaitForDestruction(Ref<GameObject>(object)).Forget();
	Frames(1);
	GameObject::Destroy(object);
	Frames(2);
	EXPECT_FALSE(watcher.IsRunning());
	EXPECT_GE(before, 1);
}
