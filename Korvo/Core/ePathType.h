#pragma once

/// Where IOHelper keeps a file: the relative folder "Level" for sprites and fonts; any other value (such as
/// PersistentData) is the persistent data folder.
enum ePathType
{
	ResourceSprite = 0,
	ResourceFont = 1,
	PersistentData = 2,
};
