// Sprite sheet descriptions beside atlas images.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
	if (json.is_discarded())
		return 0;
	// One bitmap is made on the first input that parses and shared by later runs, so only the
	// sheet description varies.
	static const auto image = std::make_shared<Engine::Bitmap>(64, 32);
	std::string error;
	auto atlas = Engine::SpriteAtlas::FromSheet("Fuzz", json, image, &error);
	if (!atlas)
		return 0;
	// UV is computed for each sprite of an accepted sheet, whatever rectangle it was given.
	for (const auto& sprite : atlas->Sprites())
		(void)sprite->UV();
	return 0;
}
