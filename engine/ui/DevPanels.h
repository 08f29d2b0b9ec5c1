#pragma once

#include <functional>
#include <string>

namespace Engine
{

class DrawList;

/// Developer panels drawn in immediate mode (Dear ImGui) over everything else, in the window or
/// the offscreen frame alike, driven by the same input as the rest of the UI. Each panel is a
/// function that makes ImGui calls; it runs once for every frame that is drawn.
class DevPanels
{
public:
	using Panel = std::function<void()>;

	static int Add(std::string name, Panel panel);
	static void Remove(int id);
	static bool Any();
	/// The pointer is over a panel (where the last frame drew it) or drags one: the game's UI
	/// ignores it.
	static bool WantsPointer();
	static bool WantsKeyboard();

	/// Runs the panels for one frame and adds their triangles to `list`.
	static void Build(DrawList& list, float deltaSeconds);
	/// Forgets the panels and the ImGui state.
	static void Shutdown();
};

} // namespace Engine
