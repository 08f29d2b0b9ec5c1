/*
 * Copies an event's parameters, in their order, into the engine's parameter type and passes them
 * on with the name. User properties go through unchanged.
 */
#include "game/flow/analytics/LogEventFirebaseModule.h"

#include "Korvo/Services/FirebaseManager.h"
#include "game/flow/analytics/LogEventData.h"

void LogEventFirebaseModule::LogEvent(const LogEventData& logData)
{
	std::vector<Engine::AnalyticsParameter> parameters;
	parameters.reserve(logData.GetParams().size());
	for (const auto& parameter : logData.GetParams())
		parameters.push_back({parameter->Name(), parameter->Variant()});
	// The manager is looked up anew for each event; while there is none, the event is dropped, not
	// queued.
	if (Korvo::FirebaseManager* manager = Korvo::FirebaseManager::Instance())
		manager->SendEvent(logData.Name(), std::move(parameters));
}

void LogEventFirebaseModule::UpdateProperty(std::string_view propertyName, std::string_view value)
{
	if (Korvo::FirebaseManager* manager = Korvo::FirebaseManager::Instance())
		manager->SetUserProperty(propertyName, value);
}
