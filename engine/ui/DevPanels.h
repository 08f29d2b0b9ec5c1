#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class Bitmap;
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

	/// The texture id of a bitmap for ImGui::Image and ImGui::ImageButton, valid for the frame
	/// being built: the bitmap is kept until the frame is drawn. Call it from a panel.
	static void* Texture(std::shared_ptr<const Bitmap> bitmap);

	/// Runs the panels for one frame and adds their triangles to `list`.
	static void Build(DrawList& list, float deltaSeconds);
	/// Forgets the panels and the ImGui state.
	static void Shutdown();
};

} // namespace Engine
