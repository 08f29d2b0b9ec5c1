#pragma once

/// The game screens' icons, drawn in code as the atlas "UIIcons": the three upgrade icons named
/// by the Upgrade rows ("Icon_Upgrade_Damage", "Icon_Upgrade_AttackInterval",
/// "Icon_Upgrade_Health"), the gold coin ("Icon_Gold") and the padlock ("Icon_Lock"). The "Game"
/// scene lists the atlas, so ResourceManager finds them by name.
class UIArt
{
public:
	static constexpr const char* kAtlas = "UIIcons";

	/// Draws and registers the atlas; running it again changes nothing.
	static void Register();
};
