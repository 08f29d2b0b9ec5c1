/*
 * Flattens each root canvas into a back-to-front list of graphics, then has each one populate the
 * draw list. The depth-first walk carries opacity, pointer blocking and the clip rectangle down
 * the tree, so an entry already holds the combined effect of the objects above it. Screen canvases
 * are fitted to the screen before they are walked, while world canvases are matched against the
 * camera being drawn.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
// The screen rectangle (draw-list pixels) a mask's rectangle covers.
ClipRect ClipOf(const RectTransform& rect, const Camera* camera)
{
	// The bounds start inverted so that the first corner sets all four; a rotated rectangle yields
	// the upright box around it.
	float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
	for (const Vector3& corner : rect.GetWorldCorners())
	{
		const Vector3 screen = camera ? camera->WorldToScreenPoint(corner) : corner;
		// Screen points count y upwards and the draw list counts it downwards: at height 1080, y
		// 1000 becomes 80.
		const float y = static_cast<float>(Screen::Height()) - screen.y;
		left = std::min(left, screen.x);
		right = std::max(right, screen.x);
		top = std::min(top, y);
		bottom = std::max(bottom, y);
	}
	// Rounding outwards keeps partly covered pixels: 10.2 to 20.5 gives x 10 and width 11.
	const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
	return {x0, y0, static_cast<int>(std::ceil(right)) - x0, static_cast<int>(std::ceil(bottom)) - y0};
}

struct Walk
{
	Canvas& canvas;
	const Camera* camera;
	std::vector<UIRenderer::Entry>& out;
	/// Scratch lists, read before the walk goes down a level: walked every frame, the UI
	/// would otherwise allocate them for every object.
	std::vector<CanvasGroup*> groups;
	std::vector<Graphic*> graphics;

	// The inherited state is passed by value, so what one child changes never reaches its
	// siblings.
	void Visit(Transform& transform, float alpha, bool blocks, std::optional<ClipRect> clip, bool isRoot)
	{
		GameObject& object = *transform.GetGameObject();
		if (!object.IsActiveInHierarchy() || object.IsDestroying())
			return;
		// A disabled nested canvas hides its whole subtree; the root's own enabled state is not
		// checked here.
		if (!isRoot)
			if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->IsEnabled())
				return;
		groups.clear();
		object.GetComponents(groups);
		for (const CanvasGroup* group : groups)
		{
			if (!group->IsEnabled())
				continue;
			// Under a parent at 0.5, a group at 0.5 gives 0.25, or 0.5 if it ignores its parents.
			alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
			blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
		}
		// Applied before the graphics are gathered, so a mask also clips those on its own object;
		// nested masks can only narrow the clip.
		if (const RectMask* mask = object.GetComponent<RectMask>();
		    mask && mask->IsEnabled() && transform.IsRectTransform())
		{
			const ClipRect own = ClipOf(static_cast<RectTransform&>(transform), camera);
			clip = clip ? clip->Intersect(own) : own;
		}
		graphics.clear();
		object.GetComponents(graphics);
		// An object's own graphics go in ahead of its children's, which puts the children in
		// front.
		for (Graphic* graphic : graphics)
			if (graphic->IsEnabled())
				out.push_back({graphic, &canvas, alpha, clip, blocks && graphic->raycastTarget});
		// By index: collecting calls nothing that could change the tree, but stays safe if it did.
		for (size_t i = 0; i < transform.Children().size(); ++i)
			Visit(*transform.Children()[i], alpha, blocks, clip, false);
	}
};

void DrawCanvas(DrawList& list, Canvas& canvas, const Camera* camera, DrawOrder order)
{
	std::vector<UIRenderer::Entry> entries;
	UIRenderer::Collect(canvas, entries);
	for (const UIRenderer::Entry& entry : entries)
	{
		UIDrawContext context{list, camera, order, entry.alpha};
		context.order.clip = entry.clip;
		entry.graphic->Populate(context);
	}
}
} // namespace

void UIRenderer::Collect(Canvas& root, std::vector<Entry>& out)
{
	// Entries are appended, and a root without a rectangle adds none.
	if (!root.GetRectTransform())
		return;
	Walk walk{root, root.EventCamera(), out, {}, {}};
	walk.Visit(*root.GetTransform(), 1.0f, true, std::nullopt, true);
}

std::vector<Canvas*> UIRenderer::ScreenCanvases()
{
	std::vector<Canvas*> canvases;
	for (Canvas* canvas : Canvas::RootCanvases())
		if (canvas->renderMode == Canvas::RenderMode::ScreenSpace)
			canvases.push_back(canvas);
	// The stable sort leaves canvases of equal order in the sequence RootCanvases gave.
	std::stable_sort(canvases.begin(), canvases.end(),
	                 [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
	return canvases;
}

std::vector<Canvas*> UIRenderer::WorldCanvases()
{
	std::vector<Canvas*> canvases;
	for (Canvas* canvas : Canvas::RootCanvases())
		if (canvas->renderMode == Canvas::RenderMode::WorldSpace)
			canvases.push_back(canvas);
	std::stable_sort(canvases.begin(), canvases.end(),
	                 [](const Canvas* a, const Canvas* b)
	                 {
		                 // The layer decides first: layer value 1 with order 9 comes before layer
		                 // value 2 with order 0.
		                 const int la = SortingLayer::GetLayerValueFromName(a->sortingLayerName);
		                 const int lb = SortingLayer::GetLayerValueFromName(b->sortingLayerName);
		                 return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
	                 });
	return canvases;
}

void UIRenderer::DrawOverlayCanvases(DrawList& list)
{
	int rank = 0;
	for (Canvas* canvas : ScreenCanvases())
	{
		canvas->FitToScreen();
		// The rank replaces the sorting order, so orders 5, 5 and 20 become 0, 1 and 2 and ties
		// stay separate. Without a camera, corners are taken as screen points directly.
		DrawCanvas(list, *canvas, nullptr, {0, rank++, 0.0f, {}});
	}
}

void UIRenderer::DrawWorldCanvases(DrawList& list, const Camera& camera)
{
	for (Canvas* canvas : WorldCanvases())
	{
		// A canvas with no camera of its own is drawn for whichever camera is passed.
		const Camera* view = canvas->worldCamera ? canvas->worldCamera.Get() : &camera;
		if (view != &camera)
			continue;
		DrawCanvas(list, *canvas, &camera,
		           {SortingLayer::GetLayerValueFromName(canvas->sortingLayerName),
		            canvas->sortingOrder,
		            canvas->GetTransform()->GetPosition().z,
		            {}});
	}
}

} // namespace Engine
