/*
 * Forwards both placements to Util with the first two arguments swapped: callers here name the
 * transform first, Util takes the parent first. A null transform is ignored there, while a null
 * parent is passed on.
 */
#include "Korvo/Util/TransformExtensions.h"

#include "Korvo/Util/Util.h"

namespace Korvo
{

void TransformExtensions::Identity(Engine::Transform* transform, Engine::Transform* parent, Engine::Vector3 position,
                                   Engine::Quaternion rotate, Engine::Vector3 scale)
{
	Util::TransformIdentity(parent, transform, position, rotate, scale);
}

void TransformExtensions::IdentityLocal(Engine::Transform* transform, Engine::Transform* parent,
                                        Engine::Vector3 position, Engine::Quaternion rotate, Engine::Vector3 scale)
{
	Util::TransformIdentityLocal(parent, transform, position, rotate, scale);
}

} // namespace Korvo
