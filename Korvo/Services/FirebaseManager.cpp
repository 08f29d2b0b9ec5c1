#include "Korvo/Services/FirebaseManager.h"

#include "engine/Ref.h"
#include "engine/platform/AnalyticsClient.h"

namespace Korvo
{

void FirebaseManager::Initialize()
{
	// The continuation comes from the frame loop, maybe after a scene load or the end of a run.
	Engine::Ref<FirebaseManager> self(this);
	m_checking = true;
	Engine::AnalyticsClient::CheckAndFixDependenciesAsync(
	    [self](Engine::DependencyStatus status)
	    {
		    if (!self)
			    return;
		    self->m_checking = false;
		    self->dependencyStatus = status;
		    if (self->IsInitialized())
			    self->InitializeFirebase();
	    });
}

void FirebaseManager::SendEvent(std::string_view eventName, std::vector<Engine::AnalyticsParameter> parameters)
{
	Engine::AnalyticsClient::LogEvent(eventName, std::move(parameters));
}

void FirebaseManager::SendEvent(std::string_view eventName)
{
	Engine::AnalyticsClient::LogEvent(eventName);
}

void FirebaseManager::SetUserProperty(std::string_view propertyName, std::string_view value)
{
	Engine::AnalyticsClient::SetUserProperty(propertyName, value);
}

} // namespace Korvo
