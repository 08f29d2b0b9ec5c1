/*
 * Loads a scene through coroutines started on the owning manager: entry clears the template cache,
 * waits, then loads at once or asynchronously. An asynchronous load is held until OnUpdate sees
 * enough progress and SetAfterLoading releases it; CompletionRoutine then reports the end. The
 * machine reuses instances, so SetParams resets the progress flags before each visit.
 */
#include "Korvo/States/SceneLoadState.h"

#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/States/GameStateManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace Korvo
{

void SceneLoadState::SetParams(EventParamPtr stateParams)
{
	// Must run first: it stores the parameters that StateParams() reads below.
	BaseGameSubState<>::SetParams(std::move(stateParams));
	m_asyncState = nullptr;
	m_isCompleted = false;
	m_isLoad = false;
	m_isFailed = false;
	if (const auto* name = EventParam<>::As<std::string>(StateParams()))
	{
		m_sceneName = name->item1;
		m_isAsyncLoad = true;
	}
	else if (const auto* nameAndAsync = EventParam<>::As<std::string, bool>(StateParams()))
	{
		m_sceneName = nameAndAsync->item1;
		m_isAsyncLoad = nameAndAsync->item2;
	}
}

void SceneLoadState::OnEnter()
{
	BaseGameSubState<>::OnEnter();
	if (GameStateManager* owner = Owner())
		m_main = owner->StartCoroutine(MainRoutine());
}

Engine::Routine SceneLoadState::MainRoutine()
{
	// Templates parsed for the scene being left are dropped; what is still in use keeps its copy.
	Engine::Templates::ClearCache();
	co_await Engine::WaitRealSeconds(kClearWait);
	Load();
}

void SceneLoadState::Load()
{
	if (!Engine::SceneManager::IsRegistered(m_sceneName))
	{
		m_isFailed = true;
		Engine::Log::Error("SceneLoadState: there is no scene '" + m_sceneName + "' to load");
		return;
	}
	if (m_isAsyncLoad)
	{
		m_asyncState = Engine::SceneManager::LoadSceneAsync(m_sceneName);
		m_asyncState->allowSceneActivation = false;
		return;
	}
	Engine::SceneManager::LoadScene(m_sceneName);
	// No handle exists here for OnUpdate or CompletionRoutine to watch, so both flags are set
	// directly.
	m_isCompleted = true;
	m_isLoad = true;
}

void SceneLoadState::OnUpdate()
{
	BaseGameSubState<>::OnUpdate();
	// Latches: 0.89 leaves it false, 0.9 sets it, and later progress is not read.
	if (m_asyncState && !m_isLoad)
		m_isLoad = m_asyncState->progress >= 0.9f;
}

bool SceneLoadState::IsActiveScene() const
{
	// Below the threshold this falls through to m_isCompleted, still false, so callers polling it
	// keep calling SetAfterLoading.
	if (m_asyncState && m_isLoad)
		return m_asyncState->allowSceneActivation;
	return m_isCompleted;
}

void SceneLoadState::SetAfterLoading()
{
	if (!m_asyncState || !m_isLoad)
		return;
	m_asyncState->allowSceneActivation = true;
	if (!m_completion)
		if (GameStateManager* owner = Owner())
			m_completion = owner->StartCoroutine(CompletionRoutine());
}

Engine::Routine SceneLoadState::CompletionRoutine()
{
	while (m_asyncState && !m_asyncState->isDone)
		co_await Engine::WaitFrame();
	m_isCompleted = true;
}

void SceneLoadState::OnExit()
{
	BaseGameSubState<>::OnExit();
	// Must precede clearing the handle: a waiting CompletionRoutine would see null, leave its loop
	// and set m_isCompleted after the exit.
	StopRoutines();
	// A load still held is let go, so that the engine's loader is not left waiting for ever.
	if (m_asyncState && !m_asyncState->allowSceneActivation)
		m_asyncState->allowSceneActivation = true;
	m_asyncState = nullptr;
	m_isCompleted = false;
	m_isLoad = false;
}

void SceneLoadState::StopRoutines()
{
	if (GameStateManager* owner = Owner())
	{
		owner->StopCoroutine(m_main);
		owner->StopCoroutine(m_completion);
	}
	m_main = {};
	m_completion = {};
}

} // namespace Korvo
