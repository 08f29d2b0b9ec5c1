/*
 * Shows and edits the gold of the shared user data, which Start has to initialise before the first
 * refresh. The user is fetched anew on each call and never kept, so a missing one simply skips the
 * step.
 */
#include "Korvo/Template/Samples/LocalSaveUserDataDemo.h"

#include <string>

#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo
{

void LocalSaveUserDataDemo::Start()
{
	UserData::ExampleUserDataManager::Initialize();
	Refresh();
}

void LocalSaveUserDataDemo::Refresh()
{
	const auto user = UserData::ExampleUserDataManager::User();
	if (Engine::Text* label = txtLv.Get(); label && user)
	{
		label->text = "Gold:" + std::to_string(user->gold);
		m_shownGold = user->gold;
	}
}

void LocalSaveUserDataDemo::LateUpdate()
{
	// Compares with the number last written: showing 100, a grant of 50 makes 150 differ and
	// rewrites the label once.
	if (const auto user = UserData::ExampleUserDataManager::User(); user && user->gold != m_shownGold)
		Refresh();
}

void LocalSaveUserDataDemo::OnChangeClick()
{
	if (const auto user = UserData::ExampleUserDataManager::User())
		++user->gold;
	Refresh();
}

void LocalSaveUserDataDemo::OnSaveClick()
{
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Save();
}

void LocalSaveUserDataDemo::OnLoadClick()
{
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Load();
	Refresh();
}

} // namespace Korvo
