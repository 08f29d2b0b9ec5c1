#pragma once

/// The message names the framework's screen states handle themselves.
class EventName
{
public:
	/// Close the top popup (the back key sends it).
	static constexpr const char* ClosePopup = "ClosePopup";
	/// Close popups down to a locked one.
	static constexpr const char* ClearPopup = "ClearPopup";
	/// Set the screen's close lock from the first item, an EventParam<bool>.
	static constexpr const char* SetLockClosePopup = "SetLockClosePopup";
};
