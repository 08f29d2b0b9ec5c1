#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Korvo/DB/TableUnitData.h"
#include "engine/render/Sprite.h"

/// One monster button of the developer test panel: shows a Unit row's portrait and spawns that
/// monster near the hero at the level typed in the panel's level field. A slot without a row is
/// hidden. The element lives in its panel and reads the panel's level text.
class UIMonsterElement
{
public:
	/// The row's portrait; null when the resources have no picture for it.
	std::shared_ptr<const Engine::Sprite> image;
	/// Whether the slot is shown.
	bool active = false;

	const Korvo::Table::TableUnitData* TableUnitData() const { return m_row; }

	/// Keeps the row and the level field; the picture is the row's `image` sprite, or the body
	/// of its template when there is no such sprite.
	void Init(const Korvo::Table::TableUnitData* row, const std::string* input);
	/// Spawns the row's monster at the typed level through the monster spawner of the hero (the
	/// unit tagged "Player"): on Player2 at a walkable point of its ring, after its spawn effect;
	/// logged, nothing spawned, without a hero.
	void OnClick() const;

	/// The level typed: a whole number, blanks around it allowed; 0 when the text is no whole
	/// number.
	static int ParseLevel(std::string_view text);

private:
	const Korvo::Table::TableUnitData* m_row = nullptr;
	const std::string* m_input = nullptr;
};
