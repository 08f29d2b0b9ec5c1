#pragma once

#include <string_view>
#include <vector>

#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"
#include "engine/platform/AnalyticsParameter.h"
#include "engine/platform/DependencyStatus.h"

namespace Korvo
{

/// Stands between the game and the analytics service: the readiness check, events and user
/// properties. Created on first use and kept across scene loads.
///
/// Events and properties pass straight to the service client whether or not it is ready; the
/// client holds them until it is (see Engine::AnalyticsClient). Callers that must know wait for
/// IsInitialized.
class FirebaseManager : public MonoSingletonWithCreateDontDestory<FirebaseManager>
{
public:
	/// Unavailable until a readiness check reports otherwise; written on the main thread only.
	Engine::DependencyStatus dependencyStatus = Engine::DependencyStatus::UnavailableOther;

	/// Starts the service's readiness check. Its result is handed back to the main thread and
	/// stored; when the service is available, InitializeFirebase runs.
	void Initialize();
	bool IsInitialized() const { return dependencyStatus == Engine::DependencyStatus::Available; }
	/// A readiness check was started and has not reported yet.
	bool IsChecking() const { return m_checking; }

	void SendEvent(std::string_view eventName, std::vector<Engine::AnalyticsParameter> parameters);
	void SendEvent(std::string_view eventName);
	void SetUserProperty(std::string_view propertyName, std::string_view value);

protected:
	/// Runs once the service is available.
	virtual void InitializeFirebase() {}
	bool WantsUpdates() const override { return false; }

private:
	bool m_checking = false;
};

} // namespace Korvo
