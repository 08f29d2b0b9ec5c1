#include "game/flow/ui/UIRoom.h"

#include <string>

#include "Korvo/DB/Table.h"
#include "game/combat/common/IRunBridge.h"
#include "game/flow/analytics/LOG.h"

void UIRoom::Start()
{
	if (chapterNumber)
		chapterNumber->SetText("CHAPTER " + std::to_string(LOG::CURRENT_CHAPTER_NUMBER()));
}

void UIRoom::Update()
{
	const auto* room = IRunBridge::Current().CurrentRoom();
	if (!room || !roomName)
		return;
	// The chapter's own count of rooms: a fixed "/30" would be wrong for a chapter of another size.
	const auto* rooms = Korvo::Table::Table::Room::GetDatas(room->chapter());
	roomName->SetText(room->name() + "/" + std::to_string(rooms ? rooms->size() : 0));
}
