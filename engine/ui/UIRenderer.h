#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine
{

class Camera;
class Canvas;
class Graphic;

/// Walks canvases in drawing order for the display and the pointer events alike.
class UIRenderer
{
public:
	/// One graphic as its place in the tree leaves it.
	struct Entry
	{
		Graphic* graphic = nullptr;
		Canvas* canvas = nullptr;
		float alpha = 1.0f;
		std::optional<ClipRect> clip; // draw-list pixels
		/// Nothing above blocks pointer events and it is a raycast target.
		bool raycastable = true;
	};

	/// The visible graphics of a root canvas, back to front.
	static void Collect(Canvas& root, std::vector<Entry>& out);
	/// Root screen canvases back to front (by sorting order).
	static std::vector<Canvas*> ScreenCanvases();
	/// Root world canvases back to front (by sorting layer and order).
	static std::vector<Canvas*> WorldCanvases();

	static void DrawOverlayCanvases(DrawList& list);
	static void DrawWorldCanvases(DrawList& list, const Camera& camera);
};

} // namespace Engine
