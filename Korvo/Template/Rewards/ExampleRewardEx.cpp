/*
 * Grants rewards through their virtual ToUserData and writes the user data only if a grant
 * reported success.
 */
#include "Korvo/Template/Rewards/ExampleRewardEx.h"

#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo
{
namespace
{
void SaveUserData()
{
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Save();
}
} // namespace

void ExampleRewardEx::ToUserData(ExampleRewardData& reward)
{
	if (reward.ToUserData())
		SaveUserData();
}

void ExampleRewardEx::ToUserData(const std::vector<std::shared_ptr<ExampleRewardData>>& rewards)
{
	// One success is enough to save; null entries are skipped, and the rest are still tried after
	// a refusal.
	bool granted = false;
	for (const auto& reward : rewards)
		if (reward && reward->ToUserData())
			granted = true;
	if (granted)
		SaveUserData();
}

} // namespace Korvo
