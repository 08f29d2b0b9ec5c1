/*
 * Tracks the enabled canvases and fits root screen canvases to the screen. Enabling a canvas adds
 * it to a shared list and disabling takes it out, while root status is worked out on each query by
 * walking the parents, so reparenting needs no bookkeeping. FitToScreen turns the scale factor
 * into both a size and a local scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
// Created on first call, so it is ready however early a canvas asks for it.
std::vector<Canvas*>& Enabled()
{
	static std::vector<Canvas*> canvases;
	return canvases;
}
} // namespace

Canvas* Canvas::Create(std::string name, RenderMode mode, Transform* parent)
{
	GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
	// Inactive while it is set up, so it wakes already knowing its mode.
	object->SetActive(false);
	Canvas* canvas = object->AddComponent<Canvas>();
	canvas->renderMode = mode;
	object->SetActive(true);
	return canvas;
}

std::vector<Canvas*> Canvas::RootCanvases()
{
	std::vector<Canvas*> roots;
	for (Canvas* canvas : Enabled())
		if (canvas->IsRootCanvas())
			roots.push_back(canvas);
	return roots;
}

void Canvas::OnEnable()
{
	if (!GetRectTransform())
		Log::Warning("canvas '" + GetName() + "' needs a rect transform; it draws nothing");
	Enabled().push_back(this);
	FitToScreen();
}

void Canvas::OnDisable()
{
	std::erase(Enabled(), this);
}

RectTransform* Canvas::GetRectTransform() const
{
	Transform* transform = GetTransform();
	return transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

bool Canvas::IsRootCanvas() const
{
	for (const Transform* at = GetTransform()->GetParent(); at; at = at->GetParent())
		if (at->GetGameObject()->GetComponent<Canvas>())
			return false;
	return true;
}

// At least 1e-4 in constant mode, so FitToScreen can divide by it; a reference side of zero or
// less also lands there. For a 1080x1920 reference on a 2160x1920 screen, the logs are 1 and 0,
// and a match of 0.5 gives 2^0.5, about 1.41.
float Canvas::ScaleFactor() const
{
	if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
		return std::max(scaleFactor, 1e-4f);
	// Mixed in log space, so halving one side and doubling the other cancel out.
	const float byWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
	const float byHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
	const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
	return std::pow(2.0f, byWidth + (byHeight - byWidth) * match);
}

Camera* Canvas::EventCamera() const
{
	if (renderMode == RenderMode::ScreenSpace)
		return nullptr;
	return worldCamera ? worldCamera.Get() : Camera::Main();
}

void Canvas::FitToScreen()
{
	RectTransform* rect = GetRectTransform();
	if (!rect || renderMode != RenderMode::ScreenSpace || !IsRootCanvas())
		return;
	const float scale = ScaleFactor();
	const Vector2 screen = Screen::Size();
	rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
	rect->SetPivot({0.5f, 0.5f});
	// Size and scale cancel out: 2160 pixels at scale 2 become 1080 units, which the local scale
	// draws as 2160 pixels again.
	rect->SetSizeDelta(screen / scale);
	rect->SetLocalScale({scale, scale, 1.0f});
	rect->SetLocalRotation(Quaternion::Identity());
	// Screen space: the canvas's world units are screen pixels from the bottom-left.
	rect->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

} // namespace Engine
