/*
 * Describes the settings asset to the type registry and gives read access to its records. Each
 * accessor goes through Settings, which picks the loaded asset or a shared default, so callers get
 * a reference without checking for null. The references point into that object and are not copies.
 */
#include "Korvo/Services/KorvoSDK.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

// A new field in a record needs its own Field line here, and a new record needs both a Register
// call and a Field on KorvoSDK.
void KorvoSDK::RegisterType()
{
	Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
	registry.Register<SDKFacebookSettings>()
	    .Field("appName", &SDKFacebookSettings::appName)
	    .Field("appId", &SDKFacebookSettings::appId)
	    .Field("autoLogAppEventsEnabled", &SDKFacebookSettings::autoLogAppEventsEnabled);
	// Registered without fields because the record declares none; the registration still makes the
	// type known alongside the KorvoSDK field that holds it.
	registry.Register<SDKFirebaseAnalyticsSettings>();
	registry.Register<SDKFirebaseCrashlyticsSettings>();
	registry.Register<SDKFirebaseDatabaseSettings>().Field("databaseUrl", &SDKFirebaseDatabaseSettings::databaseUrl);
	registry.Register<SDKNativeCrossFlatformSettings>();
	registry.Register<SDKMaxApplovinSettings>()
	    .Field("maxSdkID", &SDKMaxApplovinSettings::maxSdkID)
	    .Field("aosRewardedUnitID", &SDKMaxApplovinSettings::aosRewardedUnitID)
	    .Field("iosRewardedUnitID", &SDKMaxApplovinSettings::iosRewardedUnitID)
	    .Field("aosInterstitialUnitID", &SDKMaxApplovinSettings::aosInterstitialUnitID)
	    .Field("iosInterstitialUnitID", &SDKMaxApplovinSettings::iosInterstitialUnitID);
	registry.Register<SDKAdmobSettings>()
	    .Field("aosRewardedUnitID", &SDKAdmobSettings::aosRewardedUnitID)
	    .Field("iosRewardedUnitID", &SDKAdmobSettings::iosRewardedUnitID)
	    .Field("aosInterstitialUnitID", &SDKAdmobSettings::aosInterstitialUnitID)
	    .Field("iosInterstitialUnitID", &SDKAdmobSettings::iosInterstitialUnitID)
	    .Field("aosBannerUnitID", &SDKAdmobSettings::aosBannerUnitID)
	    .Field("iosBannerUnitID", &SDKAdmobSettings::iosBannerUnitID)
	    .Field("bannerSize", &SDKAdmobSettings::bannerSize)
	    .Field("bannerPosition", &SDKAdmobSettings::bannerPosition);
	registry.Register<SDKAdmobMediationTestSuiteSettings>();
	registry.Register<SDKIDFASettings>()
	    .Field("useLocalizationValues", &SDKIDFASettings::useLocalizationValues)
	    .Field("customizableMessage", &SDKIDFASettings::customizableMessage)
	    .Field("skAdNetworkIds", &SDKIDFASettings::skAdNetworkIds);
	registry.Register<KorvoSDK>()
	    .Field("facebookSettings", &KorvoSDK::facebookSettings)
	    .Field("firebaseAnalyticsSettings", &KorvoSDK::firebaseAnalyticsSettings)
	    .Field("firebaseCrashlyticsSettings", &KorvoSDK::firebaseCrashlyticsSettings)
	    .Field("firebaseDatabaseSettings", &KorvoSDK::firebaseDatabaseSettings)
	    .Field("nativeCrossFlatformSettings", &KorvoSDK::nativeCrossFlatformSettings)
	    .Field("maxApplovinSettings", &KorvoSDK::maxApplovinSettings)
	    .Field("admobSettings", &KorvoSDK::admobSettings)
	    .Field("admobMesiationTestSuite", &KorvoSDK::admobMesiationTestSuite)
	    .Field("idfaSettings", &KorvoSDK::idfaSettings);
}

const KorvoSDK& KorvoSDK::Settings()
{
	// Built once, on the first call, and kept until the program exits, so references to it stay
	// valid.
	static const KorvoSDK defaults;
	// Asked again on each call, so the choice between asset and defaults is not fixed by the first
	// one.
	const KorvoSDK* loaded = Instance();
	return loaded ? *loaded : defaults;
}

// Without an asset this record has the automatic logging of app events switched off.
const SDKFacebookSettings& KorvoSDK::Facebook()
{
	return Settings().facebookSettings;
}

const SDKFirebaseAnalyticsSettings& KorvoSDK::FirebaseAnalytics()
{
	return Settings().firebaseAnalyticsSettings;
}

const SDKFirebaseCrashlyticsSettings& KorvoSDK::FirebaseCrashlytics()
{
	return Settings().firebaseCrashlyticsSettings;
}

const SDKFirebaseDatabaseSettings& KorvoSDK::FirebaseDatabase()
{
	return Settings().firebaseDatabaseSettings;
}

const SDKNativeCrossFlatformSettings& KorvoSDK::NaticeCrossFlatform()
{
	return Settings().nativeCrossFlatformSettings;
}

const SDKMaxApplovinSettings& KorvoSDK::MaxApplovin()
{
	return Settings().maxApplovinSettings;
}

// Without an asset the banner choice is SmartBanner at Bottom, from the record's own initialisers.
const SDKAdmobSettings& KorvoSDK::Admob()
{
	return Settings().admobSettings;
}

// Accessor and field share this spelling, and so does the registered field name, so a rename has
// to cover all three.
const SDKAdmobMediationTestSuiteSettings& KorvoSDK::AdmobMesiationTestSuite()
{
	return Settings().admobMesiationTestSuite;
}

// Without an asset useLocalizationValues is false.
const SDKIDFASettings& KorvoSDK::IDFA()
{
	return Settings().idfaSettings;
}

} // namespace Korvo
