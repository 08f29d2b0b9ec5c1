/*
 * Calls the registration of each settings asset and component of the framework in one place. A new
 * type that assets or templates name needs its own line here.
 */
#include "Korvo/Core/KorvoTypes.h"

#include "Korvo/Core/KorvoAdminSetting.h"
#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Core/KorvoPreferences.h"
#include "Korvo/Core/KorvoTheme.h"
#include "Korvo/Pool/Experimentals/Pool.h"
#include "Korvo/Save/LocalSaveSetting.h"
#include "Korvo/Sequence/Sequence.h"
#include "Korvo/Services/KorvoSDK.h"
#include "Korvo/Sound/SoundPlayer.h"
#include "Korvo/UI/ButtonAnimation.h"
#include "Korvo/UI/ButtonSound.h"
#include "Korvo/UI/SpriteFader.h"
#include "Korvo/UI/TextLabelLocalize.h"
#include "Korvo/Util/BigNumSetting.h"

namespace Korvo
{

void KorvoTypes::Register()
{
	BigNumSetting::RegisterType();
	// This also registers FolderField, and KorvoContext below also registers KorvoUserContext, so
	// neither has a line here. Settings with their own Current register again on first use, so
	// registration must bear being repeated.
	KorvoAdminSetting::RegisterType();
	KorvoContext::RegisterType();
	KorvoPreferences::RegisterType();
	KorvoSDK::RegisterType();
	KorvoTheme::RegisterType();
	LocalSaveSetting::RegisterType();
	ButtonAnimation::RegisterType();
	ButtonSound::RegisterType();
	Experimentals::Pool::RegisterType();
	Sequence::RegisterTypes();
	SoundPlayer::RegisterType();
	SpriteFader::RegisterType();
	TextLabelLocalize::RegisterType();
}

} // namespace Korvo
