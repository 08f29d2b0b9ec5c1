#pragma once

#include <string>

#include "Korvo/Save/SerializableDictionary.h"
#include "engine/ui/Font.h"

namespace Korvo
{

/// Font assets by text key. The engine draws every text with one font family in one of its
/// styles, so a font asset is the style; it is stored as the style's number.
using SerializeDictionaryStringFontAsset = SerializableDictionary<std::string, Engine::Font::Style>;

} // namespace Korvo
