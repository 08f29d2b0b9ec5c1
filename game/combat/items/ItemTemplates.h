#pragma once

/// The drop-item templates of the Unit pool, built in code under their template paths
/// ("Prefab/Pooled/Unit/Item_Exp_Small", ...): a DropItem with its trigger circle on the DropItem
/// layer, a glow on the ground and the item's picture bobbing over it.
class ItemTemplates
{
public:
	static constexpr const char* kFolder = "Prefab/Pooled/Unit/";

	/// Registers the builders; running it again changes nothing.
	static void Register();
};
