#include "Korvo/KorvoTypes.h"

#include "Korvo/BigNumSetting.h"
#include "Korvo/ButtonAnimation.h"
#include "Korvo/ButtonSound.h"
#include "Korvo/Experimentals/Pool.h"
#include "Korvo/KorvoAdminSetting.h"
#include "Korvo/KorvoContext.h"
#include "Korvo/KorvoPreferences.h"
#include "Korvo/KorvoSDK.h"
#include "Korvo/KorvoTheme.h"
#include "Korvo/LocalSaveSetting.h"
#include "Korvo/Sequence.h"
#include "Korvo/SoundPlayer.h"
#include "Korvo/SpriteFader.h"
#include "Korvo/TextLabelLocalize.h"

namespace Korvo
{

void KorvoTypes::Register()
{
	BigNumSetting::RegisterType();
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
