#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

/// The editor drawings of locations and spawners. The game is never run in an editor, so every drawing does
/// nothing; the colour still goes to the engine's gizmo colour.
class GizmosHandle
{
public:
	static inline Engine::Color& color = Engine::Gizmos::color;

	static void DrawComplexDisc(Engine::Vector3 /*center*/, float /*radius*/) {}
	static void DrawWireDisc(Engine::Vector3 /*center*/, float /*radius*/) {}
	static void Label(Engine::Vector3 /*position*/, std::string_view /*text*/) {}
	static void Rect(Engine::Rect /*rect*/) {}
	static void LabelFixed(Engine::Vector3 /*position*/, std::string_view /*text*/) {}
};
