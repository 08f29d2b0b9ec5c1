/*
 * Works out the cool-down left and the level comparison behind the cloud popup. Each answer is
 * computed anew from the popup's record, the demo's last save and load times and the local user;
 * nothing is cached here. The record's kind picks the cool-down entry together with the matching
 * time, so a save never waits on a load.
 */
#include "Korvo/Template/Options/ExampleUICloudDataPopupModel.h"

#include <chrono>

#include "Korvo/Template/Demo/ExampleGlobalData.h"
#include "Korvo/Template/Tables/ExampleTable.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::UI
{

using Korvo::Table::ExampleTable;

namespace
{
// The table gives seconds as a double; the cast drops any part finer than one TimeSpan tick.
TimeSpan CoolDown(const char* key)
{
	const double seconds = ExampleTable::ExampleDefineValue::GetExampleDefineValue(key);
	return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}
} // namespace

DateTime ExampleUICloudDataPopupModel::Now()
{
	return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

bool ExampleUICloudDataPopupModel::IsCloudData() const
{
	const ExampleUICloudDataPopupParam* record = Param();
	return record && record->cloudUserDatas && record->cloudUserDatas->user;
}

// With a cool-down of 60 seconds and a save 45 seconds before `now`, 15 seconds are left; a save
// 70 seconds before gives -10.
TimeSpan ExampleUICloudDataPopupModel::GetCloudRemainTime(DateTime now) const
{
	const ExampleUICloudDataPopupParam* record = Param();
	if (!record)
		return TimeSpan::zero();
	switch (record->popupType)
	{
	case CloudPopupType::Save:
		return CoolDown("DefineValue_CLOUD_SAVE_COOL_SECOND") - (now - Demo::ExampleGlobalData::CloudSaveTime());
	case CloudPopupType::Load:
		return CoolDown("DefineValue_CLOUD_LOAD_COOL_SECOND") - (now - Demo::ExampleGlobalData::CloudLoadTime());
	}
	return TimeSpan::zero();
}

TimeSpan ExampleUICloudDataPopupModel::GetCloudRemainTime() const
{
	return GetCloudRemainTime(Now());
}

bool ExampleUICloudDataPopupModel::IsLagacyData() const
{
	const auto local = UserData::ExampleUserDataManager::User();
	// IsCloudData also proves that the record and its user exist, so the dereferences below need
	// no checks. Equal levels give false for both kinds.
	if (!IsCloudData() || !local)
		return false;
	const int cloudLevel = Param()->cloudUserDatas->user->level;
	switch (Param()->popupType)
	{
	case CloudPopupType::Save:
		return local->level < cloudLevel;
	case CloudPopupType::Load:
		return cloudLevel < local->level;
	}
	return false;
}

} // namespace Korvo::UI
