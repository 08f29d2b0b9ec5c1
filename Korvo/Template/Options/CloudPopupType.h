#pragma once

namespace Korvo::UI
{

/// What the template cloud popup asks the player to confirm.
enum class CloudPopupType
{
	Save = 0,
	Load = 1,
};

} // namespace Korvo::UI
