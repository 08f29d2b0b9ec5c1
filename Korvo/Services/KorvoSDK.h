// Korvo/Services: service records and settings, analytics and social-login hooks.
#pragma once

#include "Korvo/Services/SDKAdmobMediationTestSuiteSettings.h"
#include "Korvo/Services/SDKAdmobSettings.h"
#include "Korvo/Services/SDKFacebookSettings.h"
#include "Korvo/Services/SDKFirebaseAnalyticsSettings.h"
#include "Korvo/Services/SDKFirebaseCrashlyticsSettings.h"
#include "Korvo/Services/SDKFirebaseDatabaseSettings.h"
#include "Korvo/Services/SDKIDFASettings.h"
#include "Korvo/Services/SDKMaxApplovinSettings.h"
#include "Korvo/Services/SDKNativeCrossFlatformSettings.h"
#include "Korvo/Singletons/ScriptableObjectSingleton.h"

namespace Korvo
{

/// The settings asset "KorvoSDK": one configuration record per outside service. The records are
/// data for the build of the app (its identifiers in each service) and configure nothing at run
/// time.
class KorvoSDK : public ScriptableObjectSingleton<KorvoSDK>
{
public:
	SDKFacebookSettings facebookSettings;
	SDKFirebaseAnalyticsSettings firebaseAnalyticsSettings;
	SDKFirebaseCrashlyticsSettings firebaseCrashlyticsSettings;
	SDKFirebaseDatabaseSettings firebaseDatabaseSettings;
	SDKNativeCrossFlatformSettings nativeCrossFlatformSettings;
	SDKMaxApplovinSettings maxApplovinSettings;
	SDKAdmobSettings admobSettings;
	SDKAdmobMediationTestSuiteSettings admobMesiationTestSuite;
	SDKIDFASettings idfaSettings;

	/// Registers the asset and its records with their fields in the type registry.
	static void RegisterType();

	// The records of the loaded asset; default records when there is no asset.
	static const SDKFacebookSettings& Facebook();
	static const SDKFirebaseAnalyticsSettings& FirebaseAnalytics();
	static const SDKFirebaseCrashlyticsSettings& FirebaseCrashlytics();
	static const SDKFirebaseDatabaseSettings& FirebaseDatabase();
	static const SDKNativeCrossFlatformSettings& NaticeCrossFlatform();
	static const SDKMaxApplovinSettings& MaxApplovin();
	static const SDKAdmobSettings& Admob();
	static const SDKAdmobMediationTestSuiteSettings& AdmobMesiationTestSuite();
	static const SDKIDFASettings& IDFA();

private:
	/// The loaded asset, or a default one.
	static const KorvoSDK& Settings();
};

} // namespace Korvo
