/*
 * Gives the cell's transform as a RectTransform, or null when its object has a plain one.
 */
#include "engine/ui/ScrollListCell.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* ScrollListCell::GetRectTransform() const
{
	Transform* transform = GetTransform();
	return transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

} // namespace Engine
