#pragma once

#include <memory>
#include <string>

#include "Korvo/States/BaseGameSubState.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

namespace Korvo
{

/// The sub-state that frees cached templates nothing uses any more and then loads a scene by
/// name, at once or asynchronously with the activation held back until SetAfterLoading.
/// Parameters: EventParam<std::string> (the scene, loaded asynchronously) or
/// EventParam<std::string, bool> (the scene, and whether asynchronously).
///
/// Calling order: request it; every frame call SetAfterLoading while IsActiveScene is false;
/// once IsCompleted, remove it at once and move on. IsFailed tells a scene that cannot be
/// loaded (logged), which would otherwise never complete.
///
/// The work starts when the state is entered and stops when it leaves, so a loader dropped
/// before it ran, or left half-way, loads nothing. Its waits run on real time, so a paused game
/// (time scale 0) still loads.
class SceneLoadState : public BaseGameSubState<>
{
public:
	/// The load is finished and the scene active.
	bool IsCompleted() const { return m_isCompleted; }
	/// The scene is loaded (asynchronously: its progress reached 0.9).
	bool IsLoad() const { return m_isLoad; }
	/// The engine's handle of the asynchronous load; null for an immediate load and after exit.
	const std::shared_ptr<Engine::AsyncOperation>& AsyncState() const { return m_asyncState; }
	bool IsAsyncLoad() const { return m_isAsyncLoad; }
	const std::string& SceneName() const { return m_sceneName; }
	/// The scene name is unknown to the engine; the load will not complete.
	bool IsFailed() const { return m_isFailed; }

	/// Held asynchronous load: whether its activation is allowed; otherwise IsCompleted.
	bool IsActiveScene() const;
	/// Lets a held asynchronous load activate, and watches for its completion.
	void SetAfterLoading();

	void SetParams(EventParamPtr stateParams) override;
	void OnEnter() override;
	void OnExit() override;
	void OnUpdate() override;

	/// The wait after the unloading, in real seconds.
	static constexpr double kClearWait = 0.1;

private:
	Engine::Routine MainRoutine();
	Engine::Routine CompletionRoutine();
	void Load();
	void StopRoutines();

	bool m_isCompleted = false;
	bool m_isLoad = false;
	bool m_isFailed = false;
	std::shared_ptr<Engine::AsyncOperation> m_asyncState;
	bool m_isAsyncLoad = false;
	std::string m_sceneName;
	Engine::RoutineHandle m_main;
	Engine::RoutineHandle m_completion;
};

} // namespace Korvo
